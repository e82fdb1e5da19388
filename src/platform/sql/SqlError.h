#pragma once
// An error of the local database engine. The message is the engine's own text (a malformed
// statement, a uniqueness violation, "file is not a database"), so callers can show it or log
// it unchanged; the statement text is kept apart for developer traces.
#include <QString>
#include <stdexcept>

namespace platform::sql {

class SqlError : public std::runtime_error {
public:
    SqlError(const QString& message, int code = 0, const QString& sql = QString())
        : std::runtime_error(message.toStdString()), _message(message), _code(code), _sql(sql) {}

    QString message() const { return _message; }
    // The engine's extended result code (SQLITE_CONSTRAINT_UNIQUE, SQLITE_NOTADB, ...); 0 when
    // the error was found by this layer before the engine ran anything.
    int code() const { return _code; }
    QString sql() const { return _sql; }

private:
    QString _message;
    int _code;
    QString _sql;
};

} // namespace platform::sql
