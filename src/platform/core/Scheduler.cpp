#include "Scheduler.h"

#include "Clock.h"
#include "Uncaught.h"
#include "UncaughtPlace.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>

namespace platform::core {

struct Scheduler::Impl {
    struct Task {
        std::function<bool()> alive;
        std::function<void()> fn;
    };
    // Ordered by (deadline, sequence): equal deadlines run in the order they were asked for.
    std::map<std::pair<qint64, TaskId>, Task> tasks;
    std::map<TaskId, qint64> deadlineOf;
    TaskId nextId = 1;
    QPointer<QTimer> timer;
};

Scheduler::Scheduler() : _d(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

Scheduler& Scheduler::instance()
{
    static Scheduler s;
    return s;
}

Scheduler::TaskId Scheduler::callLater(qint64 delayMs, std::function<void()> fn)
{
    return add(delayMs, nullptr, std::move(fn));
}

Scheduler::TaskId Scheduler::callLater(qint64 delayMs, QObject* context, std::function<void()> fn)
{
    QPointer<QObject> guard(context);
    return add(delayMs, [guard] { return !guard.isNull(); }, std::move(fn));
}

Scheduler::TaskId Scheduler::callLater(qint64 delayMs, std::weak_ptr<const void> context, std::function<void()> fn)
{
    return add(delayMs, [context] { return !context.expired(); }, std::move(fn));
}

Scheduler::TaskId Scheduler::add(qint64 delayMs, std::function<bool()> alive, std::function<void()> fn)
{
    const TaskId id = _d->nextId++;
    const qint64 deadline = Clock::monotonic() + std::max<qint64>(0, delayMs);
    _d->tasks.emplace(std::make_pair(deadline, id), Impl::Task{std::move(alive), std::move(fn)});
    _d->deadlineOf.emplace(id, deadline);
    rearm();
    return id;
}

void Scheduler::cancel(TaskId id)
{
    auto it = _d->deadlineOf.find(id);
    if (it == _d->deadlineOf.end())
        return;
    _d->tasks.erase(std::make_pair(it->second, id));
    _d->deadlineOf.erase(it);
    rearm();
}

bool Scheduler::isPending(TaskId id) const { return _d->deadlineOf.count(id) != 0; }

qint64 Scheduler::nextDeadline() const
{
    return _d->tasks.empty() ? -1 : _d->tasks.begin()->first.first;
}

int Scheduler::pendingCount() const { return int(_d->tasks.size()); }

void Scheduler::clear()
{
    _d->tasks.clear();
    _d->deadlineOf.clear();
    if (_d->timer)
        _d->timer->stop();
}

void Scheduler::runDue()
{
    const qint64 now = Clock::monotonic();
    while (!_d->tasks.empty() && _d->tasks.begin()->first.first <= now) {
        auto node = _d->tasks.extract(_d->tasks.begin());
        _d->deadlineOf.erase(node.key().second);
        Impl::Task& task = node.mapped();
        if (!task.alive || task.alive()) {
            const UncaughtPlace place("delayed call");
            guarded(task.fn);
        }
    }
    rearm();
}

void Scheduler::runUntil(FakeClock& clock, qint64 targetElapsed)
{
    while (!_d->tasks.empty() && _d->tasks.begin()->first.first <= targetElapsed) {
        auto node = _d->tasks.extract(_d->tasks.begin());
        _d->deadlineOf.erase(node.key().second);
        clock._elapsed = std::max(clock._elapsed, node.key().first);
        Impl::Task& task = node.mapped();
        if (!task.alive || task.alive()) {
            const UncaughtPlace place("delayed call");
            guarded(task.fn);
        }
    }
    clock._elapsed = std::max(clock._elapsed, targetElapsed);
}

void Scheduler::rearm()
{
    // Under a fake clock nothing fires by itself; FakeClock::advance runs the tasks.
    if (Clock::isFake() || !QCoreApplication::instance())
        return;
    if (!_d->timer) {
        _d->timer = new QTimer(QCoreApplication::instance());
        _d->timer->setSingleShot(true);
        _d->timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(_d->timer, &QTimer::timeout, [this] { runDue(); });
    }
    if (_d->tasks.empty()) {
        _d->timer->stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, nextDeadline() - Clock::monotonic());
    _d->timer->start(int(std::min<qint64>(wait, 24 * 3600 * 1000)));
}

} // namespace platform::core
