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

    std::unique_ptr<Event> clone() const override { return std::make_unique<UncaughtErrorEvent>(*this); }
};

} // namespace platform::events
