#pragma once
// A weak back-reference to a dispatcher (a component, the root) that can be taken inside its
// constructor, where shared_from_this is not yet available: the pointer plus the object's life
// token. get() is null once the object is gone.
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace pexo::core {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { reset(object); }

    void reset(T* object = nullptr)
    {
        _ptr = object;
        _alive = object ? static_cast<const platform::events::EventDispatcher*>(object)->lifeToken()
                        : std::weak_ptr<const void>();
    }
    T* get() const { return _alive.expired() ? nullptr : _ptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const void> _alive;
};

} // namespace pexo::core
