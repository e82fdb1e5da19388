/*
 * Drives frames and timers from a fake clock, so that timing is checked to the millisecond without
 * real waiting. A test registers listeners that append to a log, advances the clock, and compares
 * the log with the expected order. Work falls due only as the clock advances, so listeners must be
 * in place before the advance that should trigger them. Stages, timers and timeouts share one
 * process-wide scheduler, which is emptied after each test.
 */
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/runtime/HeadlessStage.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Timing.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform::display;
using namespace platform::runtime;
using platform::core::FakeClock;
using platform::core::Scheduler;
using platform::events::Event;
using platform::events::TimerEvent;

namespace {
struct Fixture : ::testing::Test {
    FakeClock clock;
    // The scheduler outlives the test, while queued callbacks may refer to the test's locals.
    // Clearing it here keeps them from running in a later test; the clock member still exists
    // while this body runs.
    ~Fixture() override { Scheduler::instance().clear(); }
};
using Frames = Fixture;
using Timers = Fixture;
} // namespace

TEST_F(Frames, EnterFrameRenderPaintOrder)
{
    HeadlessStage h(100, 100);
    QStringList log;
    auto child = std::make_shared<Sprite>();
    h.stage().addChild(child);
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { log << "stage:enterFrame"; });
    bool invalidateOnce = true;
    // Invalidates on the first frame only: exchange returns true once and leaves false. The
    // request comes from inside enterFrame, yet render is expected later in that same frame.
    child->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        log << "child:enterFrame";
        if (std::exchange(invalidateOnce, false))
            h.stage().invalidate();
    });
    h.stage().addEventListener(Event::RENDER, [&](Event&) { log << "render"; });
    h.onPresent = [&] { log << "paint"; };

    clock.advance(41);  // 24 fps: the first frame is due at 41.67 ms
    EXPECT_TRUE(log.isEmpty());
    clock.advance(1);
    EXPECT_EQ(log, QStringList({"stage:enterFrame", "child:enterFrame", "render", "paint"}));
    log.clear();
    clock.advance(42);
    EXPECT_EQ(log, QStringList({"stage:enterFrame", "child:enterFrame", "paint"}));  // no invalidate, no render
    // 24 frames take one second on average.
    const auto before = h.frameCount();
    // The clock goes from 84 to 1084 ms. Frame 2 was due at 83.33 and frame 26 is due at 1083.33,
    // so exactly 24 more fall in this span.
    clock.advance(1000);
    EXPECT_EQ(h.frameCount() - before, 24u);
}

TEST_F(Frames, FrameRateChangeAndImmediateRedraw)
{
    HeadlessStage h(100, 100);
    h.stage().setFrameRate(60);
    clock.advance(1000);
    // The 60th frame is due right at 1000 ms, so rounding may put it on either side of the end.
    EXPECT_GE(h.frameCount(), 59u);
    EXPECT_LE(h.frameCount(), 60u);
    // A move whose listener asks for an immediate redraw is painted before the next frame,
    // with the render event first when the stage was invalidated.
    QStringList log;
    h.stage().addEventListener("mouseMove", [&](Event& e) {
        h.stage().invalidate();
        static_cast<platform::events::MouseEvent&>(e).updateAfterEvent();
    });
    h.stage().addEventListener(Event::RENDER, [&](Event&) { log << "render"; });
    h.onPresent = [&] { log << "paint"; };
    // The clock stands still from here on, so the paint can only come from the move, and it must
    // not count as a frame.
    const auto frames = h.frameCount();
    h.move(10, 10);
    EXPECT_EQ(log, QStringList({"render", "paint"}));
    EXPECT_EQ(h.frameCount(), frames);
}

TEST_F(Timers, TimerTicksCompletesAndStops)
{
    Timer t(100, 3);
    QStringList log;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { log << QString("tick%1@%2").arg(t.currentCount()).arg(clock.monotonicMs()); });
    t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { log << QString("done@%1").arg(clock.monotonicMs()); });
    t.start();
    clock.advance(1000);
    // The count is already raised when the listener runs, so the first tick logs 1. Completion
    // follows the last tick at the same time.
    EXPECT_EQ(log, QStringList({"tick1@100", "tick2@200", "tick3@300", "done@300"}));
    EXPECT_FALSE(t.running());
    t.start();  // already complete: nothing
    clock.advance(500);
    EXPECT_EQ(log.size(), 4);
    t.reset();
    t.start();
    clock.advance(100);
    // The clock stood at 1500 when the timer restarted, so counting begins again at 1 and the tick
    // lands at 1600.
    EXPECT_EQ(log.last(), "tick1@1600");
}

TEST_F(Timers, TimersAndFramesInterleaveByTime)
{
    HeadlessStage h(10, 10);
    QStringList log;
    h.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { log << QString("frame@%1").arg(clock.monotonicMs()); });
    Timer fast(30), slow(50, 1);
    fast.addEventListener(TimerEvent::TIMER, [&](Event&) {
        log << QString("fast@%1").arg(clock.monotonicMs());
        // The third tick comes at 90 ms. Without the stop, a fourth would appear at 120, inside
        // the 130 ms advance.
        if (fast.currentCount() == 3)
            fast.stop();  // from its own listener
    });
    slow.addEventListener(TimerEvent::TIMER, [&](Event&) { log << QString("slow@%1").arg(clock.monotonicMs()); });
    fast.start();
    slow.start();
    int once = 0;
    // Registered last but due at 45, so it must run before the slow timer's tick at 50: due time
    // decides, not registration order.
    setTimeout([&] { log << QString("timeout@%1").arg(clock.monotonicMs()); ++once; }, 45);
    clock.advance(130);
    EXPECT_EQ(log, QStringList({"fast@30", "frame@42", "timeout@45", "slow@50", "fast@60", "frame@84", "fast@90", "frame@125"}));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(getTimer(), 130);
}

TEST_F(Timers, DestroyedTimerSendsNothing)
{
    int ticks = 0;
    {
        Timer t(10);
        t.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
        t.start();
        clock.advance(25);
    }
    // Ticks came at 10 and 20 before the timer was destroyed at 25; a leftover callback would
    // raise the count here.
    clock.advance(100);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Frames, StageResizeIsAnnounced)
{
    HeadlessStage h(100, 100, false);
    int resizes = 0;
    h.stage().addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    // Setting the size it already has must not announce a resize.
    h.stage().setStageSize(100, 100);
    EXPECT_EQ(resizes, 0);
    h.stage().setStageSize(1024, 768);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(h.stage().stageWidth(), 1024);
    EXPECT_EQ(h.render().size(), QSize(1024, 768));
    // The stage itself takes no position or scale.
    h.stage().setX(50);
    h.stage().setScaleX(2);
    EXPECT_EQ(h.stage().x(), 0);
    EXPECT_EQ(h.stage().scaleX(), 1);
}
