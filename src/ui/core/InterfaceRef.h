#pragma once
// A weak reference to a component seen through one of its interfaces (a scroll view, a
// layout view, an item renderer): the interface pointer plus the component's life token, so
// helpers, layouts and selecters that outlive their view never reach freed memory.
#include "ui/core/UIComponent.h"

#include <memory>

namespace pexo::core {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* object) { reset(object); }

    void reset(I* object = nullptr)
    {
        _ptr = object;
        _alive = object ? object->asComponent()->lifeToken() : std::weak_ptr<const void>();
    }
    I* get() const { return _alive.expired() ? nullptr : _ptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const I* other) const { return get() == other; }

private:
    I* _ptr = nullptr;
    std::weak_ptr<const void> _alive;
};

} // namespace pexo::core
