/*
 * Drives animations by hand-stepped frames and checks the values they write, their completion
 * events, the list of running animations and the stage's frame rate. A test adds properties to an
 * animation on a plain target, starts it, then moves the fake clock and steps one frame at a time.
 * Nothing advances between those steps, so each expected value follows from the elapsed time
 * alone. The root made in SetUp() matters, because animations move only while it is on the stage.
 */
#include "ui/UiFixture.h"

#include "ui/animation/Animation.h"
#include "ui/animation/AnimationEvent.h"
#include "ui/animation/Ease.h"
#include "ui/animation/EaseOut.h"
#include "ui/core/UIComponent.h"

using namespace pexo;
using pexo::animation::Animation;
using pexo::animation::AnimationEvent;
using pexo::manager::AnimationManager;
using platform::events::Event;

namespace {

// A target with plain numeric properties, unrounded.
class Target : public animation::IAnimatable {
public:
    // A name that was never set reads as NaN, not 0, so a missing start value cannot pass for a
    // real one.
    double getAnimatableProperty(const QString& name) const override { return values.value(name, qQNaN()); }
    void setAnimatableProperty(const QString& name, double value) override
    {
        values[name] = value;
        // The log counts writes that leave the value as it was, which `values` alone cannot show.
        writes << QStringLiteral("%1=%2").arg(name).arg(value);
    }
    QHash<QString, double> values;
    QStringList writes;
};

class AnimationTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it creates the headless stage that makeRoot() puts the root on.
        UiFixture::SetUp();
        makeRoot();
        target = std::make_shared<Target>();
        target->values["x"] = 0;
    }
    // Moves the clock and runs one frame step.
    void stepAfter(qint64 ms)
    {
        // The clock moves before the frame, so the step already sees the new time.
        clock.advance(ms);
        frame();
    }
    // An animation on the shared target that appends `name` to `log` at each completion. The
    // listener keeps the bare pointer, so the log must live as long as the animation can still
    // complete.
    std::shared_ptr<Animation> make(double duration, const QString& name, QStringList* log = nullptr)
    {
        auto a = std::make_shared<Animation>(target, duration);
        if (log)
            a->addEventListener(AnimationEvent::COMPLETE, [log, name](Event&) { *log << name; });
        return a;
    }
    std::shared_ptr<Target> target;
};

} // namespace

TEST_F(AnimationTest, LinearTweenWritesByElapsedTimeAndCompletesOnce)
{
    QStringList done;
    auto a = make(300, "a", &done);
    a->add("x", 100, 0);
    a->start();
    // Half of 300 ms gives half of the way from 0 to 100. The next step reaches 350 ms, and both
    // the value and the duration are held at the end.
    stepAfter(150);
    EXPECT_EQ(target->values["x"], 50);
    EXPECT_EQ(a->currentDuration(), 150);
    stepAfter(200); // passes 300: the end value, exactly
    EXPECT_EQ(target->values["x"], 100);
    EXPECT_EQ(a->currentDuration(), 300);
    EXPECT_EQ(done, QStringList({"a"}));
    EXPECT_FALSE(AnimationManager::contains(a.get()));
    // A frame after the end must not report the completion a second time.
    stepAfter(100);
    EXPECT_EQ(done, QStringList({"a"}));
}

TEST_F(AnimationTest, ReachingTheDurationExactlyFinishes)
{
    QStringList done;
    auto a = make(300, "a", &done);
    a->add("x", 90, 0);
    a->start();
    // 100 + 200 ms lands on 300 exactly, so the end test has to include equality.
    stepAfter(100);
    stepAfter(200);
    EXPECT_EQ(done, QStringList({"a"}));
    EXPECT_EQ(target->values["x"], 90);
}

// Both animations end within the one 200 ms step. B's 50 ms ran out before A's 100 ms, yet A
// reports first because it was started first.
TEST_F(AnimationTest, CompletionsOfOneStepComeInTheOrderOfAdding)
{
    QStringList done;
    auto a = make(100, "A", &done);
    auto b = make(50, "B", &done);
    a->add("x", 1);
    b->add("y", 1, 0);
    a->start();
    b->start();
    stepAfter(200);
    EXPECT_EQ(done, QStringList({"A", "B"}));
}

TEST_F(AnimationTest, StartValueOpenTakesTheTargetsValueAtTheFirstWrite)
{
    auto a = make(100, "a");
    // Without a third argument the start value stays open. It becomes 40 at the first write, so
    // half way is 40 + (100 - 40) * 0.5 = 70.
    a->add("x", 100);
    target->values["x"] = 40; // after add, before the first write
    a->start();
    stepAfter(50);
    EXPECT_EQ(target->values["x"], 70);
    a->add("x", 0, 10); // replaces both values, one entry
    EXPECT_EQ(a->properties().size(), 1);
    EXPECT_EQ(a->properties().first().from, 10);
    a->remove("x");
    EXPECT_TRUE(a->properties().isEmpty());
}

TEST_F(AnimationTest, EaseMapsTheProgress)
{
    auto a = make(100, "a");
    a->setEase(std::make_shared<animation::EaseOut>());
    a->add("x", 100, 0);
    // Setting the duration writes the value at once, with no start() and no frame. The out curve
    // at 0.5 gives 1 - 0.5 * 0.5 * 0.5 = 0.875, hence 87.5.
    a->setCurrentDuration(50);
    EXPECT_DOUBLE_EQ(target->values["x"], 87.5);
    a->setEase(std::make_shared<animation::Ease>());
    // A quarter of the way the in-out curve gives 4 * 0.015625 = 0.0625, so x becomes 6.25.
    a->setCurrentDuration(25);
    EXPECT_DOUBLE_EQ(target->values["x"], 100 * 4 * 0.25 * 0.25 * 0.25);
    const qsizetype writes = target->writes.size();
    a->setCurrentDuration(25);
    EXPECT_EQ(target->writes.size(), writes) << "an equal progress writes nothing";
}

TEST_F(AnimationTest, StageRunsAtSixtyWhileAnythingMoves)
{
    DoroZO::useDebug = true;
    // Drops the lines traced during set-up, as the whole list is compared at the end.
    traces.clear();
    EXPECT_EQ(stage().frameRate(), 24);
    auto a = make(100, "a");
    auto b = make(300, "b");
    a->add("x", 1);
    b->add("y", 1, 0);
    a->start();
    b->start();
    a->start(); // already running: no duplicate
    EXPECT_EQ(AnimationManager::runningCount(), 2);
    EXPECT_TRUE(AnimationManager::playing());
    EXPECT_EQ(stage().frameRate(), 60);
    // The 100 ms animation is over but the 300 ms one still runs, so the rate stays at 60. It
    // falls back to 24 only when the last one ends.
    stepAfter(150);
    EXPECT_EQ(stage().frameRate(), 60);
    stepAfter(150);
    EXPECT_FALSE(AnimationManager::playing());
    EXPECT_EQ(stage().frameRate(), 24);
    EXPECT_EQ(traces, QStringList({"[dorozo4.0.8][Debug] [AnimationManager] Animation Start",
                                   "[dorozo4.0.8][Debug] [AnimationManager]  Animation Stop"}));
}

// 50 of 200 ms bring x to 50. The 100 ms spent stopped do not count, so 50 ms after the restart
// the progress is 100 of 200 ms and x is 100.
TEST_F(AnimationTest, StopKeepsTheProgressAndStartResumes)
{
    auto a = make(200, "a");
    a->add("x", 200, 0);
    a->start();
    stepAfter(50);
    a->stop();
    EXPECT_FALSE(AnimationManager::contains(a.get()));
    stepAfter(100); // no longer running: the next step stops the driving
    EXPECT_EQ(target->values["x"], 50);
    EXPECT_EQ(stage().frameRate(), 24);
    a->start();
    stepAfter(50);
    EXPECT_EQ(target->values["x"], 100);
    // Unlike stop(), clear() drops both the progress and the properties.
    a->clear();
    EXPECT_EQ(a->currentDuration(), 0);
    EXPECT_TRUE(a->properties().isEmpty());
}

TEST_F(AnimationTest, ComponentsAreTargetsThroughTheirRoundedSetters)
{
    auto c = std::make_shared<core::UIComponent>();
    root->addChild(c);
    auto a = std::make_shared<Animation>(c, 300);
    a->add("x", 100, 0);
    a->add("alpha", 0, 1);
    a->start();
    // A third of 300 ms: x would be 33.3 and the component's setter makes it 34, while alpha goes
    // from 1 to 2/3 unrounded.
    stepAfter(100);
    EXPECT_EQ(c->x(), 34) << "33.3 rounded up";
    EXPECT_NEAR(c->alpha(), 2.0 / 3, 1e-9);
    // A target that is gone is not written.
    root->removeChild(c.get());
    // The root held a reference as well, so the component can go only after it was removed there
    // and released here.
    c.reset();
    stepAfter(300);
    EXPECT_FALSE(AnimationManager::playing());
}

// --- mended faults

TEST_F(AnimationTest, AnimationAddedOffStageStartsWhenTheRootReachesTheStage)
{
    // With the root off the stage the animation counts as playing but gets no steps. The 200 ms
    // that pass meanwhile must not be charged to it.
    stage().removeChild(root.get());
    QStringList done;
    auto a = make(100, "a", &done);
    a->add("x", 100, 0);
    a->start();
    EXPECT_TRUE(AnimationManager::playing());
    stepAfter(200);
    EXPECT_EQ(target->values["x"], 0) << "nothing moves off the stage";
    stage().addChild(root);
    // The rate rises as soon as the root is added, before any frame has run.
    EXPECT_EQ(stage().frameRate(), 60);
    stepAfter(50);
    EXPECT_EQ(target->values["x"], 50) << "time off the stage does not count";
    stepAfter(50);
    EXPECT_EQ(done, QStringList({"a"}));
    EXPECT_EQ(stage().frameRate(), 24);
}

TEST_F(AnimationTest, ZeroDurationCompletesAtTheFirstStep)
{
    QStringList done;
    auto a = make(0, "a", &done);
    a->add("x", 100, 0);
    a->start();
    // No time passes at all, so progress cannot be elapsed time divided by duration: 0 / 0 has to
    // count as finished.
    stepAfter(0);
    EXPECT_EQ(done, QStringList({"a"}));
    EXPECT_EQ(target->values["x"], 100);
    // Started again without clear(): it completes again instead of vanishing silently.
    a->start();
    stepAfter(16);
    EXPECT_EQ(done, QStringList({"a", "a"}));
}

// The listener rebuilds and restarts the animation while the step that completed it is still under
// way. The step must not then drop it from the running list as finished.
TEST_F(AnimationTest, AnimationRestartedFromItsOwnCompletionRuns)
{
    int completions = 0;
    auto a = make(100, "a");
    a->add("x", 100, 0);
    a->addEventListener(AnimationEvent::COMPLETE, [&](Event&) {
        // Ends the chain: the second completion returns here, otherwise the animation would
        // restart for ever.
        if (++completions > 1)
            return;
        a->stop();
        a->clear();
        a->add("x", 0, 100);
        a->start();
    });
    a->start();
    stepAfter(100);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(AnimationManager::contains(a.get()));
    // The second run goes from 100 down to 0, so 50 of its 100 ms give 50.
    stepAfter(50);
    EXPECT_EQ(target->values["x"], 50);
    stepAfter(50);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(target->values["x"], 0);
}
