/*
 * Reaches the view's own child list by calling the UIComponent operations with a qualified name,
 * which bypasses the forwarding overrides that would send the same call to the content view.
 */
#include "RawView.h"

#include <algorithm>

namespace pexo::core {

using platform::display::DisplayObject;

// With automatic drawing off, the skin pass just clears the surface.
RawView::RawView() { setAutoDrawSkin(false); }

std::shared_ptr<DisplayObject> RawView::addRawChild(std::shared_ptr<DisplayObject> child) { return UIComponent::addChild(std::move(child)); }
std::shared_ptr<DisplayObject> RawView::addRawChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    return UIComponent::addChildAt(std::move(child), index);
}
std::shared_ptr<DisplayObject> RawView::removeRawChild(DisplayObject* child) { return UIComponent::removeChild(child); }
std::shared_ptr<DisplayObject> RawView::removeRawChildAt(int index) { return UIComponent::removeChildAt(index); }
int RawView::numRawChildren() const { return UIComponent::numChildren(); }
std::shared_ptr<DisplayObject> RawView::getRawChildAt(int index) const { return UIComponent::getChildAt(index); }
std::shared_ptr<DisplayObject> RawView::getRawChildByName(const QString& name) const { return UIComponent::getChildByName(name); }
int RawView::getRawChildIndex(const DisplayObject* child) const { return UIComponent::getChildIndex(child); }

void RawView::removeAllRawChild()
{
    // UIComponent::removeAllChild relies on virtual calls that are forwarded here, hence a
    // separate loop. If removing index 4 leaves two children, the next index is min(3, 1) = 1.
    for (int i = numRawChildren() - 1; i >= 0; i = std::min(i - 1, numRawChildren() - 1))
        removeRawChildAt(i);
}

void RawView::setChildrenApplication() { UIComponent::setChildrenApplication(); }

} // namespace pexo::core
