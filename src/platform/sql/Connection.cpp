/*
 * Opens SQLite databases and runs SQL on them through one shared handle. openHandle configures the
 * engine handle and reads the schema before a caller sees it. Most operations first call handle(),
 * which throws unless the connection is open, then prepare, bind and step a statement that lives
 * for that call alone. prepare keeps its statement instead, and executeScript gives the whole text
 * to the engine.
 */
#include "Connection.h"

#include "SqlError.h"
#include "SqliteHandles_p.h"
#include "Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace platform::sql {

namespace {

std::shared_ptr<ConnectionHandle> openHandle(const QByteArray& fileName, int flags, const QString& shownPath)
{
    auto h = std::make_shared<ConnectionHandle>();
    h->path = shownPath;
    sqlite3* db = nullptr;
    // Without the engine's own lock: a connection is used by one thread at a time (see
    // Connection.h), and every column read of a large result would take and release it.
    const int rc = sqlite3_open_v2(fileName.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open can still leave a db that holds the message and must be closed, and h does not
    // own it yet. It is null when SQLite could not allocate one, so the text then comes from rc.
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        if (db)
            sqlite3_close_v2(db);
        throw SqlError(message, code);
    }
    h->db = db;
    sqlite3_extended_result_codes(db, 1);
    // A damaged file must give an error, never undefined reads: check cell sizes as pages are
    // read, and refuse the statements that could rewrite the schema behind the engine's back.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);
    // Reading the schema reads the header: a foreign or damaged file fails here.
    char* err = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errmsg(db));
        const int code = sqlite3_extended_errcode(db);
        sqlite3_free(err);
        h->close();
        throw SqlError(message, code);
    }
    return h;
}

Result runOn(const std::shared_ptr<ConnectionHandle>& h, const QString& sql, const PositionalParams& values = {})
{
    auto s = prepareOne(h, sql);
    bindPositional(*s, values);
    return stepAll(*s);
}

} // namespace

Connection Connection::open(const QString& path, OpenMode mode)
{
    if (path.isEmpty())
        throw SqlError(QStringLiteral("no database file given"), SQLITE_CANTOPEN);
    // No URI file names: a path is always a path, whatever characters it holds.
    int flags = 0;
    switch (mode) {
    case OpenMode::ReadWriteCreate:
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        // SQLite creates the file but not its folders. A failure here is not checked: the open
        // that follows then reports it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        break;
    case OpenMode::ReadWrite: flags = SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadOnly: flags = SQLITE_OPEN_READONLY; break;
    }
    return Connection(openHandle(QFile::encodeName(QFileInfo(path).absoluteFilePath()), flags, path));
}

Connection Connection::openInMemory()
{
    return Connection(openHandle(QByteArrayLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 QStringLiteral(":memory:")));
}

// prepareOne dereferences its pointer unchecked, so callers run this even when they drop the
// result. A null _h was never opened; a closed one fails in require.
ConnectionHandle& Connection::handle() const
{
    if (!_h)
        throw SqlError(QStringLiteral("the database connection is not open"), SQLITE_MISUSE);
    _h->require();
    return *_h;
}

bool Connection::isOpen() const { return _h && _h->db; }
QString Connection::path() const { return _h ? _h->path : QString(); }

void Connection::close()
{
    if (_h)
        _h->close();
}

Result Connection::execute(const QString& sql, const PositionalParams& values)
{
    handle();
    return runOn(_h, sql, values);
}

// Entries that match no parameter are ignored, and the first of two equal names wins: id=1
// followed by id=2 binds 1.
Result Connection::execute(const QString& sql, const NamedParams& values)
{
    handle();
    auto s = prepareOne(_h, sql);
    bindNamed(*s, values);
    return stepAll(*s);
}

// Stops at the first failing statement. Those before it keep their effect, and a BEGIN among them
// can leave a transaction open for the caller to roll back.
void Connection::executeScript(const QString& sql)
{
    sqlite3* db = handle().db;
    char* err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_free(err);
        throw SqlError(message, sqlite3_extended_errcode(db), sql);
    }
}

Statement Connection::prepare(const QString& sql)
{
    handle();
    return Statement(prepareOne(_h, sql));
}

qint64 Connection::lastInsertRowId() const { return sqlite3_last_insert_rowid(handle().db); }

QStringList Connection::tables() const
{
    handle();
    QStringList names;
    // In LIKE a bare _ matches any character, so without the escape a user table named sqlites
    // would be left out too.
    const Result r = runOn(_h, 
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    for (const Row& row : r.rows)
        names << row.at(0).toString();
    return names;
}

bool Connection::hasTable(const QString& name) const
{
    handle();
    const Result r = runOn(_h, 
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"), {name});
    return !r.rows.empty();
}

std::vector<ColumnInfo> Connection::columns(const QString& table) const
{
    handle();
    std::vector<ColumnInfo> out;
    const Result r = runOn(_h, 
        QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"), {table});
    for (const Row& row : r.rows) {
        ColumnInfo c;
        c.name = row.at(0).toString();
        c.type = row.at(1).isNullish() ? QString() : row.at(1).toString();
        c.notNull = row.at(2).toInt() != 0;
        if (!row.at(3).isNullish())
            c.defaultValue = row.at(3).toString();
        // pk is the column's place in the key, counted from 1: PRIMARY KEY(a, b) gives 1 and 2,
        // and both count as true.
        c.primaryKey = row.at(4).toInt() != 0;
        out.push_back(std::move(c));
    }
    return out;
}

QStringList Connection::indexes(const QString& table) const
{
    handle();
    QStringList names;
    const Result r = runOn(_h, QStringLiteral("SELECT name FROM pragma_index_list(?)"), {table});
    for (const Row& row : r.rows)
        names << row.at(0).toString();
    return names;
}

// Takes no lock yet, so a busy database shows at the first read or write, not here.
void Connection::begin() { execute(QStringLiteral("BEGIN DEFERRED")); }
void Connection::commit() { execute(QStringLiteral("COMMIT")); }

// Some errors make the engine roll back by itself; the check keeps a clean-up call after one from
// failing. A closed connection still throws.
void Connection::rollback()
{
    if (inTransaction())
        execute(QStringLiteral("ROLLBACK"));
}

bool Connection::inTransaction() const { return sqlite3_get_autocommit(handle().db) == 0; }

} // namespace platform::sql
