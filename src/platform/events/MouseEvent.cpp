#include "platform/events/MouseEvent.h"

#include "platform/events/EventDispatcher.h"

namespace platform::events {

MouseEvent::MouseEvent(QString type, bool bubbles, bool cancelable, double localX, double localY,
                       EventDispatcher* relatedObject, bool ctrlKey, bool altKey, bool shiftKey,
                       bool buttonDown, int delta)
    : Event(std::move(type), bubbles, cancelable), localX(localX), localY(localY), ctrlKey(ctrlKey),
      altKey(altKey), shiftKey(shiftKey), buttonDown(buttonDown), delta(delta)
{
    setRelatedObject(relatedObject);
}

void MouseEvent::setRelatedObject(EventDispatcher* object)
{
    _related = object ? RelatedRef{object, object->lifeToken()} : RelatedRef{};
}

std::unique_ptr<Event> MouseEvent::clone() const
{
    auto copy = std::make_unique<MouseEvent>(type(), bubbles(), cancelable(), localX, localY, relatedObject(),
                                             ctrlKey, altKey, shiftKey, buttonDown, delta);
    copy->stageX = stageX;
    copy->stageY = stageY;
    return copy;
}

} // namespace platform::events
