/*
 * Connects a layout object to the inherited scroll view passes. A layout is given its view in
 * commitProperties and is run from updateDisplayList, or from a queued call guarded by
 * invalidateLayoutFlag when a scroll position changes. Resize listeners on the children are kept
 * in a table keyed by child, so that each can be taken off again on removal.
 */
#include "Group.h"

#include "ui/event/UIEvent.h"
#include "ui/layout/BasicLayout.h"
#include "ui/layout/ILayout.h"

namespace pexo::component {

using platform::display::DisplayObject;
using platform::events::Event;

Group::Group() : _layout(std::make_shared<layout::BasicLayout>())
{
    // A group never drags, never turns on the wheel and draws no thumb.
    setVerticalScrollEnabled(false);
    setHorizontalScrollEnabled(false);
}

Group::~Group() = default;

void Group::setLayout(std::shared_ptr<layout::ILayout> layout)
{
    if (layout == _layout)
        return;
    // The outgoing layout loses its view at once, while the new one gets it at the next commit.
    // Null is accepted: the group then runs no layout and the children stay where they are.
    if (_layout)
        _layout->setLayoutView(nullptr);
    _layout = std::move(layout);
    invalidateProperties();
    invalidateDisplayList();
}

void Group::commitProperties()
{
    ScrollView::commitProperties();
    if (_layout)
        _layout->setLayoutView(this);
}

void Group::updateDisplayList()
{
    ScrollView::updateDisplayList();
    setScrollRect(std::nullopt); // a group does not clip its children
    setMinHorizontalScrollPosition(width());
    setMinVerticalScrollPosition(height());
    // The fields are written directly because this class's setters would queue another layout run.
    // For a width of 300 the minimum and the position both become 300, so the content coordinate
    // at the near edge is 300 - 300 = 0.
    _horizontalScrollPosition = minHorizontalScrollPosition();
    _verticalScrollPosition = minVerticalScrollPosition();
    if (_layout) {
        _layout->initLayout();
        _layout->updateLayout();
    }
}

void Group::setHorizontalScrollPosition(double value)
{
    if (value == horizontalScrollPosition())
        return;
    // The base stores the position first, so the queued layout run reads the new value.
    ScrollView::setHorizontalScrollPosition(value);
    invalidateLayout();
}

void Group::setVerticalScrollPosition(double value)
{
    if (value == verticalScrollPosition())
        return;
    ScrollView::setVerticalScrollPosition(value);
    invalidateLayout();
}

void Group::invalidateLayout()
{
    // While a run is queued, further changes add none: moving both axes in a row leads to one
    // layout run that sees both positions.
    if (!_layout || invalidateLayoutFlag)
        return;
    invalidateLayoutFlag = true;
    callLater([this] { validateLayout(); })->descript = QStringLiteral("validateLayout()");
}

void Group::validateLayout()
{
    if (!invalidateLayoutFlag)
        return;
    // Cleared before the layout runs, so that a position change made during the run can queue
    // another one.
    invalidateLayoutFlag = false;
    updateLayout();
}

void Group::updateLayout()
{
    if (_layout)
        _layout->updateLayout();
}

// ---------------------------------------------------------------- children

void Group::watch(DisplayObject* child)
{
    auto* component = dynamic_cast<core::UIComponent*>(child);
    // Whether the child takes part in the layout is read at this moment; a child left out when
    // added gets no listener if it is included later.
    if (!component || !component->includeInLayout())
        return;
    // Children emptied out all at once, or removed while left out of the layout, keep their
    // entries; once such a child is gone its entry says nothing about a newcomer at its address.
    _resizeListeners.removeIf([](const auto& entry) { return !entry.value().child; });
    // A child added again while still watched, for instance to change its index, keeps its single
    // listener instead of gaining a second.
    if (_resizeListeners.contains(child))
        return;
    // Tied to the group's life: a child that outlives the group never calls into it.
    const auto id = component->addEventListener(event::UIEvent::RESIZE, lifeToken(),
                                                [this](Event& e) { uicomponent_resizeHandler(e); });
    _resizeListeners.insert(child, ResizeListener{core::WeakRef<core::UIComponent>(component), id});
}

void Group::unwatch(DisplayObject* child)
{
    auto* component = dynamic_cast<core::UIComponent*>(child);
    if (!component || !component->includeInLayout())
        return;
    const auto it = _resizeListeners.find(child);
    if (it == _resizeListeners.end())
        return;
    component->removeEventListener(event::UIEvent::RESIZE, it.value().id);
    _resizeListeners.erase(it);
}

std::shared_ptr<DisplayObject> Group::addChild(std::shared_ptr<DisplayObject> child)
{
    // Must come before the base call, which is handed the pointer by move and leaves child empty.
    watch(child.get());
    auto added = ScrollView::addChild(std::move(child));
    invalidateDisplayList();
    return added;
}

std::shared_ptr<DisplayObject> Group::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    watch(child.get());
    auto added = ScrollView::addChildAt(std::move(child), index);
    invalidateDisplayList();
    return added;
}

std::shared_ptr<DisplayObject> Group::removeChild(DisplayObject* child)
{
    // The listener goes only if the base really removed something, and the returned pointer keeps
    // the child alive while that happens.
    auto removed = ScrollView::removeChild(child);
    if (removed)
        unwatch(removed.get());
    invalidateDisplayList();
    return removed;
}

std::shared_ptr<DisplayObject> Group::removeChildAt(int index)
{
    auto removed = ScrollView::removeChildAt(index);
    if (removed)
        unwatch(removed.get());
    invalidateDisplayList();
    return removed;
}

// Goes through a full display pass rather than invalidateLayout, so a child's resize also returns
// the scroll position to the start.
void Group::uicomponent_resizeHandler(Event&) { invalidateDisplayList(); }

} // namespace pexo::component
