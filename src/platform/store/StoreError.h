#pragma once
// A local store that could not be read or written: the store, and why.
#include <QString>
#include <stdexcept>

namespace platform::store {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& message) : std::runtime_error(message.toStdString()), _message(message) {}
    QString message() const { return _message; }

private:
    QString _message;
};

} // namespace platform::store
