/*
 * Drives a view navigator through pushes and pops of view classes and checks the current view, the
 * class history, the slides and the change events. SetUp puts a 1000 by 600 navigator on a root
 * and counts every CHANGE it sends in `changes`, which the tests compare before and after a step.
 * With animation off, a push switches views before it returns. With it on, the old view stays
 * current until the clock has been advanced and a frame run, so those tests move on through
 * `stepAfter`.
 */
#include "ui/UiFixture.h"

#include "ui/animation/Animation.h"
#include "ui/component/ViewNavigator.h"
#include "ui/event/UIEvent.h"
#include "ui/util/NameUtil.h"

using namespace pexo;
using pexo::component::Direction;
using pexo::component::ViewClass;
using pexo::component::ViewNavigator;
using pexo::core::UIComponent;
using platform::events::Event;

namespace {

struct ViewA : UIComponent {};
struct ViewB : UIComponent {};
struct ViewC : UIComponent {};
struct ViewD : UIComponent {};
// Derives from ViewA so that tests can tell an exact class match from an is-a match.
struct SpecialA : ViewA {};

// The navigator's protected state, for the tests' eyes only.
class Navigator : public ViewNavigator {
public:
    bool inTransition() const { return animationning; }
    const std::shared_ptr<UIComponent>& comingView() const { return animationView; }
};

class ViewNavigatorTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
        nav = std::make_shared<Navigator>();
        // The slide tests depend on these numbers: a horizontal slide starts 1000 away, a vertical
        // one 600.
        nav->setWidth(1000);
        nav->setHeight(600);
        root->addChild(nav);
        // Added before any push, so the first view shown is counted too.
        nav->addEventListener(event::UIEvent::CHANGE, [this](Event&) { ++changes; });
        frame();
    }
    // Oldest class first, repeats included.
    QStringList history() const
    {
        QStringList names;
        for (const ViewClass& c : nav->viewHistory())
            names << c.name();
        return names;
    }
    // The clock has to move before the frame runs, because the frame places the sliding views by
    // the time it finds.
    void stepAfter(qint64 ms)
    {
        clock.advance(ms);
        frame();
    }
    std::shared_ptr<Navigator> nav;
    int changes = 0;
};

} // namespace

// The rows share one navigator and run in order, each starting from the history the row before it
// left. Inserting or moving a row changes what the later ones must expect.
TEST_F(ViewNavigatorTest, HistoryTable)
{
    struct Step {
        const char* what;
        std::function<std::shared_ptr<UIComponent>()> run;
        const char* shown; // class of the current view afterwards
        QStringList history;
        // True only for the pop with one class left, which returns null and keeps that view
        // current.
        bool returnsNull;
    };
    std::shared_ptr<ViewA> firstA;
    // `unique` drops the earlier entry of the class before appending it: from A, B a plain push of
    // A gives A, B, A, while a unique push gives B, A.
    const Step steps[] = {
        {"push A", [&] { return nav->pushView(ViewClass::of<ViewA>()); }, "ViewA", {"ViewA"}, false},
        {"push A again: nothing changes", [&] { return nav->pushView(ViewClass::of<ViewA>()); }, "ViewA", {"ViewA"}, false},
        {"push B", [&] { return nav->pushView(ViewClass::of<ViewB>()); }, "ViewB", {"ViewA", "ViewB"}, false},
        {"push A without unique", [&] { return nav->pushView(ViewClass::of<ViewA>()); }, "ViewA", {"ViewA", "ViewB", "ViewA"}, false},
        {"pop to B", [&] { return nav->popView(); }, "ViewB", {"ViewA", "ViewB"}, false},
        {"push A unique", [&] { return nav->pushView(ViewClass::of<ViewA>(), Direction::RIGHT, true); }, "ViewA", {"ViewB", "ViewA"}, false},
        {"pop to B", [&] { return nav->popView(); }, "ViewB", {"ViewB"}, false},
        {"pop with one class left", [&] { return nav->popView(); }, "ViewB", {"ViewB"}, true},
        {"push C", [&] { return nav->pushView(ViewClass::of<ViewC>()); }, "ViewC", {"ViewB", "ViewC"}, false},
        {"push D", [&] { return nav->pushView(ViewClass::of<ViewD>()); }, "ViewD", {"ViewB", "ViewC", "ViewD"}, false},
        {"push A", [&] { return nav->pushView(ViewClass::of<ViewA>()); }, "ViewA", {"ViewB", "ViewC", "ViewD", "ViewA"}, false},
        {"pop to a class not in the history acts as pop()", [&] { return nav->popView(ViewClass::of<SpecialA>()); }, "ViewD",
         {"ViewB", "ViewC", "ViewD"}, false},
        {"pop to B cuts above it", [&] { return nav->popView(ViewClass::of<ViewB>()); }, "ViewB", {"ViewB"}, false},
    };
    for (const Step& s : steps) {
        const auto result = s.run();
        EXPECT_EQ(result == nullptr, s.returnsNull) << s.what;
        // An assertion that stops the test, since the next line dereferences the view.
        ASSERT_TRUE(nav->currentView()) << s.what;
        EXPECT_EQ(util::NameUtil::getUnqualifiedClassName(*nav->currentView()), QString(s.shown)) << s.what;
        EXPECT_EQ(history(), s.history) << s.what;
        if (result)
            EXPECT_EQ(result, nav->currentView()) << s.what;
    }
    // A, B, C and D were pushed, some repeatedly, and popping removes no child. SpecialA was only
    // named in a pop, which creates no view.
    EXPECT_EQ(nav->numChildren(), 4) << "one view per class, kept";
}

TEST_F(ViewNavigatorTest, OneViewPerClassShownAtOnceWithUiChange)
{
    // Turned on before the first push to show that, with no view to slide out, the switch is still
    // immediate.
    nav->animationEnabled = true;
    auto a = nav->pushView<ViewA>();
    EXPECT_EQ(nav->currentView(), a) << "the first push never slides";
    EXPECT_EQ(changes, 1);
    // Size and initialization are checked with no frame run since the push, so they must be done
    // inside it.
    EXPECT_EQ(a->width(), 1000);
    EXPECT_EQ(a->height(), 600);
    EXPECT_TRUE(a->initialized());

    nav->animationEnabled = false;
    auto b = nav->pushView<ViewB>();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(nav->pushView<ViewA>(), a) << "the same object again";
    EXPECT_EQ(nav->pushView<ViewA>(), a);
    // Three events: A, B and the return to A. The second push of A in a row adds none.
    EXPECT_EQ(changes, 3) << "pushing the current view sends nothing";

    nav->setWidth(800);
    frame();
    // B is hidden at this point, as A is current, so hidden views are resized as well.
    EXPECT_EQ(b->width(), 800) << "every view takes the navigator's size";
}

TEST_F(ViewNavigatorTest, AViewOfADerivedClassCountsAsTheRequestedClass)
{
    auto special = nav->pushView<SpecialA>();
    nav->pushView<ViewB>();
    // The SpecialA view already there satisfies the request for ViewA, so no third child is made.
    EXPECT_EQ(std::static_pointer_cast<UIComponent>(nav->pushView<ViewA>()), std::static_pointer_cast<UIComponent>(special));
    EXPECT_EQ(nav->numChildren(), 2);
}

// Both views move by the same distance, so the leaving offset at half time is the coming view's
// half position minus its start: 500 - 1000 = -500 for RIGHT, -300 + 600 = 300 for TOP. An unknown
// direction slides like RIGHT.
TEST_F(ViewNavigatorTest, SlidesPerDirection)
{
    const struct {
        QString direction;
        double startX, startY;   // the view coming in
        double halfX, halfY;     // the coming view after half the time, linear
        double leaveX, leaveY;   // the leaving view after half the time
    } rows[] = {
        {Direction::RIGHT, 1000, 0, 500, 0, -500, 0},
        {Direction::LEFT, -1000, 0, -500, 0, 500, 0},
        {Direction::TOP, 0, -600, 0, -300, 0, 300},
        {Direction::BOTTOM, 0, 600, 0, 300, 0, -300},
        {QStringLiteral("sideways"), 1000, 0, 500, 0, -500, 0},
    };
    auto a = nav->pushView<ViewA>();
    nav->animationEnabled = true;
    // Alternates the two classes so that no row pushes the current one, which would start no
    // slide.
    bool toB = true;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.direction.toStdString());
        const std::shared_ptr<UIComponent> leaving = nav->currentView();
        const int before = changes;
        const auto coming = toB ? nav->pushView(ViewClass::of<ViewB>(), r.direction)
                                : nav->pushView(ViewClass::of<ViewA>(), r.direction);
        toB = !toB;
        EXPECT_TRUE(nav->inTransition());
        EXPECT_EQ(coming->x(), r.startX);
        EXPECT_EQ(coming->y(), r.startY);
        EXPECT_TRUE(coming->visible());
        EXPECT_EQ(nav->currentView(), leaving) << "still the current view while it slides out";
        // Half of the 300 ms that a slide takes when the duration is left alone.
        stepAfter(150);
        EXPECT_EQ(coming->x(), r.halfX);
        EXPECT_EQ(coming->y(), r.halfY);
        EXPECT_EQ(leaving->x(), r.leaveX);
        EXPECT_EQ(leaving->y(), r.leaveY);
        // The event belongs to the end of the slide, when the current view changes, not to its
        // start.
        EXPECT_EQ(changes, before);
        stepAfter(150);
        EXPECT_FALSE(nav->inTransition());
        EXPECT_EQ(nav->currentView(), coming);
        EXPECT_EQ(coming->x(), 0);
        EXPECT_EQ(coming->y(), 0);
        EXPECT_FALSE(leaving->visible());
        EXPECT_EQ(changes, before + 1);
    }
}

TEST_F(ViewNavigatorTest, PushDuringATransition)
{
    auto a = nav->pushView<ViewA>();
    nav->animationEnabled = true;
    auto b = nav->pushView<ViewB>();
    stepAfter(100);
    // Asking again for the class that is sliding in returns the same view and leaves its slide
    // running.
    EXPECT_EQ(nav->pushView<ViewB>(), b) << "the view already coming in";
    EXPECT_TRUE(nav->inTransition());
    EXPECT_EQ(nav->comingView(), b);

    const int before = changes;
    auto c = nav->pushView<ViewC>(); // finishes the running one first
    // This one event is for B, whose slide was cut short at 100 of 300 ms. C sends its own when it
    // arrives.
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(b->x(), 0) << "the interrupted view lands at the origin";
    EXPECT_TRUE(nav->inTransition());
    EXPECT_EQ(nav->comingView(), c);
    EXPECT_EQ(c->x(), 1000);
    stepAfter(300);
    EXPECT_EQ(nav->currentView(), c);
    EXPECT_EQ(b->x(), -1000) << "the leaving view may stay where its slide left it";
    EXPECT_FALSE(b->visible());
}

TEST_F(ViewNavigatorTest, AnimationsTakeTheSettingsOnceWhenFirstMade)
{
    nav->animationDuration = 1000;
    // The first call creates the leaving animation with 1000 ms, and the later change to 50 does
    // not reach it. The coming animation is first made after that change and so gets 50. A
    // duration must therefore be set before the first slide.
    auto& leaving = nav->currentViewAnimation();
    nav->animationDuration = 50;
    EXPECT_EQ(leaving->duration(), 1000);
    EXPECT_EQ(nav->newViewAnimation()->duration(), 50);
}

// --- mended faults

TEST_F(ViewNavigatorTest, ZeroDurationTransitionStillEndsAndReportsTheSwitch)
{
    // Set ahead of the pushes, because an animation keeps the duration it was made with.
    nav->animationDuration = 0;
    nav->animationEnabled = true;
    nav->pushView<ViewA>();
    auto b = nav->pushView<ViewB>();
    // Even with no duration the slide does not end inside pushView; it takes a frame.
    EXPECT_TRUE(nav->inTransition());
    stepAfter(16);
    EXPECT_FALSE(nav->inTransition());
    EXPECT_EQ(nav->currentView(), b);
    EXPECT_EQ(changes, 2);
}

// Covers both an empty navigator and one at rest: neither gets a view or an extra event.
TEST_F(ViewNavigatorTest, EndingWithoutATransitionDoesNothing)
{
    nav->endViewAnimation();
    EXPECT_EQ(nav->currentView(), nullptr);
    EXPECT_EQ(changes, 0);
    nav->pushView<ViewA>();
    nav->endViewAnimation();
    EXPECT_EQ(changes, 1);
}

TEST_F(ViewNavigatorTest, AListenerOfTheSwitchMayNavigateAgain)
{
    nav->pushView<ViewA>();
    nav->animationEnabled = true;
    bool once = false;
    nav->addEventListener(event::UIEvent::CHANGE, [&](Event&) {
        if (nav->currentView() && dynamic_cast<ViewB*>(nav->currentView().get()) && !once) {
            // Set before the nested push, which can send CHANGE again and re-enter this listener.
            once = true;
            nav->pushView<ViewC>();
        }
    });
    nav->pushView<ViewB>();
    nav->pushView<ViewD>(); // ends B's slide; B's "ui_change" starts a slide to C
    EXPECT_TRUE(once);
    stepAfter(300);
    // Either view may win. What is fixed is that the nested pushes settle and no transition stays
    // open.
    EXPECT_TRUE(dynamic_cast<ViewC*>(nav->currentView().get()) || dynamic_cast<ViewD*>(nav->currentView().get()));
    EXPECT_FALSE(nav->inTransition());
    EXPECT_TRUE(uncaught.isEmpty());
}
