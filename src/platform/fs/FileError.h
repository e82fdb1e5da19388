#pragma once
// A failure of the file system: the operation, the path and the system's reason.
#include <QString>
#include <stdexcept>

namespace platform::fs {

class FileError : public std::runtime_error {
public:
    FileError(const QString& message, const QString& path)
        : std::runtime_error(message.toStdString()), _message(message), _path(path) {}
    QString message() const { return _message; }
    QString path() const { return _path; }

private:
    QString _message;
    QString _path;
};

} // namespace platform::fs
