#pragma once
#include "platform/events/Event.h"

namespace platform::events {

class ProgressEvent : public Event {
public:
    static inline const QString PROGRESS = QStringLiteral("progress");
    static inline const QString SOCKET_DATA = QStringLiteral("socketData");

    explicit ProgressEvent(QString type, bool bubbles = false, bool cancelable = false, qint64 bytesLoaded = 0,
                           qint64 bytesTotal = 0)
        : Event(std::move(type), bubbles, cancelable), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal)
    {
    }

    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;

    std::unique_ptr<Event> clone() const override { return std::make_unique<ProgressEvent>(*this); }
};

} // namespace platform::events
