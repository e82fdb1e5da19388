/*
 * Compares the idle ticks reported by a notice source with a limit held in one process-wide state,
 * and dispatches events when the user has been idle. startTimeOut sets the limit and subscribes;
 * destroyTimeOut unsubscribes but keeps the limit. The source must be set before startTimeOut,
 * because setSystemManager itself never subscribes.
 */
#include "TimeOutUtilCore.h"

#include <cmath>

namespace orvalen::util {

namespace {
struct State {
    std::shared_ptr<platform::events::EventDispatcher> dispatcher = std::make_shared<platform::events::EventDispatcher>();
    int idleCount = 0;
    std::shared_ptr<IdleNoticeSource> source;
    quint64 subscription = 0;
};
State& state()
{
    static State s;
    return s;
}
void send(const QString& type)
{
    platform::events::Event e(type);
    state().dispatcher->dispatchEvent(e);
}
} // namespace

platform::events::EventDispatcher& TimeOutUtilCore::eventDispatcher() { return *state().dispatcher; }
int TimeOutUtilCore::idleCount() { return state().idleCount; }

void TimeOutUtilCore::setSystemManager(std::shared_ptr<IdleNoticeSource> value)
{
    // The subscription id belongs to the old source, so it is given back while that source is
    // still held.
    if (state().source)
        destroyTimeOut();
    state().source = std::move(value);
}

void TimeOutUtilCore::startTimeOut(const std::optional<QString>& value)
{
    auto& s = state();
    const QString text = value.value_or(QString()).trimmed();
    bool ok = true;
    const double seconds = text.isEmpty() ? 0 : text.toDouble(&ok);
    // The text "12.34" gives trunc(123.4) = 123 ticks; "0.05" gives 0, and the check below then
    // ends the watch.
    if (ok && std::isfinite(seconds))
        s.idleCount = seconds <= 0 ? 18000 : int(std::trunc(seconds * 10));
    if (s.idleCount <= 0) {
        destroyTimeOut();
        return;
    }
    // A repeated start changes only the limit and keeps the running subscription.
    if (s.source && !s.subscription)
        s.subscription = s.source->addIdleHandler([](int ticks) { idleNotice(ticks); });
}

void TimeOutUtilCore::destroyTimeOut()
{
    auto& s = state();
    if (s.source && s.subscription)
        s.source->removeIdleHandler(s.subscription);
    s.subscription = 0;
}

void TimeOutUtilCore::idleNotice(int idleTicks)
{
    auto& s = state();
    if (idleTicks == 300)
        send(IDLE_HANDLER);
    if (s.idleCount <= 0) {
        destroyTimeOut();
        return;
    }
    if (idleTicks >= s.idleCount) {
        send(POP_TIME_OUT_WND);
        send(IDLE_HANDLER);
    }
}

void TimeOutUtilCore::resetForTests()
{
    destroyTimeOut();
    state().source.reset();
    state().idleCount = 0;
}

} // namespace orvalen::util
