/*
 * Carries two values with an event; they are set at construction and have no setters, so listeners
 * can only read them.
 */
#pragma once
// An event of the application's event bus (EventLocator), with two read-only payloads.
#include "platform/core/Value.h"
#include "platform/events/Event.h"

namespace orvalen::event {

class CommonEvent : public platform::events::Event {
public:
    // The flags stand between the payloads, so passing data means spelling out both flags as well.
    explicit CommonEvent(const QString& type, platform::core::Value relatedObject = {}, bool bubbles = false,
                         bool cancelable = false, platform::core::Value data = {})
        : Event(type, bubbles, cancelable), _relatedObject(std::move(relatedObject)), _data(std::move(data)) {}

    // The reference is valid only while the event lives.
    const platform::core::Value& relatedObject() const { return _relatedObject; }
    const platform::core::Value& data() const { return _data; }

    // Copies both payloads; a derived class needs its own override, or its clone is cut down to
    // CommonEvent.
    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<CommonEvent>(*this); }

private:
    platform::core::Value _relatedObject;
    platform::core::Value _data;
};

} // namespace orvalen::event
