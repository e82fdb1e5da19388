#include "SqliteHandles_p.h"

#include "SqlError.h"

#include "platform/core/Utf8Text.h"

#include <sqlite3.h>

namespace platform::sql {

using platform::core::Value;

namespace {

[[noreturn]] void throwEngine(sqlite3* db, const QString& sql, int rc)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw SqlError(message, db ? sqlite3_extended_errcode(db) : rc, sql);
}

// Dates go in as UTC ISO-8601 text with milliseconds: readable in any SQLite tool, ordered as
// text, and they come back equal to the millisecond.
QByteArray dateText(const QDateTime& d) { return d.toUTC().toString(Qt::ISODateWithMs).toUtf8(); }

bool isDateColumn(const char* declared)
{
    if (!declared)
        return false;
    const QByteArray t = QByteArray(declared).toUpper();
    return t == "DATETIME" || t == "DATE" || t == "TIMESTAMP";
}

void bindOne(StatementHandle& s, int index, const Value& v)
{
    sqlite3_stmt* st = s.stmt;
    int rc = SQLITE_OK;
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: rc = sqlite3_bind_null(st, index); break;
    case Value::Kind::Bool: rc = sqlite3_bind_int(st, index, v.toBool() ? 1 : 0); break;
    case Value::Kind::Int: rc = sqlite3_bind_int64(st, index, v.toInt()); break;
    case Value::Kind::Double: rc = sqlite3_bind_double(st, index, v.toDouble()); break;
    case Value::Kind::String:
    case Value::Kind::Xml: {
        const QByteArray u = v.toString().toUtf8();
        // A non-null pointer even for "", so the empty text never turns into NULL.
        rc = sqlite3_bind_text64(st, index, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case Value::Kind::Date: {
        const QDateTime d = v.toDate();
        if (!d.isValid()) {
            rc = sqlite3_bind_null(st, index);
        } else {
            const QByteArray u = dateText(d);
            rc = sqlite3_bind_text64(st, index, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        break;
    }
    case Value::Kind::Bytes: {
        const auto b = v.bytes();
        if (b->isEmpty())
            rc = sqlite3_bind_zeroblob(st, index, 0);
        else
            rc = sqlite3_bind_blob64(st, index, b->constData(), sqlite3_uint64(b->size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        throw SqlError(QStringLiteral("a value of kind %1 cannot be stored in a column (parameter %2)")
                           .arg(Value::kindName(v.kind()))
                           .arg(index),
                       0, s.sql);
    }
    if (rc != SQLITE_OK)
        throwEngine(sqlite3_db_handle(st), s.sql, rc);
}

// The form dates are written in, read from the column's bytes without the general ISO parser:
// "2026-12-31T08:49:47.123Z". Anything else, or a date or time out of range, goes to the
// general parser as text, so the result is the one parsing the text gives.
QDateTime parseStoredDate(const char* p, qsizetype n)
{
    if (n == 24 && p[4] == '-' && p[7] == '-' && p[10] == 'T' && p[13] == ':' && p[16] == ':' && p[19] == '.'
        && p[23] == 'Z') {
        auto num = [&](int from, int len) {
            int v = 0;
            for (int k = from; k < from + len; ++k) {
                const char c = p[k];
                if (c < '0' || c > '9')
                    return -1;
                v = v * 10 + (c - '0');
            }
            return v;
        };
        const QDate date(num(0, 4), num(5, 2), num(8, 2));
        const QTime time(num(11, 2), num(14, 2), num(17, 2), num(20, 3));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(core::utf8Text(p, n), Qt::ISODateWithMs);
}

// Reads column `i` of the current row into `cell`, which holds the same column of the row
// before. A text equal to the one the cell holds is kept as it is: the codes, flags and keys
// that repeat down a column then cost neither an allocation nor a decoding.
void readColumn(sqlite3_stmt* st, int i, bool dateColumn, Value& cell)
{
    // One call for the column, then its value read directly: each column call of its own would
    // check the statement and its error state again. Connections carry no lock (Connection.h),
    // so reading the value this way is as safe as through the column calls.
    sqlite3_value* value = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: cell = Value(qint64(sqlite3_value_int64(value))); return;
    case SQLITE_FLOAT: cell = Value(sqlite3_value_double(value)); return;
    case SQLITE_TEXT: {
        // The bytes as stored: asking for them as text would first copy them to add a NUL.
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        const qsizetype n = sqlite3_value_bytes(value);
        const char* p = bytes ? bytes : "";
        if (dateColumn) {
            const QDateTime d = parseStoredDate(p, n);
            cell = d.isValid() ? Value(d) : Value(core::utf8Text(p, n));
            return;
        }
        if (cell.isString() && core::sameAsciiText(*cell.asString(), p, n))
            return;
        cell = Value(core::utf8Text(p, n));
        return;
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_value_blob(value));
        cell = Value(QByteArray(p, sqlite3_value_bytes(value)));
        return;
    }
    default:
        if (!cell.isNull())
            cell = Value::null();
        return;
    }
}

// Clears the statement for its next use whatever way the run ends.
struct ResetOnExit {
    sqlite3_stmt* st;
    ~ResetOnExit()
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

} // namespace

ConnectionHandle::~ConnectionHandle() { close(); }

void ConnectionHandle::close()
{
    if (db) {
        // v2 defers the real close until statements still held are finalised.
        sqlite3_close_v2(db);
        db = nullptr;
    }
}

sqlite3* ConnectionHandle::require() const
{
    if (!db)
        throw SqlError(QStringLiteral("the database connection is not open"), SQLITE_MISUSE);
    return db;
}

StatementHandle::~StatementHandle()
{
    if (stmt)
        sqlite3_finalize(stmt);
}

std::shared_ptr<StatementHandle> prepareOne(const std::shared_ptr<ConnectionHandle>& c, const QString& sql)
{
    sqlite3* db = c->require();
    auto s = std::make_shared<StatementHandle>();
    s->connection = c;
    s->sql = sql;
    const QByteArray u = sql.toUtf8();
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, u.constData(), int(u.size()), &s->stmt, &tail);
    if (rc != SQLITE_OK)
        throwEngine(db, sql, rc);
    // Whatever follows the first statement must be blanks, semicolons or comments.
    const char* end = u.constData() + u.size();
    while (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* nextTail = nullptr;
        rc = sqlite3_prepare_v2(db, tail, int(end - tail), &next, &nextTail);
        if (rc != SQLITE_OK)
            throwEngine(db, sql, rc);
        if (next) {
            sqlite3_finalize(next);
            throw SqlError(QStringLiteral("only one statement can be run at a time"), SQLITE_MISUSE, sql);
        }
        if (nextTail == tail)
            break;
        tail = nextTail;
    }
    return s;
}

void bindPositional(StatementHandle& s, const PositionalParams& values)
{
    if (!s.stmt)
        return;
    const int count = sqlite3_bind_parameter_count(s.stmt);
    if (int(values.size()) != count)
        throw SqlError(QStringLiteral("the statement takes %1 parameter values, %2 given").arg(count).arg(values.size()),
                       SQLITE_RANGE, s.sql);
    try {
        for (int i = 0; i < count; ++i)
            bindOne(s, i + 1, values[size_t(i)]);
    } catch (...) {
        sqlite3_clear_bindings(s.stmt);
        throw;
    }
}

void bindNamed(StatementHandle& s, const NamedParams& values)
{
    if (!s.stmt)
        return;
    const int count = sqlite3_bind_parameter_count(s.stmt);
    try {
    for (int i = 1; i <= count; ++i) {
        const char* rawName = sqlite3_bind_parameter_name(s.stmt, i);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (name.isEmpty() || name.at(0) == u'?')
            throw SqlError(QStringLiteral("parameter %1 has no name; give the values by position").arg(i), SQLITE_RANGE, s.sql);
        const QString bare = name.mid(1);
        const Value* found = nullptr;
        for (const auto& [key, value] : values.entries) {
            if (key == bare || key == name) {
                found = &value;
                break;
            }
        }
        if (!found)
            throw SqlError(QStringLiteral("no value for parameter %1").arg(name), SQLITE_RANGE, s.sql);
        bindOne(s, i, *found);
    }
    } catch (...) {
        sqlite3_clear_bindings(s.stmt);
        throw;
    }
}

namespace {

// Steps to the end, handing each row's values to `onRow` in a row that is refilled in place.
// The column names and types are read after the first step: a statement kept across a change
// of the schema is prepared again by that step, and its columns are those of the new program.
int stepRows(StatementHandle& s, QStringList* names, const std::function<void(const Row&)>& onRow)
{
    if (!s.stmt)
        return 0;
    sqlite3* db = s.connection->require();
    ResetOnExit reset{s.stmt};
    int columns = 0;
    std::vector<bool> dateColumns;
    Row row;
    int count = 0;
    for (bool first = true;; first = false) {
        const int rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            throwEngine(db, s.sql, rc);
        if (first) {
            columns = sqlite3_column_count(s.stmt);
            dateColumns.assign(size_t(columns), false);
            std::vector<Row::Column> cells;
            cells.reserve(size_t(columns));
            for (int i = 0; i < columns; ++i) {
                const QString name = QString::fromUtf8(sqlite3_column_name(s.stmt, i));
                if (names)
                    *names << name;
                cells.emplace_back(name, Value::null());
                dateColumns[size_t(i)] = isDateColumn(sqlite3_column_decltype(s.stmt, i));
            }
            row = Row(std::move(cells));
        }
        if (rc == SQLITE_DONE)
            break;
        for (int i = 0; i < columns; ++i)
            readColumn(s.stmt, i, dateColumns[size_t(i)], row.cell(i));
        ++count;
        onRow(row);
    }
    return count;
}

} // namespace

Result stepAll(StatementHandle& s)
{
    Result result;
    if (!s.stmt)
        return result;
    sqlite3* db = s.connection->require();
    const sqlite3_int64 totalBefore = sqlite3_total_changes64(db);
    stepRows(s, &result.columnNames, [&](const Row& row) { result.rows.push_back(row); });
    // sqlite3_changes keeps the count of the last INSERT/UPDATE/DELETE even across a later
    // CREATE or DROP; only a statement that changed rows reports it.
    if (!sqlite3_stmt_readonly(s.stmt) && sqlite3_total_changes64(db) != totalBefore)
        result.rowsAffected = sqlite3_changes(db);
    result.lastInsertRowId = sqlite3_last_insert_rowid(db);
    return result;
}

int stepEach(StatementHandle& s, const std::function<void(const Row&)>& each) { return stepRows(s, nullptr, each); }

} // namespace platform::sql
