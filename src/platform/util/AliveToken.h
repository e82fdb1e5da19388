#pragma once
// Lets an object call its listeners safely when a listener may destroy the object: the
// callback and its arguments are copied first, the call is guarded (no exception crosses the
// event loop), and the caller learns whether it still exists before touching any member again.
#include "platform/core/Uncaught.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace platform::util {

class AliveToken {
public:
    AliveToken() = default;
    AliveToken(const AliveToken&) = delete;
    AliveToken& operator=(const AliveToken&) = delete;

    std::weak_ptr<const void> watch() const { return _token; }

    // Calls a copy of `cb` with copies of `args`. Returns false when the token's owner was
    // destroyed during the call: the caller must then return without touching its members.
    template <class Fn, class... A>
    bool invoke(const Fn& cb, A&&... args) const
    {
        if (!cb)
            return true;
        std::weak_ptr<const void> alive = _token;
        Fn copy = cb;
        [&copy](std::decay_t<A>... a) {
            platform::core::guarded([&] { copy(a...); });
        }(std::forward<A>(args)...);
        return !alive.expired();
    }

private:
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};

} // namespace platform::util
