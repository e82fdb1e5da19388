#pragma once
// An error that escaped a callback of the runtime (a listener, a timer, a network result).
// Cancelable: a handler that prevents it keeps the default trace quiet.
#include "platform/events/ErrorEvent.h"

namespace platform::events {

class UncaughtErrorEvent : public ErrorEvent {
public:
    static inline const QString UNCAUGHT_ERROR = QStringLiteral("uncaughtError");

    explicit UncaughtErrorEvent(QString type = UNCAUGHT_ERROR, bool bubbles = true, bool cancelable = true,
                                QString message = QString())
        : ErrorEvent(std::move(type), bubbles, cancelable, message), error(std::move(message))
    {
    }

    // The error's message (what the exception said).
    QString error;
    // C++ errors carry no stack: the error's class ("runtime_error"; "Error" for a reported
    // text) and where the runtime caught it ("ui_change on Button", "delayed call"; "" when
    // unknown) stand in for it.
    QString errorType;
    QString place;

    // The report's full text as the debug output gets it: message, then type and place, so a
    // reader cut short (an alert keeps 300 characters) still sees the reason first.
    QString text() const
    {
        QString out = error;
        if (!errorType.isEmpty() || !place.isEmpty())
            out += QStringLiteral("\r") + errorType + (place.isEmpty() ? QString() : QStringLiteral(" @ ") + place);
        return out;
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<UncaughtErrorEvent>(*this); }
};

} // namespace platform::events
