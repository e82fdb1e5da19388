#pragma once
// The runtime's clock. No code reads the wall clock or sleeps directly: it asks Clock, which
// tests replace with a FakeClock that only moves when told to (and then runs what the
// Scheduler had due, in order).
#include <QtGlobal>

namespace platform::core {

class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;        // wall time, ms since the Unix epoch
    virtual qint64 monotonicMs() const = 0;  // ms on a clock that never goes back

    static Clock& current();
    // Installs a clock (tests); nullptr restores the system clock. The caller keeps ownership.
    static void install(Clock* clock);
    static bool isFake();

    static qint64 now() { return current().nowMs(); }
    static qint64 monotonic() { return current().monotonicMs(); }
};

// A clock for tests. Installs itself while it lives.
class FakeClock final : public Clock {
public:
    explicit FakeClock(qint64 wallStartMs = 1767225600000 /* 2026-01-01T00:00:00Z */);
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    qint64 nowMs() const override { return _wallStart + _elapsed; }
    qint64 monotonicMs() const override { return _elapsed; }

    // Moves time forward by `ms`, running every scheduled callback that falls due, each at
    // its own time and in order.
    void advance(qint64 ms);
    // Sets the wall time without moving the monotonic clock (a user changing the date).
    void setWallTime(qint64 wallMs) { _wallStart = wallMs - _elapsed; }

private:
    friend class Scheduler;
    qint64 _wallStart;
    qint64 _elapsed = 0;
};

} // namespace platform::core
