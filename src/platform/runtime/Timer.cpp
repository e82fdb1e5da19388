/*
 * Sends timer events through a chain of one-shot scheduler tasks: start arms one, and fire arms
 * the next until the repeat count is reached. A count of 0 sets no limit.
 */
#include "platform/runtime/Timer.h"

#include "platform/events/TimerEvent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::runtime {

using events::TimerEvent;

Timer::Timer(double delay, int repeatCount) : _delay(delay), _repeatCount(std::max(0, repeatCount))
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(delay >= 0) || std::isinf(delay))
        throw std::invalid_argument("Timer: the delay must be a finite number of milliseconds");
}

Timer::~Timer() { stop(); }

void Timer::setDelay(double delay)
{
    if (!(delay >= 0) || std::isinf(delay))
        throw std::invalid_argument("Timer: the delay must be a finite number of milliseconds");
    _delay = delay;
    // A running timer waits the full new delay from now; its count is kept.
    if (running()) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int count)
{
    _repeatCount = std::max(0, count);
    if (_repeatCount > 0 && _currentCount >= _repeatCount)
        stop();
}

void Timer::start()
{
    if (running())
        return;
    // A finished timer stays stopped until reset or given a higher or unlimited count.
    if (_repeatCount > 0 && _currentCount >= _repeatCount)
        return;
    arm();
}

void Timer::stop()
{
    if (_task)
        core::Scheduler::instance().cancel(_task);
    _task = 0;
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::arm()
{
    // At least 1 ms, so that a zero delay cannot spin the clock in place.
    const qint64 wait = std::max<qint64>(1, qint64(std::llround(_delay)));
    _task = core::Scheduler::instance().callLater(wait, lifeToken(), [this] { fire(); });
}

void Timer::fire()
{
    _task = 0;
    ++_currentCount;
    // A listener may destroy the timer, so the token is checked before members are used again.
    std::weak_ptr<const void> alive = lifeToken();
    const bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (!last)
        arm();  // before the listeners, so that one of them can stop the timer
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (alive.expired())
        return;
    // A listener that reset and restarted the timer has begun a new run, so completion is not
    // announced.
    if (last && !running())
        dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
}

} // namespace platform::runtime
