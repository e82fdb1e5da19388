#pragma once
// A repeating timer on the runtime clock: "timer" every `delay` ms, `repeatCount` times
// (0: for ever), then "timerComplete". Listeners run guarded; a timer that is destroyed or
// stopped sends nothing more.
#include "platform/core/Scheduler.h"
#include "platform/events/EventDispatcher.h"

namespace platform::runtime {

class Timer : public events::EventDispatcher {
public:
    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    double delay() const { return _delay; }
    // A running timer restarts its current wait with the new delay.
    void setDelay(double delay);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count);
    int currentCount() const { return _currentCount; }
    bool running() const { return _task != 0; }

    void start();
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

private:
    void arm();
    void fire();
    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    core::Scheduler::TaskId _task = 0;
};

} // namespace platform::runtime
