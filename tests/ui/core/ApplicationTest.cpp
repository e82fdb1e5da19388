/*
 * Checks the application root: how it sets up the stage and sizes its layers, when deferred work
 * runs, how long it lives, and how density scales it. Work queued on a root waits until the root
 * is on a stage and a frame runs, so the tests alternate between adding or removing the root and
 * calling `frame()`. The last test covers the static pointers to a root, which outlive any single
 * one and must be cleared when it goes.
 */
#include "ui/UiFixture.h"

#include "ui/core/UIComponent.h"
#include "ui/event/UIEvent.h"

using namespace pexo;
using pexo::core::Application;
using pexo::core::UIComponent;

namespace {

// Counts commit passes, which shows whether a frame reached the component.
class CountingComponent : public UIComponent {
public:
    int commits = 0;
protected:
    void commitProperties() override { ++commits; }
};

class ApplicationTest : public test::UiFixture {};

} // namespace

TEST_F(ApplicationTest, ReachingTheStageSetsItUpAndSizesTheRootToIt)
{
    // Deliberately different from the values checked below, so those can only come from the root
    // reaching the stage.
    stage().setFrameRate(30);
    stage().setScaleMode("showAll");
    auto app = makeRoot();
    EXPECT_EQ(stage().scaleMode(), QStringLiteral("noScale"));
    EXPECT_EQ(stage().align(), QStringLiteral("TL"));
    EXPECT_EQ(stage().frameRate(), 24);
    EXPECT_TRUE(app->initialized());
    EXPECT_EQ(app->application(), app.get());
    EXPECT_EQ(Application::topApplication(), app.get());
    EXPECT_EQ(app->width(), 1024);
    EXPECT_EQ(app->height(), 768);
    EXPECT_EQ(app->scaleX(), 1);
    EXPECT_EQ(app->borderAlpha(), 0);

    // Layers: content at the bottom, pop-ups above, both the root's size.
    ASSERT_EQ(app->DisplayObjectContainer::numChildren(), 2);
    // The qualified calls list the root's real children, its two layers. The root's own
    // `numChildren()` and `getChildAt()` look at what was added to the content layer instead.
    auto content = std::dynamic_pointer_cast<UIComponent>(app->DisplayObjectContainer::getChildAt(0));
    auto popups = std::dynamic_pointer_cast<UIComponent>(app->DisplayObjectContainer::getChildAt(1));
    ASSERT_TRUE(content && popups);
    EXPECT_EQ(content->width(), 1024);
    EXPECT_EQ(popups->height(), 768);

    driver->stage().setStageSize(800, 600);
    // The new stage size is checked after a frame, in the root and both layers.
    frame();
    EXPECT_EQ(app->width(), 800);
    EXPECT_EQ(content->width(), 800);
    EXPECT_EQ(popups->height(), 600);
}

TEST_F(ApplicationTest, ChildrenAddedBeforeTheStageAreInitializedAtOnceButRunAfterwards)
{
    // Built by hand so that the child arrives while the root has no stage.
    auto app = std::make_shared<Application>();
    root = app;
    auto child = std::make_shared<CountingComponent>();
    app->addChild(child);
    EXPECT_TRUE(child->initialized());
    EXPECT_EQ(app->numChildren(), 1);
    EXPECT_EQ(app->getChildAt(0), child);
    EXPECT_EQ(app->getChildIndex(child.get()), 0);
    EXPECT_EQ(child->parent(), app->DisplayObjectContainer::getChildAt(0).get()) << "it lives in the content layer";
    bool called = false;
    app->callLater([&] { called = true; });
    // The call is queued but nothing is armed to run it, so the three frames below pass without
    // effect.
    EXPECT_FALSE(app->isDrainArmed());
    frame(3);
    EXPECT_EQ(child->commits, 0);
    EXPECT_FALSE(called);

    stage().addChild(app);
    EXPECT_TRUE(app->isDrainArmed());
    frame();
    // One frame runs both the child's waiting commit and the queued call.
    EXPECT_EQ(child->commits, 1);
    EXPECT_TRUE(called);
}

TEST_F(ApplicationTest, LeavingTheStageDetachesTheTreeAndComingBackRunsWhatWaited)
{
    auto app = makeRoot();
    auto child = std::make_shared<CountingComponent>();
    app->addChild(child);
    frame();
    stage().removeChild(app.get());
    EXPECT_EQ(child->application(), nullptr);
    // Invalidated while detached: the request is kept, not lost.
    child->invalidateProperties();
    bool called = false;
    app->callLater([&] { called = true; });
    frame();
    EXPECT_FALSE(called);
    stage().addChild(app);
    frame();
    EXPECT_TRUE(called);
    // One commit from the first frame and one after the return; the frame spent off the stage adds
    // none.
    EXPECT_EQ(child->commits, 2);
}

// A deferred call may drop the last reference to the root (a shell tearing itself down): the
// queue behind it still runs on a live root, which goes once its drain is over.
TEST_F(ApplicationTest, ACallThatDropsTheLastReferenceToTheRootLeavesTheDrainRunning)
{
    auto app = makeRoot();
    const std::weak_ptr<Application> weak = app;
    // Drops the local reference, so that the first call below can release the last one the test
    // holds.
    app.reset();
    bool sawLiveRoot = false;
    root->callLater([this] {
        stage().removeChild(root.get());
        root.reset();
    });
    // Goes through the weak pointer because `root` is already null when this runs. A pending count
    // of 0 inside the last call means a running call no longer counts as pending.
    root->callLater([&] { sawLiveRoot = !weak.expired() && weak.lock()->pendingCallCount() == 0; });
    frame();
    EXPECT_TRUE(sawLiveRoot);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ApplicationTest, DensitySetterStoresTheClass)
{
    Application app;
    EXPECT_EQ(app.applicationDPI(), 160);
    // The getter returns a density class, not the number given: 150 is stored as 160, and 250 as
    // 240.
    app.setApplicationDPI(150);
    EXPECT_EQ(app.applicationDPI(), 160);
    app.setApplicationDPI(250);
    EXPECT_EQ(app.applicationDPI(), 240);
}

TEST_F(ApplicationTest, OnAMobileDeviceTheRootScalesByDensity)
{
    util::Platform::setProbeTexts("AND 4,0,8,0", "Linux 3.4", "Desktop");
    // The scale is the screen density over 160, and the root's size is the 1024 by 768 stage
    // divided by it: 240 / 160 = 1.5 and 768 / 1.5 = 512.
    const struct { double screenDPI; double scale; double width; double height; } rows[] = {
        {240, 1.5, 683, 512}, // 1024 / 1.5 = 682.67, rounded up
        {320, 2, 512, 384},
        {160, 1, 1024, 768},
    };
    for (const auto& r : rows) {
        // Must be set before the root is made, as the scale is read right after that.
        util::detail::setScreenDPIOverride(r.screenDPI);
        auto app = makeRoot();
        EXPECT_EQ(app->scaleX(), r.scale) << r.screenDPI;
        EXPECT_EQ(app->scaleY(), r.scale) << r.screenDPI;
        EXPECT_EQ(app->width(), r.width) << r.screenDPI;
        EXPECT_EQ(app->height(), r.height) << r.screenDPI;
        // Takes this row's root off the stage before the next row makes its own.
        stage().removeChild(app.get());
    }
}

TEST_F(ApplicationTest, TheRootConstructedLastConvertsCoordinates)
{
    auto first = std::make_shared<Application>();
    auto second = std::make_shared<Application>();
    EXPECT_EQ(Application::topApplication(), second.get());
    second.reset();
    // The top root does not fall back to `first`, although that one is still alive.
    EXPECT_EQ(Application::topApplication(), nullptr);
    EXPECT_EQ(manager::PopUpManager::application(), first.get()) << "the managers keep the first";
    EXPECT_EQ(manager::AnimationManager::application(), first.get());
    first.reset();
    // Destroying the root the managers hold clears their pointers, which is what lets them take
    // `third` below.
    EXPECT_EQ(manager::PopUpManager::application(), nullptr);
    EXPECT_EQ(manager::AnimationManager::application(), nullptr);
    // A new root after the first is gone is taken.
    auto third = std::make_shared<Application>();
    EXPECT_EQ(manager::PopUpManager::application(), third.get());
}
