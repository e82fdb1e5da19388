/*
 * Opens the SQLite store, brings its schema up to date on every start, and runs statements through
 * a cache keyed by their SQL text. Both open functions call createSchema before they hand the
 * object out, so the other methods can count on the tables being there. Schema work goes straight
 * to the connection, while meta, setMeta and the counters go through exec. All of them share one
 * connection, so calls made inside inTransaction belong to its transaction.
 */
#include "ServerDatabase.h"

#include "platform/sql/Transaction.h"

namespace catering {

using platform::sql::Connection;

ServerDatabase ServerDatabase::open(const QString& path)
{
    ServerDatabase db(Connection::open(path));
    db.createSchema();
    return db;
}

ServerDatabase ServerDatabase::openInMemory()
{
    ServerDatabase db(Connection::openInMemory());
    db.createSchema();
    return db;
}

// Runs against new and existing stores alike, hence IF NOT EXISTS throughout. An existing table is
// left as it is, so a column written only into a CREATE TABLE text reaches new stores alone; older
// ones need an addColumn call below. SQLite keeps WAL mode in the file, but foreign_keys holds for
// one connection and has to be switched on each time.
void ServerDatabase::createSchema()
{
    // Some rules are kept by the schema itself. pos_master_one_open_bill allows one row with sta
    // 'I' per hotel and table number, while rows in other states may repeat. A pos_line row needs
    // its pos_master row first, through the foreign key. code_row_code indexes a JSON expression:
    // a query must use the same json_extract call to profit from it, and a body that is not valid
    // JSON cannot be inserted.
    _c.executeScript(QStringLiteral(R"SQL(
PRAGMA journal_mode = WAL;
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT);
CREATE TABLE IF NOT EXISTS hotel_group (id TEXT PRIMARY KEY, code TEXT NOT NULL UNIQUE, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS hotel (id TEXT PRIMARY KEY, hotel_group_id TEXT NOT NULL, code TEXT NOT NULL UNIQUE,
    biz_date TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS app (id TEXT PRIMARY KEY, code TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS outlet (hotel_id TEXT NOT NULL, code TEXT NOT NULL, list_order INTEGER NOT NULL DEFAULT 0,
    serve_rate TEXT NOT NULL DEFAULT '0', is_halt TEXT NOT NULL DEFAULT 'F', body TEXT NOT NULL, PRIMARY KEY (hotel_id, code));
CREATE TABLE IF NOT EXISTS shift (hotel_id TEXT NOT NULL, code TEXT NOT NULL, descript TEXT NOT NULL,
    list_order INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (hotel_id, code));
CREATE TABLE IF NOT EXISTS work_station (id INTEGER PRIMARY KEY AUTOINCREMENT, hotel_id TEXT NOT NULL, code TEXT NOT NULL,
    descript TEXT, descript_en TEXT, mac TEXT, computer_info TEXT, principal TEXT, phone TEXT);
CREATE TABLE IF NOT EXISTS user_account (id TEXT PRIMARY KEY, hotel_group_id TEXT NOT NULL, hotel_id TEXT NOT NULL,
    code TEXT NOT NULL, name TEXT, name_en TEXT, password_hash TEXT NOT NULL, state TEXT NOT NULL DEFAULT 'normal',
    UNIQUE (hotel_id, code));
CREATE TABLE IF NOT EXISTS code_row (entity TEXT NOT NULL, id TEXT NOT NULL, hotel_group_id TEXT NOT NULL,
    hotel_id TEXT NOT NULL, list_order INTEGER NOT NULL DEFAULT 0, body TEXT NOT NULL, PRIMARY KEY (entity, id));
CREATE INDEX IF NOT EXISTS code_row_scope ON code_row (entity, hotel_group_id, hotel_id, list_order);
CREATE INDEX IF NOT EXISTS code_row_code ON code_row (entity, hotel_id, json_extract(body, '$.code'));
CREATE TABLE IF NOT EXISTS code_cache (id TEXT PRIMARY KEY, entity TEXT NOT NULL, hotel_group_id TEXT NOT NULL,
    hotel_id TEXT NOT NULL, modify_ms INTEGER NOT NULL, UNIQUE (entity, hotel_group_id, hotel_id));
CREATE TABLE IF NOT EXISTS pos_table (hotel_id TEXT NOT NULL, pccode TEXT NOT NULL, code TEXT NOT NULL,
    descript TEXT, descript_en TEXT, type TEXT, list_order INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (hotel_id, code));
CREATE TABLE IF NOT EXISTS statistics_code (hotel_id TEXT NOT NULL, code TEXT NOT NULL, descript TEXT NOT NULL,
    pccodes TEXT, is_halt TEXT NOT NULL DEFAULT 'F', list_order INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (hotel_id, code));
CREATE TABLE IF NOT EXISTS sales_limit_template (hotel_id TEXT NOT NULL, plu_code TEXT NOT NULL, number TEXT NOT NULL,
    number1 TEXT NOT NULL, PRIMARY KEY (hotel_id, plu_code));
CREATE TABLE IF NOT EXISTS pos_access (hotel_id TEXT NOT NULL, biz_date TEXT NOT NULL, plu_code TEXT NOT NULL,
    number TEXT NOT NULL, number1 TEXT NOT NULL, PRIMARY KEY (hotel_id, biz_date, plu_code));
CREATE TABLE IF NOT EXISTS pos_master (accnt TEXT PRIMARY KEY, hotel_group_id TEXT NOT NULL, hotel_id TEXT NOT NULL,
    pccode TEXT NOT NULL, tableno TEXT NOT NULL, sta TEXT NOT NULL, gsts TEXT, biz_date TEXT NOT NULL, shift TEXT,
    type3 TEXT, create_user TEXT, create_ms INTEGER NOT NULL, modify_ms INTEGER NOT NULL, last_num INTEGER NOT NULL DEFAULT 0,
    amount TEXT NOT NULL DEFAULT '0.00', dsc TEXT NOT NULL DEFAULT '0.00', srv TEXT NOT NULL DEFAULT '0.00',
    charge TEXT NOT NULL DEFAULT '0.00', body TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS pos_master_table ON pos_master (hotel_id, tableno, sta);
CREATE UNIQUE INDEX IF NOT EXISTS pos_master_one_open_bill ON pos_master (hotel_id, tableno) WHERE sta = 'I';
CREATE TABLE IF NOT EXISTS pos_line (id INTEGER PRIMARY KEY AUTOINCREMENT, accnt TEXT NOT NULL REFERENCES pos_master (accnt),
    kind TEXT NOT NULL CHECK (kind IN ('D', 'O')), seq INTEGER NOT NULL, plu_code TEXT, number TEXT NOT NULL,
    price TEXT NOT NULL, amount TEXT NOT NULL, dsc TEXT NOT NULL, srv TEXT NOT NULL DEFAULT '0.00', flag TEXT, flag1 TEXT,
    tnumber TEXT, anumber TEXT, origin_id INTEGER, create_ms INTEGER NOT NULL, body TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS pos_line_bill ON pos_line (accnt, kind, seq);
CREATE TABLE IF NOT EXISTS pos_res (accnt TEXT PRIMARY KEY, hotel_group_id TEXT NOT NULL, hotel_id TEXT NOT NULL,
    pccode TEXT NOT NULL, tableno TEXT NOT NULL, sta TEXT NOT NULL, name TEXT, gsts TEXT, master_accnt TEXT, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS pos_return (id INTEGER PRIMARY KEY AUTOINCREMENT, accnt TEXT NOT NULL, line_id INTEGER NOT NULL,
    number TEXT NOT NULL, reason TEXT, user_code TEXT, at_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS session_record (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, hotel_id TEXT NOT NULL,
    login_s INTEGER NOT NULL, work_station_id TEXT, state TEXT NOT NULL, biz_date TEXT NOT NULL, cashier TEXT,
    UNIQUE (user_id, hotel_id, login_s));
CREATE TABLE IF NOT EXISTS auth_log (id INTEGER PRIMARY KEY AUTOINCREMENT, at_ms INTEGER NOT NULL, hotel_id TEXT,
    user_code TEXT, asked_by TEXT, auth_code TEXT, granted INTEGER NOT NULL, message TEXT);
CREATE TABLE IF NOT EXISTS reply_journal (key TEXT PRIMARY KEY, at_ms INTEGER NOT NULL, failed INTEGER NOT NULL, answer BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS reply_journal_at ON reply_journal (at_ms);
)SQL"));
    // Columns added after the first stores were made; an older store gains them on its start.
    addColumn(QStringLiteral("pos_line"), QStringLiteral("client_key"), QStringLiteral("TEXT"));
    // Rows that existed before a column was added hold NULL in it, so readers of these columns
    // have to expect that.
    addColumn(QStringLiteral("auth_log"), QStringLiteral("used_for"), QStringLiteral("TEXT"));
    addColumn(QStringLiteral("session_record"), QStringLiteral("secret_hash"), QStringLiteral("TEXT"));
    addColumn(QStringLiteral("session_record"), QStringLiteral("seen_ms"), QStringLiteral("INTEGER"));
    // Has to come after client_key is added: inside the script above it would fail on an older
    // store whose pos_line lacks the column. A key is unique within one bill, so two bills may use
    // the same one, and lines without a key stay out of the index.
    _c.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS pos_line_client_key ON pos_line (accnt, client_key) "
                              "WHERE client_key IS NOT NULL"));
    // Written on every start: a store that takes no writes (a read-only file or mount) then
    // stops the start, rather than let a server that says it listens refuse every login.
    setMeta(QStringLiteral("schema"), meta(QStringLiteral("schema"), QStringLiteral("1")));
}

// SQLite has no IF NOT EXISTS for ADD COLUMN, and adding a column twice is an error. So the
// present columns are listed first; field 1 of each table_info row is the column's name.
void ServerDatabase::addColumn(const QString& table, const QString& column, const QString& type)
{
    // Names come from the fixed calls above, never from a client.
    for (const auto& row : _c.execute(QStringLiteral("PRAGMA table_info(%1)").arg(table)).rows)
        if (row.at(1).toString() == column)
            return;
    // Table and column names cannot be bound as parameters, which is why this text is put together
    // with arg.
    _c.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, type));
}

platform::sql::Result ServerDatabase::exec(const QString& sql, const platform::sql::PositionalParams& values)
{
    // The whole text is the key, so two texts that differ by one space are prepared separately.
    // Values belong in the parameters: written into the text, each new value would add an entry.
    auto it = _statements.find(sql);
    if (it == _statements.end()) {
        // The cache is emptied as a whole, not entry by entry. The 513th distinct text finds 512
        // entries, clears them and is then the only one; the others are prepared again at their
        // next use.
        if (_statements.size() >= 512)  // only a text built from data could grow it this far
            _statements.clear();
        it = _statements.insert(sql, _c.prepare(sql));
    }
    // A copy: the statement stays valid while it runs even if the cache is cleared meanwhile.
    platform::sql::Statement statement = *it;
    return statement.run(values);
}

bool ServerDatabase::isEmpty()
{
    // Only the hotel table is asked: a store with rows elsewhere but no hotel still counts as
    // empty.
    return exec(QStringLiteral("SELECT 1 FROM hotel LIMIT 1")).empty();
}

QString ServerDatabase::meta(const QString& key, const QString& fallback)
{
    const auto r = exec(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {key});
    // The fallback stands in for a missing row only; a key stored with an empty value gives that
    // value back.
    return r.empty() ? fallback : r.rows.front().at(0).toString();
}

void ServerDatabase::setMeta(const QString& key, const QString& value)
{
    // One statement covers both the first write and later ones; excluded stands for the row that
    // could not be inserted because its key exists.
    exec(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
               {key, value});
}

qint64 ServerDatabase::nextCounter(const QString& name)
{
    const QString key = QStringLiteral("counter.") + name;
    // A missing counter reads as 0, so the first number is 1; with 41 stored, 42 is written and
    // returned. Reading and writing are separate statements, so without a transaction two writers
    // could get the same number. If the transaction is rolled back, the number is handed out
    // again.
    const qint64 next = meta(key, QStringLiteral("0")).toLongLong() + 1;
    setMeta(key, QString::number(next));
    return next;
}

void ServerDatabase::inTransaction(const std::function<void()>& fn)
{
    platform::sql::Transaction t(_c);
    fn();
    // Reached only when fn returns normally. If fn throws, t is destroyed without a commit, which
    // undoes the work, and the exception goes on to the caller.
    t.commit();
}

} // namespace catering
