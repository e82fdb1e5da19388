/*
 * Runs a prepared statement repeatedly with new values. Each run passes live(), which refuses a
 * missing or busy statement or a closed connection, then binds and steps. Stepping ends by
 * resetting the statement and clearing its bindings, so no value carries over to the next run.
 */
#include "Statement.h"

#include "SqlError.h"
#include "SqliteHandles_p.h"

#include <sqlite3.h>

namespace platform::sql {

namespace {
StatementHandle& live(const std::shared_ptr<StatementHandle>& s)
{
    if (!s)
        throw SqlError(QStringLiteral("the statement was never prepared"), SQLITE_MISUSE);
    s->connection->require();
    // A run from inside the rows of a run of the same statement would reset it under the
    // outer one, which would then read its rows again from the start.
    if (s->stmt && sqlite3_stmt_busy(s->stmt))
        throw SqlError(QStringLiteral("the statement is still running; a query run from inside its own rows needs a statement of its own"),
                       SQLITE_MISUSE, s->sql);
    return *s;
}
} // namespace

QString Statement::sql() const { return _s ? _s->sql : QString(); }

int Statement::parameterCount() const { return _s && _s->stmt ? sqlite3_bind_parameter_count(_s->stmt) : 0; }

QStringList Statement::parameterNames() const
{
    QStringList names;
    // SQLite numbers parameters from 1. An unnamed one keeps its place as an empty text: a=? AND
    // b=:x gives an empty text, then :x.
    for (int i = 1; i <= parameterCount(); ++i) {
        const char* n = sqlite3_bind_parameter_name(_s->stmt, i);
        names << (n ? QString::fromUtf8(n) : QString());
    }
    return names;
}

Result Statement::run(const PositionalParams& values)
{
    StatementHandle& s = live(_s);
    bindPositional(s, values);
    return stepAll(s);
}

Result Statement::run(const NamedParams& values)
{
    StatementHandle& s = live(_s);
    bindNamed(s, values);
    return stepAll(s);
}

int Statement::forEach(const PositionalParams& values, const std::function<void(const Row&)>& each)
{
    // If each throws, the statement is still reset on the way out and can run again.
    StatementHandle& s = live(_s);
    bindPositional(s, values);
    return stepEach(s, each);
}

bool Statement::isRunning() const { return _s && _s->stmt && sqlite3_stmt_busy(_s->stmt) != 0; }

// Blank text runs as nothing and so counts as read-only.
bool Statement::isReadOnly() const { return _s && (!_s->stmt || sqlite3_stmt_readonly(_s->stmt) != 0); }

} // namespace platform::sql
