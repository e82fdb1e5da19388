#pragma once
// One-shot delayed calls on the application thread, measured on the runtime's Clock.
// Timers, time-outs and "call later" of every layer sit on this, so a FakeClock drives all of
// them in tests. Each callback is guarded: an exception becomes an uncaught-error report.
//
// A callback tied to a context (a QObject or a weak_ptr) is skipped once the context is gone.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace platform::core {

class FakeClock;

class Scheduler {
public:
    using TaskId = quint64;

    static Scheduler& instance();

    TaskId callLater(qint64 delayMs, std::function<void()> fn);
    TaskId callLater(qint64 delayMs, QObject* context, std::function<void()> fn);
    TaskId callLater(qint64 delayMs, std::weak_ptr<const void> context, std::function<void()> fn);
    // Cancelling an unknown or finished task is a no-op.
    void cancel(TaskId id);
    bool isPending(TaskId id) const;

    // Runs every task due at the clock's current monotonic time. Called by the real timer;
    // tests normally use FakeClock::advance instead.
    void runDue();
    // Earliest pending deadline on the monotonic clock, or -1.
    qint64 nextDeadline() const;
    int pendingCount() const;
    // Drops every pending task (between test cases).
    void clear();

private:
    friend class FakeClock;
    Scheduler();
    ~Scheduler();
    TaskId add(qint64 delayMs, std::function<bool()> alive, std::function<void()> fn);
    void runUntil(FakeClock& clock, qint64 targetElapsed);
    void rearm();
    struct Impl;
    std::unique_ptr<Impl> _d;
};

} // namespace platform::core
