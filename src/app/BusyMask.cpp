#include "BusyMask.h"

#include "ui/core/Application.h"
#include "ui/core/UIComponent.h"
#include "ui/manager/PopUpManager.h"

#include <memory>

namespace orvalen::app {

namespace {

struct State {
    std::shared_ptr<pexo::core::UIComponent> blocker;
    bool open = false;
};
State& state()
{
    static State s;
    return s;
}

} // namespace

void BusyMask::open(const QString&, double)
{
    auto& s = state();
    if (!s.blocker)
        s.blocker = std::make_shared<pexo::core::UIComponent>();
    // A modal layer at alpha 0 still takes every touch: nothing below is pressed twice.
    pexo::manager::PopUpManager::addPopUp(s.blocker, nullptr, true, false, 0, 0);
    s.open = true;
}

void BusyMask::close()
{
    auto& s = state();
    if (s.blocker)
        pexo::manager::PopUpManager::removePopUp(s.blocker);
    s.open = false;
}

bool BusyMask::isOpen() { return state().open; }

} // namespace orvalen::app
