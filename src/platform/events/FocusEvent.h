#pragma once
// Keyboard focus moving between objects: FOCUS_OUT on the object losing it, then FOCUS_IN on
// the one gaining it; relatedObject is the other side (null when there is none).
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace platform::events {

class FocusEvent : public Event {
public:
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");
    static inline const QString KEY_FOCUS_CHANGE = QStringLiteral("keyFocusChange");
    static inline const QString MOUSE_FOCUS_CHANGE = QStringLiteral("mouseFocusChange");

    explicit FocusEvent(QString type, bool bubbles = true, bool cancelable = false,
                        EventDispatcher* relatedObject = nullptr)
        : Event(std::move(type), bubbles, cancelable)
    {
        if (relatedObject)
            _related = {relatedObject, relatedObject->lifeToken()};
    }

    EventDispatcher* relatedObject() const { return _related.alive.expired() ? nullptr : _related.ptr; }
    bool shiftKey = false;
    uint keyCode = 0;

    std::unique_ptr<Event> clone() const override { return std::make_unique<FocusEvent>(*this); }

private:
    struct {
        EventDispatcher* ptr = nullptr;
        std::weak_ptr<const void> alive;
    } _related;
};

} // namespace platform::events
