#pragma once
// Notices of the resource file list (ResourceLoadUtil).
#include "ResourceUpdateEvent.h"

namespace orvalen::event {

class ResourceLoadEvent : public ResourceUpdateEvent {
public:
    using ResourceUpdateEvent::ResourceUpdateEvent;
    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<ResourceLoadEvent>(*this); }
};

} // namespace orvalen::event
