/*
 * Lays one pop-up out over the area of another object. The setters swap the resize listeners on
 * the child and the parent and invalidate the passes concerned; measure then copies the parent's
 * place and size, updateDisplayList centres the child, and drawSkin paints the modal fill. The
 * child is owned but the parent is held weakly, so each pass locks it again and leaves the layout
 * alone once it is gone.
 */
#include "PopUp.h"

#include "ui/event/UIEvent.h"

namespace pexo::core::popup {

using platform::display::DisplayObject;
using platform::events::Event;
using event::UIEvent;

namespace {
// The size a toolkit component reports, or a plain object's bounds.
double widthOf(const DisplayObject& o) { return o.width(); }
double heightOf(const DisplayObject& o) { return o.height(); }
} // namespace

PopUp::~PopUp()
{
    if (_child)
        _child->removeEventListener(UIEvent::RESIZE, _childResizeListener);
    if (auto parent = _childParent.lock())
        parent->removeEventListener(UIEvent::RESIZE, _parentResizeListener);
}

void PopUp::setChild(std::shared_ptr<DisplayObject> child)
{
    if (_child)
        _child->removeEventListener(UIEvent::RESIZE, _childResizeListener);
    _childResizeListener = 0;
    _child = std::move(child);
    if (_child)
        _childResizeListener = _child->addEventListener(UIEvent::RESIZE, lifeToken(), [this](Event&) {
            // The child's size matters only for centring, so the holder is not measured again.
            invalidateDisplayList();
        });
    invalidateDisplayList();
}

void PopUp::setChildParent(const std::shared_ptr<DisplayObject>& parent)
{
    if (auto old = _childParent.lock())
        old->removeEventListener(UIEvent::RESIZE, _parentResizeListener);
    _parentResizeListener = 0;
    _childParent = parent;
    if (parent)
        _parentResizeListener = parent->addEventListener(UIEvent::RESIZE, lifeToken(), [this](Event&) {
            invalidateSize();
            invalidateDisplayList();
        });
    invalidateSize();
    invalidateDisplayList();
}

void PopUp::setCenter(bool on)
{
    _center = on;
    invalidateDisplayList();
}

void PopUp::createChildren()
{
    UIComponent::createChildren();
    // The one place where the child enters the display list; setChild by itself neither adds nor
    // removes a display child.
    if (_child)
        addChild(_child);
}

void PopUp::measure()
{
    UIComponent::measure();
    const std::shared_ptr<DisplayObject> parent = _childParent.lock();
    if (!parent)
        return;
    // A toolkit parent answers in the root's unscaled design space, as the layer is laid out.
    const auto* component = dynamic_cast<const UIComponent*>(parent.get());
    const QPointF topLeft = component ? component->localToGlobal(QPointF(0, 0)) : parent->localToGlobal(QPointF(0, 0));
    // The global point is used directly as the holder's own position: a parent at (40, 20) sized
    // 300 by 200 gives a holder at 40, 20 with that size.
    setX(topLeft.x());
    setY(topLeft.y());
    setMeasuredWidth(widthOf(*parent));
    setMeasuredHeight(heightOf(*parent));
}

void PopUp::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const std::shared_ptr<DisplayObject> parent = _childParent.lock();
    if (!_center || !_child || !parent)
        return;
    // With a parent 400 wide, a child of 100 lands at 150 and one of 500 at -50, overhanging both
    // sides equally.
    _child->setX((widthOf(*parent) - widthOf(*_child)) / 2);
    _child->setY((heightOf(*parent) - heightOf(*_child)) / 2);
}

void PopUp::drawSkin()
{
    UIComponent::drawSkin();
    if (!modal)
        return;
    platform::display::Graphics& g = graphics();
    g.clear();
    // The mask drops the top byte, so 0xFF336699 fills as 0x336699; opacity comes from
    // backgroundAlpha alone.
    g.beginFill(backgroundColor & 0xFFFFFF, backgroundAlpha);
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

} // namespace pexo::core::popup
