/*
 * Wraps one platform dispatcher in a lazily built instance that callers share. Registration asks
 * the dispatcher whether a name is taken before it adds anything. Delivery asks the same
 * dispatcher, so no separate list of names has to be kept in step.
 */
#include "EventLocator.h"

#include <stdexcept>

namespace orvalen::event {

namespace {
EventLocator* g_instance = nullptr;
} // namespace

EventLocator::EventLocator() : _source(std::make_shared<platform::events::EventDispatcher>())
{
    // The pointer is still null while getInstance runs this constructor, since it is set only
    // after `new` returns; a later construction throws.
    if (g_instance)
        throw std::runtime_error("EventLocator is singleton!");
}

EventLocator& EventLocator::getInstance()
{
    if (!g_instance) {
        static EventLocator* made = new EventLocator();  // lives as long as the application
        g_instance = made;
    }
    return *g_instance;
}

EventLocator::HandlerId EventLocator::registerHandler(const QString& eventName, Handler handler)
{
    if (_source->hasEventListener(eventName))
        return 0;
    return _source->addEventListener(eventName, platform::events::EventDispatcher::typed<CommonEvent>(std::move(handler)));
}

void EventLocator::resetForTests() { _source->removeAllEventListeners(); }

void EventLocator::remove(const QString& eventName, HandlerId id) { _source->removeEventListener(eventName, id); }

void EventLocator::dispatchEvent(CommonEvent& event)
{
    if (!_source->hasEventListener(event.type()))
        return;
    _source->dispatchEvent(event);
}

bool EventLocator::hasEventListener(const QString& type) const { return _source->hasEventListener(type); }

} // namespace orvalen::event
