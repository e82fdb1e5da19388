/*
 * Forwards each pop-up call to the pop-up layer of one root, which setApplication hands over and a
 * weak reference holds. The root is fetched anew in every call, so the calls turn into no-ops once
 * it is gone.
 */
#include "PopUpManager.h"

#include "ui/core/Application.h"
#include "ui/core/popup/ApplicationPopUp.h"

namespace pexo::manager {

using platform::display::DisplayObject;

void PopUpManager::setApplication(core::Application* application)
{
    // While the first root lives, a second one leaves open pop-ups and later calls with the first.
    if (s_application.get())
        return;
    s_application.reset(application);
}

std::shared_ptr<DisplayObject> PopUpManager::addPopUp(const std::shared_ptr<DisplayObject>& child, DisplayObject* parent,
                                                      bool modal, bool closeWhenMouseClickOutside,
                                                      quint32 backgroundColor, double backgroundAlpha)
{
    core::Application* root = s_application.get();
    // Without a root the child comes back unshown, as the same pointer, so the return value alone
    // does not tell whether it opened.
    if (!root)
        return child;
    std::shared_ptr<DisplayObject> parentRef = parent ? parent->sharedFromThis() : nullptr;
    return root->applicationPopUp().addPopUp(child, parentRef, modal, closeWhenMouseClickOutside, backgroundColor,
                                             backgroundAlpha);
}

std::shared_ptr<DisplayObject> PopUpManager::removePopUp(const std::shared_ptr<DisplayObject>& child)
{
    core::Application* root = s_application.get();
    if (!root)
        return child;
    return root->applicationPopUp().removePopUp(child);
}

void PopUpManager::removeAllPopUp()
{
    if (core::Application* root = s_application.get())
        root->applicationPopUp().removeAllChild();
}

std::shared_ptr<DisplayObject> PopUpManager::centerPopUp(const std::shared_ptr<DisplayObject>& child)
{
    core::Application* root = s_application.get();
    if (!root)
        return child;
    return root->applicationPopUp().centerPopUp(child);
}

} // namespace pexo::manager
