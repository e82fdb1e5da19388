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
    return *s;
}
} // namespace

QString Statement::sql() const { return _s ? _s->sql : QString(); }

int Statement::parameterCount() const { return _s && _s->stmt ? sqlite3_bind_parameter_count(_s->stmt) : 0; }

QStringList Statement::parameterNames() const
{
    QStringList names;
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

} // namespace platform::sql
