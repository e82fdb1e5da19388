#pragma once
#include "platform/events/Event.h"

namespace platform::events {

class TimerEvent : public Event {
public:
    static inline const QString TIMER = QStringLiteral("timer");
    static inline const QString TIMER_COMPLETE = QStringLiteral("timerComplete");

    explicit TimerEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    // Asks for the screen to be redrawn right after this timer's listeners ran.
    void updateAfterEvent() { _redrawRequested = true; }
    bool redrawRequested() const { return _redrawRequested; }

    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(type(), bubbles(), cancelable()); }

private:
    bool _redrawRequested = false;
};

} // namespace platform::events
