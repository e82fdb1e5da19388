/*
 * Keeps an ordered child list and moves display objects between parents, telling them through
 * events. Adding detaches the child from its old parent, links it here, marks pictures stale and
 * then sends its events; removing sends the events first and unlinks afterwards. Listeners run in
 * the middle of these steps and may change the tree, so the code holds owning pointers and looks
 * up parent, stage and index again after each dispatch. List order is also paint order.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"
#include "platform/events/Event.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace platform::display {

using events::Event;

namespace {

void collectSubtree(const std::shared_ptr<DisplayObject>& node, std::vector<std::shared_ptr<DisplayObject>>& out)
{
    // The owning copies keep nodes alive while listeners of earlier nodes change the tree.
    out.push_back(node);
    if (const DisplayObjectContainer* c = node->asContainer())
        for (const auto& child : c->children())
            collectSubtree(child, out);
}

// Sends "addedToStage"/"removedFromStage" to every node of a subtree, pre-order. The list is
// fixed first; a node a listener has meanwhile moved off (or onto) the stage is skipped.
void sendStageEvent(const std::shared_ptr<DisplayObject>& top, const QString& type, Stage* stage, bool wantOnStage)
{
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    collectSubtree(top, nodes);
    for (const auto& node : nodes) {
        if ((node->stage() == stage) != wantOnStage)
            continue;
        node->dispatchEvent(Event(type));
    }
}

} // namespace

std::shared_ptr<const void> DisplayObjectContainer::keepAliveDuringChange()
{
    // A listener of the added/removed events may take this container off its own parent and
    // so drop its last owner; the change under way still has to finish on a live container.
    // Null while the container is being constructed, when nobody can drop it yet.
    return weak_from_this().lock();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::checkedChild(int index) const
{
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("child index out of range");
    return _children[size_t(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    // A child already here moves to the end. It does not add to the count, so its last valid index
    // is one less than for a newcomer.
    if (child && child->parent() == this)
        return addChildAt(child, numChildren() - 1);
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child)
        throw std::invalid_argument("addChild: the child is null");
    // A cycle would make the walks up the parent chain, such as root, run forever. The checks come
    // before any change, so a throw leaves both parents as they were.
    if (child.get() == this || (child->asContainer() && child->asContainer()->contains(this)))
        throw std::invalid_argument("addChild: an object cannot be added to itself or to one of its descendants");
    if (child->asStage())
        throw std::invalid_argument("addChild: the stage cannot be added to a container");
    const auto holdSelf = keepAliveDuringChange();

    if (child->parent() == this) {
        // Reordering within the same parent sends no events.
        setChildIndex(child.get(), index);
        return child;
    }
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index out of range");

    // Take it from its old parent, with that parent's removal events.
    if (DisplayObjectContainer* old = child->parent()) {
        // Its listeners could drop the old parent's last owner while removeChildAt is still
        // running.
        const std::shared_ptr<DisplayObjectContainer> holdOld = child->parentRef(); // null while it is being constructed
        int at = old->getChildIndex(child.get());
        if (at >= 0)
            old->DisplayObjectContainer::removeChildAt(at);
        if (DisplayObjectContainer* still = child->parent()) {
            // A removal listener put it somewhere again: take it out quietly.
            auto& list = still->_children;
            list.erase(std::remove(list.begin(), list.end(), child), list.end());
            child->_parent.reset();
        }
    }
    // The index was checked before the removal listeners ran, and they may have shortened the list
    // since; without the clamp the insert could go past the end.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    child->_parent = ParentLink{this, lifeToken()};
    touchDisplay();

    child->dispatchEvent(Event(Event::ADDED, true));
    // An ADDED listener may have moved the child elsewhere, in which case that later move has
    // already sent the stage events.
    if (Stage* s = stage(); s && child->parent() == this)
        sendStageEvent(child, Event::ADDED_TO_STAGE, s, true);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child)
{
    int index = getChildIndex(child);
    if (index < 0)
        throw std::invalid_argument("removeChild: the object is not a child of this container");
    return DisplayObjectContainer::removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    std::shared_ptr<DisplayObject> child = checkedChild(index);
    const auto holdSelf = keepAliveDuringChange();
    // The events go out while the child is still in place.
    child->dispatchEvent(Event(Event::REMOVED, true));
    // The stage is asked for only after the REMOVED listeners have run. Focus on the child or
    // inside it is cleared while the subtree is still in place.
    if (Stage* s = stage(); s && child->parent() == this) {
        if (InteractiveObject* f = s->focus()) {
            if (f == child.get() || (child->asContainer() && child->asContainer()->contains(f)))
                s->setFocus(nullptr);
        }
        sendStageEvent(child, Event::REMOVED_FROM_STAGE, s, true);
    }
    const bool wasOnStage = stage() != nullptr;
    // Listeners may have shifted the positions or removed the child themselves, so the index
    // passed in is not used again. If the child is gone, only the return is left to do.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        _children.erase(it);
        child->_parent.reset();
        touchDisplay();
        // Pictures kept for the subtree are of no use off the stage.
        if (wasOnStage && s_cachingObjects > 0)
            child->releaseBitmapCaches();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex)
{
    if (numChildren() == 0)
        return;
    // An end beyond the list is cut: with five children, 1 to 100 removes 4, 3, 2 and 1. An empty
    // container returns above without checking the range.
    endIndex = std::min(endIndex, numChildren() - 1);
    if (beginIndex < 0 || beginIndex > endIndex)
        throw std::out_of_range("removeChildren: index out of range");
    const auto holdSelf = keepAliveDuringChange();
    // Going downwards keeps the lower indices valid as children leave; the test inside covers
    // listeners that remove more.
    for (int i = endIndex; i >= beginIndex; --i)
        if (i < numChildren())
            removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const { return checkedChild(index); }

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const QString& name) const
{
    // Looks at direct children only, and the first in list order wins when names repeat.
    for (const auto& c : _children)
        if (c->name() == name)
            return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child)
            return int(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index)
{
    int from = getChildIndex(child);
    if (from < 0)
        throw std::invalid_argument("setChildIndex: the object is not a child of this container");
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index out of range");
    // The list may be the child's only owner, so this copy keeps it alive between erase and
    // insert.
    auto keep = _children[size_t(from)];
    _children.erase(_children.begin() + from);
    // The index is the final position: in A, B, C, D, moving A to 2 gives B, C, A, D.
    _children.insert(_children.begin() + index, keep);
    touchDisplay();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b)
{
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0)
        throw std::invalid_argument("swapChildren: the object is not a child of this container");
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b)
{
    // Both indices are checked, by a throw if out of range, before anything is swapped.
    checkedChild(a);
    checkedChild(b);
    std::swap(_children[size_t(a)], _children[size_t(b)]);
    touchDisplay();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    // Climbs from the object rather than searching the subtree, so the cost is its depth. A
    // container contains itself, and null is contained nowhere.
    for (const DisplayObject* node = object; node; node = node->parent())
        if (node == this)
            return true;
    return false;
}

void DisplayObjectContainer::renderChildren(QPainter& painter, double alpha) const
{
    // Later children are painted over earlier ones; render itself skips masks and invisible
    // children.
    for (const auto& child : _children)
        child->render(painter, alpha);
}

} // namespace platform::display
