#pragma once
// Internals shared by Connection and Statement: the owned engine handles and the one routine
// that binds, steps and collects a result. Not part of the public interface.
#include "Params.h"
#include "Result.h"

#include <QString>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sql {

struct ConnectionHandle {
    sqlite3* db = nullptr;  // null once closed
    QString path;
    ~ConnectionHandle();
    void close();
    sqlite3* require() const;  // throws when closed
};

struct StatementHandle {
    std::shared_ptr<ConnectionHandle> connection;  // keeps the engine handle alive
    sqlite3_stmt* stmt = nullptr;
    QString sql;
    ~StatementHandle();
};

// Prepares exactly one statement; a text of only blanks and comments gives a handle whose
// stmt is null and runs as nothing.
std::shared_ptr<StatementHandle> prepareOne(const std::shared_ptr<ConnectionHandle>& c, const QString& sql);

void bindPositional(StatementHandle& s, const PositionalParams& values);
void bindNamed(StatementHandle& s, const NamedParams& values);
// Steps to the end and collects the rows; resets the statement and clears its bindings
// whatever happens.
Result stepAll(StatementHandle& s);
// The same steps without collecting: each row goes to `each` as it is read (one Row, refilled
// for the next). Gives the number of rows.
int stepEach(StatementHandle& s, const std::function<void(const Row&)>& each);

} // namespace platform::sql
