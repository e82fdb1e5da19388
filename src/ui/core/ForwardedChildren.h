#pragma once
// The ordinary child operations of a component handed on to an inner component (the root's
// content layer, a raw view's content view), with that one's results; without an inner
// component they do nothing (adds and removes give null, lookups null or -1, the count 0).
// The component's own children stay reachable through the UIComponent operations.
#include "ui/core/UIComponent.h"

namespace pexo::core {

template <class Base>
class ForwardedChildren : public Base {
public:
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;

    int numChildren() const override
    {
        UIComponent* t = childrenTarget();
        return t ? t->numChildren() : 0;
    }
    DisplayObjectPtr getChildAt(int index) const override
    {
        UIComponent* t = childrenTarget();
        return t ? t->getChildAt(index) : nullptr;
    }
    DisplayObjectPtr getChildByName(const QString& name) const override
    {
        UIComponent* t = childrenTarget();
        return t ? t->getChildByName(name) : nullptr;
    }
    int getChildIndex(const platform::display::DisplayObject* child) const override
    {
        UIComponent* t = childrenTarget();
        return t ? t->getChildIndex(child) : -1;
    }
    DisplayObjectPtr addChild(DisplayObjectPtr child) override
    {
        UIComponent* t = childrenTarget();
        return t ? t->addChild(std::move(child)) : nullptr;
    }
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index) override
    {
        UIComponent* t = childrenTarget();
        return t ? t->addChildAt(std::move(child), index) : nullptr;
    }
    DisplayObjectPtr removeChild(platform::display::DisplayObject* child) override
    {
        UIComponent* t = childrenTarget();
        return t ? t->removeChild(child) : nullptr;
    }
    DisplayObjectPtr removeChildAt(int index) override
    {
        UIComponent* t = childrenTarget();
        return t ? t->removeChildAt(index) : nullptr;
    }
    void removeAllChild() override
    {
        if (UIComponent* t = childrenTarget())
            t->removeAllChild();
    }

protected:
    // The component that receives the ordinary child operations, or null.
    virtual UIComponent* childrenTarget() const = 0;
};

} // namespace pexo::core
