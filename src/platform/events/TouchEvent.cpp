#include "platform/events/TouchEvent.h"

namespace platform::events {

TouchEvent::TouchEvent(QString type, bool bubbles, bool cancelable, int touchPointID, bool isPrimaryTouchPoint,
                       double localX, double localY)
    : Event(std::move(type), bubbles, cancelable), touchPointID(touchPointID),
      isPrimaryTouchPoint(isPrimaryTouchPoint), localX(localX), localY(localY)
{
}

std::unique_ptr<Event> TouchEvent::clone() const
{
    auto copy = std::make_unique<TouchEvent>(*this);
    return copy;
}

} // namespace platform::events
