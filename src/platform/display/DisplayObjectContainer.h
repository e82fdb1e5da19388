#pragma once
// A display object with ordered children (index 0 at the back). Adding a child takes it from
// its old parent first. Each add sends "added" (bubbling) on the child and, when the container
// is on a stage, "addedToStage" to every node of the child's subtree; each removal sends
// "removed" and "removedFromStage" likewise, while the child is still in place.
//
// Listeners of these events may change the tree; the container checks after each event
// whether the operation still applies.
//
// Bad arguments (an index out of range, an object that is not a child, adding an ancestor)
// throw std::out_of_range / std::invalid_argument, which the runtime's guards turn into
// uncaught-error events when they escape a callback.
#include "platform/display/InteractiveObject.h"

#include <memory>
#include <vector>

namespace platform::display {

class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

    int numChildren() const { return int(_children.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    virtual std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    virtual std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    virtual std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    virtual std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children from beginIndex to endIndex inclusive (all by default).
    void removeChildren(int beginIndex = 0, int endIndex = 0x7FFFFFFF);

    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    template <class T> std::shared_ptr<T> getChildAtAs(int index) const
    {
        return std::dynamic_pointer_cast<T>(getChildAt(index));
    }
    // The first child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(const QString& name) const;
    // -1 when `child` is not a child (the usual runtime throws; callers here test the result).
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // True for the container itself and anything below it.
    bool contains(const DisplayObject* object) const;

    bool mouseChildren() const { return _mouseChildren; }
    virtual void setMouseChildren(bool on) { _mouseChildren = on; }
    bool tabChildren() const { return _tabChildren; }
    void setTabChildren(bool on) { _tabChildren = on; }

protected:
    void renderChildren(QPainter& painter, double alpha) const override;

private:
    std::shared_ptr<DisplayObject> checkedChild(int index) const;
    std::shared_ptr<const void> keepAliveDuringChange();
    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
    bool _tabChildren = true;
};

} // namespace platform::display
