#include "AppEventDispatcher.h"

namespace orvalen::event {

AppEventDispatcher& AppEventDispatcher::getInstance()
{
    // Shared-owned so listeners and dispatch paths can hold it like any other source.
    static std::shared_ptr<AppEventDispatcher> instance = std::make_shared<AppEventDispatcher>();
    return *instance;
}

} // namespace orvalen::event
