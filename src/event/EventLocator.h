#pragma once
// The application's event bus: at most one listener per event name, and the first
// registration wins whatever a later one brings. The error display tells the main view about
// an invalid session through it.
#include "event/CommonEvent.h"
#include "platform/events/EventDispatcher.h"

#include <functional>

namespace orvalen::event {

class EventLocator {
public:
    using Handler = std::function<void(CommonEvent&)>;
    using HandlerId = platform::events::EventDispatcher::ListenerId;

    // A second bus besides the instance is a programming error: throws "EventLocator is singleton!".
    EventLocator();
    static EventLocator& getInstance();

    // Adds `handler` only when `eventName` has no listener yet; returns its id, or 0 when the
    // name was already taken (nothing was added).
    HandlerId registerHandler(const QString& eventName, Handler handler);
    void remove(const QString& eventName, HandlerId id);
    // Delivers to the name's listener when there is one; otherwise nothing happens.
    void dispatchEvent(CommonEvent& event);
    bool hasEventListener(const QString& type) const;
    // Drops every handler, so the next registration of any name wins again (tests).
    void resetForTests();

private:
    std::shared_ptr<platform::events::EventDispatcher> _source;
};

} // namespace orvalen::event
