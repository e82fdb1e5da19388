#pragma once
// A statement prepared once on a connection and run any number of times. Values are bound
// for one run; `run` binds, steps to the end, resets and clears the bindings again, so a
// value never leaks from one run into the next.
#include "Params.h"
#include "Result.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::sql {

struct ConnectionHandle;
struct StatementHandle;

class Statement {
public:
    Statement() = default;

    QString sql() const;
    int parameterCount() const;
    QStringList parameterNames() const;  // ":name" forms, "" for a plain question mark

    // Every question mark needs a value; more or fewer is an error.
    Result run(const PositionalParams& values = {});
    // Every named parameter of the statement needs a value; extra names are ignored so that a
    // record's full property list can be bound to a statement naming only some of them.
    Result run(const NamedParams& values);

    // Binds as run does, then hands each row to `each` as it is read instead of collecting a
    // result: the Row given is refilled for the next one, so keep values, not references.
    // Resets and clears the bindings whatever happens; gives the number of rows. A run of the
    // statement from inside `each` is refused with an error (see isRunning).
    int forEach(const PositionalParams& values, const std::function<void(const Row&)>& each);
    // True for a statement that changes nothing in the database (a query).
    bool isReadOnly() const;
    // True while a forEach of the statement is handing out its rows.
    bool isRunning() const;

    bool isValid() const { return bool(_s); }

private:
    friend class Connection;
    explicit Statement(std::shared_ptr<StatementHandle> s) : _s(std::move(s)) {}
    std::shared_ptr<StatementHandle> _s;
};

} // namespace platform::sql
