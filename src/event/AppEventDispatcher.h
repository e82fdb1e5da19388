#pragma once
// The one application-wide event source. Direct construction makes a separate source that
// nobody hears, so every user takes getInstance().
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace orvalen::event {

class AppEventDispatcher : public platform::events::EventDispatcher {
public:
    AppEventDispatcher() = default;
    static AppEventDispatcher& getInstance();
};

} // namespace orvalen::event
