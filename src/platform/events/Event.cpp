/*
 * Holds the parts of an event that need the dispatcher type or a copy. Targets are read through
 * liveness-checked references, and copies start with clean dispatch state.
 */
#include "platform/events/Event.h"

#include "platform/events/EventDispatcher.h"

namespace platform::events {

Event::Event(QString type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable)
{
}

Event::~Event() = default;

// A copy carries the type and flags only; dispatch state belongs to one dispatch.
Event::Event(const Event& other)
    : _type(other._type), _bubbles(other._bubbles), _cancelable(other._cancelable)
{
}

EventDispatcher* Event::target() const { return _target.get(); }
EventDispatcher* Event::currentTarget() const { return _currentTarget.get(); }

// The copy constructor leaves _dispatched false, so dispatchEvent() can send the copy of an event
// that was already sent.
std::unique_ptr<Event> Event::clone() const { return std::make_unique<Event>(*this); }

QString Event::toString() const
{
    // The phase prints as its number, such as 2 at the target and 0 outside a dispatch.
    return QStringLiteral("[Event type=\"%1\" bubbles=%2 cancelable=%3 eventPhase=%4]")
        .arg(_type, _bubbles ? QStringLiteral("true") : QStringLiteral("false"),
             _cancelable ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(int(_phase));
}

} // namespace platform::events
