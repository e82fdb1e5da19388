#pragma once
// The server's store: one SQLite file in the data folder. Every value from a client is bound
// as a parameter; no statement text is ever built from what a client sent.
//
// Tables
//   meta               key/value settings of the store (schema version, counters)
//   hotel_group, hotel, app, outlet, shift, work_station   the organisation (record bodies as JSON)
//   user_account       users; password_hash is a salted slow hash and never leaves the server
//   code_row           the rows of the synchronised code tables, by entity and id
//   code_cache         one version row per code table and hotel; modify_ms moves on each change
//   pos_table          the tables of each outlet
//   statistics_code    the statistics codes of bills, by outlet list
//   sales_limit_template / pos_access   the daily sales limits and each business date's counts
//   pos_master         bills; pos_line their lines (kind 'D' on the bill, 'O' held; client_key
//                      names the terminal's cart line a line came from, so a retried hold adds
//                      it once)
//   pos_res            reservations
//   pos_return         the log of returned quantities
//   session_record     the sessions handed out at login, with a hash of each one's secret and
//                      when it was last used
//   auth_log           authorisations asked for, granted or not; used_for names the bill a
//                      granted one was spent on
#include "platform/sql/Connection.h"
#include "platform/sql/Statement.h"

#include <QHash>

#include <QString>
#include <functional>

namespace catering {

class ServerDatabase {
public:
    // Opens or creates the file and its schema. Throws platform::sql::SqlError.
    static ServerDatabase open(const QString& path);
    static ServerDatabase openInMemory();

    platform::sql::Connection& connection() { return _c; }
    // Runs one statement; the statements of the server's fixed texts are prepared once and kept.
    platform::sql::Result exec(const QString& sql, const platform::sql::PositionalParams& values = {});

    bool isEmpty();  // true until the demo data (or any hotel) is loaded

    QString meta(const QString& key, const QString& fallback = QString());
    void setMeta(const QString& key, const QString& value);
    // Next value of a named counter, starting at 1; call inside the caller's transaction.
    qint64 nextCounter(const QString& name);

    // Runs `fn` in one transaction: committed when it returns, rolled back when it throws.
    void inTransaction(const std::function<void()>& fn);

private:
    explicit ServerDatabase(platform::sql::Connection c) : _c(std::move(c)) {}
    void createSchema();
    void addColumn(const QString& table, const QString& column, const QString& type);
    platform::sql::Connection _c;
    // Parsing a statement cost a fifth of a call's time; the texts are few and fixed in the code.
    QHash<QString, platform::sql::Statement> _statements;
};

} // namespace catering
