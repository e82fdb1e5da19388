#include "platform/events/KeyboardEvent.h"

namespace platform::events {

KeyboardEvent::KeyboardEvent(QString type, bool bubbles, bool cancelable, uint charCode, uint keyCode,
                             bool ctrlKey, bool altKey, bool shiftKey)
    : Event(std::move(type), bubbles, cancelable), charCode(charCode), keyCode(keyCode), ctrlKey(ctrlKey),
      altKey(altKey), shiftKey(shiftKey)
{
}

} // namespace platform::events
