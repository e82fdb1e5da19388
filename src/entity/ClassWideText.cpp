/*
 * Stores a class-wide text and announces real changes. The new text is in place before dispatch,
 * so a listener that calls value() sees it.
 */
#include "ClassWideText.h"

namespace orvalen::entity {

void ClassWideText::setValue(QString value)
{
    // Qt treats a null and an empty QString as equal, so going from one to the other changes
    // nothing.
    if (value == _value)
        return;
    if (!_channel->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE)) {
        _value = std::move(value);
        return;
    }
    // Copied before the overwrite, because the event carries both texts.
    platform::core::Value old(_value);
    _value = std::move(value);
    PropertyChangeEvent event(_name, std::move(old), platform::core::Value(_value), {});
    _channel->dispatchEvent(event);
}

} // namespace orvalen::entity
