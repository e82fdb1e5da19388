#pragma once
// A synchronous connection to one SQLite file. Every operation has finished when it returns;
// failures throw SqlError carrying the engine's message. Copies share the one open handle, so
// a connection kept by a mapper and one held by a data access object are the same connection
// and see the same transaction.
//
// A connection and its statements belong to one thread at a time: they carry no lock of their
// own, so a thread that needs the database alongside another opens a connection of its own.
//
// Sections: 1. opening and closing  2. running statements  3. schema  4. transactions
#include "ColumnInfo.h"
#include "Params.h"
#include "Result.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform::sql {

class Statement;
struct ConnectionHandle;

class Connection {
public:
    enum class OpenMode { ReadWriteCreate, ReadWrite, ReadOnly };

    Connection() = default;  // not open; every operation but isOpen throws

    // ---- 1. opening and closing ----------------------------------------------------------
    // Opens (creating when asked) the file and reads its header, so a damaged or foreign file
    // fails here with the engine's "file is not a database" rather than on a later query.
    static Connection open(const QString& path, OpenMode mode = OpenMode::ReadWriteCreate);
    // An in-memory database, for tests and scratch work.
    static Connection openInMemory();

    bool isOpen() const;
    QString path() const;
    // Closes the handle for every copy; statements still held fail from then on.
    void close();

    // ---- 2. running statements -------------------------------------------------------------
    // One statement per text: a text that holds a second statement is refused, so values pasted
    // into a text can never smuggle in another command.
    Result execute(const QString& sql, const PositionalParams& values = {});
    Result execute(const QString& sql, const NamedParams& values);
    // Runs every statement of a script in order, without parameters (schema set-up).
    void executeScript(const QString& sql);
    // A prepared statement to be run again with new values.
    Statement prepare(const QString& sql);

    qint64 lastInsertRowId() const;

    // ---- 3. schema ---------------------------------------------------------------------------
    QStringList tables() const;  // user tables in creation order, the engine's own left out
    // Letter case is not significant, as in the engine's own name lookup.
    bool hasTable(const QString& name) const;
    std::vector<ColumnInfo> columns(const QString& table) const;  // empty when no such table
    QStringList indexes(const QString& table) const;

    // ---- 4. transactions -------------------------------------------------------------------
    // Deferred; transactions do not nest: begin inside one and commit outside one fail with
    // the engine's message. rollback outside one does nothing.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    bool operator==(const Connection& other) const { return _h == other._h; }

private:
    explicit Connection(std::shared_ptr<ConnectionHandle> h) : _h(std::move(h)) {}
    ConnectionHandle& handle() const;
    std::shared_ptr<ConnectionHandle> _h;
    friend class Statement;
};

} // namespace platform::sql
