#pragma once
// One-shot delays and the millisecond clock of the runtime, for code that needs no Timer.
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"

#include <functional>
#include <memory>

namespace platform::runtime {

// Milliseconds since the runtime started (the monotonic clock).
inline qint64 getTimer() { return core::Clock::monotonic(); }

// Calls `fn` once after `delayMs`; returns an id for clearTimeout. With a context, the call
// is skipped when the context is gone by then.
inline core::Scheduler::TaskId setTimeout(std::function<void()> fn, qint64 delayMs)
{
    return core::Scheduler::instance().callLater(delayMs, std::move(fn));
}
inline core::Scheduler::TaskId setTimeout(std::weak_ptr<const void> context, std::function<void()> fn, qint64 delayMs)
{
    return core::Scheduler::instance().callLater(delayMs, std::move(context), std::move(fn));
}
inline void clearTimeout(core::Scheduler::TaskId id) { core::Scheduler::instance().cancel(id); }

} // namespace platform::runtime
