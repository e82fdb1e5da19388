#pragma once
// A failure reported as an event: I/O errors of loaders and sockets, security errors, and
// the base of the uncaught-error event. `text` is the message, `errorID` a code when known.
#include "platform/events/Event.h"

namespace platform::events {

class ErrorEvent : public Event {
public:
    static inline const QString ERROR = QStringLiteral("error");
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString SECURITY_ERROR = QStringLiteral("securityError");

    explicit ErrorEvent(QString type, bool bubbles = false, bool cancelable = false, QString text = QString(),
                        int errorID = 0)
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)), errorID(errorID)
    {
    }

    QString text;
    int errorID = 0;

    std::unique_ptr<Event> clone() const override { return std::make_unique<ErrorEvent>(*this); }
};

} // namespace platform::events
