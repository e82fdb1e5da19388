/*
 * Runs delayed calls on a fake clock, so that time passes only through advance and the results are
 * exact. The scheduler is one shared instance: tasks left pending would carry over into later
 * tests.
 */
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"

#include <QObject>
#include "support/QtPrint.h"

#include <gtest/gtest.h>
#include <memory>

using namespace platform::core;

TEST(Scheduler, FakeClockRunsTasksInDeadlineThenRequestOrder)
{
    FakeClock clock;
    QStringList order;
    auto& s = Scheduler::instance();
    s.callLater(100, [&] { order << QStringLiteral("b@%1").arg(clock.monotonicMs()); });
    s.callLater(50, [&] {
        order << QStringLiteral("a@%1").arg(clock.monotonicMs());
        // Scheduled from inside a task: runs in the same advance when it falls due.
        s.callLater(10, [&] { order << QStringLiteral("a2@%1").arg(clock.monotonicMs()); });
    });
    s.callLater(100, [&] { order << QStringLiteral("c@%1").arg(clock.monotonicMs()); });
    auto cancelled = s.callLater(70, [&] { order << "never"; });
    s.cancel(cancelled);
    // One short of 100, so b and c wait. Each task sees the clock at its own deadline, not at 99,
    // which puts a2 at 50 + 10 = 60.
    clock.advance(99);
    EXPECT_EQ(order, QStringList({"a@50", "a2@60"}));
    clock.advance(1);
    EXPECT_EQ(order, QStringList({"a@50", "a2@60", "b@100", "c@100"}));
    EXPECT_EQ(clock.monotonicMs(), 100);
    EXPECT_EQ(s.pendingCount(), 0);
}

TEST(Scheduler, SkipsTasksWhoseContextIsGoneAndGuardsThrows)
{
    FakeClock clock;
    QStringList errors;
    setUncaughtErrorHandler([&](const QString& m) { errors << m; });
    int ran = 0;
    auto* obj = new QObject;
    auto owner = std::make_shared<int>(1);
    Scheduler::instance().callLater(10, obj, [&] { ++ran; });
    // Passed as a weak pointer, so the pending call does not keep the owner alive.
    Scheduler::instance().callLater(10, std::weak_ptr<const void>(owner), [&] { ++ran; });
    Scheduler::instance().callLater(10, [] { throw std::runtime_error("boom"); });
    // Adds 10 where the bound calls add 1, so the total tells which ran: 11 or 12 would betray a
    // call that should have been skipped.
    Scheduler::instance().callLater(20, [&] { ran += 10; });
    delete obj;
    owner.reset();
    clock.advance(30);
    setUncaughtErrorHandler(nullptr);
    EXPECT_EQ(ran, 10);  // both context-bound calls skipped, the later one still ran
    EXPECT_EQ(errors, QStringList({"boom"}));
}
