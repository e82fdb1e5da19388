#pragma once
// Notices of the picture package keeper (AssetsUtil).
#include "ResourceUpdateEvent.h"

namespace orvalen::event {

class AssetsEvent : public ResourceUpdateEvent {
public:
    using ResourceUpdateEvent::ResourceUpdateEvent;
    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<AssetsEvent>(*this); }
};

} // namespace orvalen::event
