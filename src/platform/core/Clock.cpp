#include "Clock.h"

#include "Scheduler.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace platform::core {

namespace {

class SystemClock final : public Clock {
public:
    SystemClock() { _timer.start(); }
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
    qint64 monotonicMs() const override { return _timer.elapsed(); }

private:
    QElapsedTimer _timer;
};

SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

Clock* g_installed = nullptr;

} // namespace

Clock& Clock::current() { return g_installed ? *g_installed : systemClock(); }

void Clock::install(Clock* clock) { g_installed = clock; }

bool Clock::isFake() { return dynamic_cast<FakeClock*>(g_installed) != nullptr; }

FakeClock::FakeClock(qint64 wallStartMs) : _wallStart(wallStartMs)
{
    Scheduler::instance().clear();
    Clock::install(this);
}

FakeClock::~FakeClock()
{
    if (g_installed == this)
        Clock::install(nullptr);
    Scheduler::instance().clear();
}

void FakeClock::advance(qint64 ms)
{
    if (ms < 0)
        ms = 0;
    Scheduler::instance().runUntil(*this, _elapsed + ms);
}

} // namespace platform::core
