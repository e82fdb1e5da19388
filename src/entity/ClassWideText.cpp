#include "ClassWideText.h"

namespace orvalen::entity {

void ClassWideText::setValue(QString value)
{
    if (value == _value)
        return;
    if (!_channel.hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE)) {
        _value = std::move(value);
        return;
    }
    PropertyChangeEvent event;
    event.property = _name;
    event.oldValue = platform::core::Value(_value);
    _value = std::move(value);
    event.newValue = platform::core::Value(_value);
    _channel.dispatchEvent(event);
}

} // namespace orvalen::entity
