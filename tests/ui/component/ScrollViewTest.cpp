/*
 * Drives a scroll view with simulated presses, moves, wheel turns and clock steps, and checks its
 * positions, drag events, scroll bar and stage listeners. A scroll position marks the far edge of
 * the window, so a view 400 high starts at 400, not 0. Scroller returns to that start on every
 * display pass, which is also when a changed content size reaches the limits. The fixture records
 * the events in order, so tests clear them between gestures. moveSteps() gives a drag its speed
 * through the clock, and run() then plays the throw, return or page turn that follows the release.
 */
#include "ui/UiFixture.h"

#include "ui/component/ScrollView.h"
#include "ui/component/SimpleScrollBar.h"
#include "ui/core/SkinComponent.h"
#include "ui/event/DragEvent.h"
#include "ui/helper/ScrollHelper.h"
#include "platform/display/Graphics.h"
#include "platform/events/MouseEvent.h"

#include <cmath>

using namespace pexo;
using pexo::component::ScrollView;
using pexo::event::DragEvent;
using pexo::helper::ScrollHelper;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {

// A scroll view with a fixed content size, placed the way lists and groups place themselves:
// minima from its size, positions at the start, maxima from the content.
class Scroller : public ScrollView {
public:
    double contentWidth = 0;
    double contentHeight = 0;
    // Asks for a new bar alone; invalidateDisplayList() would also put the position back to the
    // start.
    void showBar() { invalidateScrollBar(); }
    // Needs a ScrollHelper to be set: the cast throws for a helper of another class, and a null
    // helper cannot be dereferenced.
    ScrollHelper& helper() { return dynamic_cast<ScrollHelper&>(*scrollHelper()); }

protected:
    void updateDisplayList() override
    {
        ScrollView::updateDisplayList();
        setMinHorizontalScrollPosition(width());
        setMinVerticalScrollPosition(height());
        _horizontalScrollPosition = width();
        _verticalScrollPosition = height();
        setMaxHorizontalScrollPosition(contentWidth);
        setMaxVerticalScrollPosition(contentHeight);
    }
};

class ScrollViewTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
        view = std::make_shared<Scroller>();
        view->setWidth(400);
        view->setHeight(400);
        view->contentHeight = 4000;
        // Leaves one axis in play. contentWidth is 0, below the horizontal minimum of 400, so
        // tests that turn this axis on set a content width too.
        view->setHorizontalScrollEnabled(false);
        for (const QString& type : {DragEvent::DRAG_BEGIN, DragEvent::DRAG_END, DragEvent::DRAG_REFRESH,
                                    DragEvent::PAGE_BEGIN, DragEvent::PAGE_END})
            view->addEventListener(type, [this](Event& e) { events << e.type(); });
        root->addChild(view);
        frame();
    }

    // Moves the pointer in steps of (sx, sy) every `ms` milliseconds.
    void moveSteps(double x, double y, double sx, double sy, int steps, int ms)
    {
        // Each point is reckoned from the start, so the last is x + sx * steps, and a release
        // there adds no movement. The clock goes first so that samples differ in time: -10 px
        // every 10 ms is 1 px per ms upward.
        for (int i = 1; i <= steps; ++i) {
            clock.advance(ms);
            driver->move(x + sx * i, y + sy * i);
        }
    }

    // Lets the tweens run `ms` milliseconds, then one frame steps them.
    void run(int ms)
    {
        // The time passes in one leap, so a tween is seen only at the moments a test chooses.
        clock.advance(ms);
        frame();
    }

    std::shared_ptr<Scroller> view;
    QStringList events;
};

} // namespace

TEST_F(ScrollViewTest, DragPastTheTopShowsThirtyPercentAndASlowReleaseReturnsIn500Ms)
{
    driver->press(200, 100);
    driver->move(200, 205); // 105 down: 100 beyond the band, candidate 300
    // Past the start only 30 percent of the pull shows: 400 - 0.3 * 100 = 370.
    EXPECT_EQ(view->verticalScrollPosition(), 370);
    EXPECT_EQ(events, QStringList{DragEvent::DRAG_BEGIN});
    frame(2); // still for two frames at 24 fps: the drag ends
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::DRAG_END}));
    driver->release(200, 205);
    run(250);
    EXPECT_GT(view->verticalScrollPosition(), 370);
    EXPECT_LT(view->verticalScrollPosition(), 400);
    run(250);
    EXPECT_EQ(view->verticalScrollPosition(), 400);
    // Extra time shows that the return adds no event. It began at 370, above the refresh limit of
    // 340, which is 85 percent of 400.
    run(600);
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::DRAG_END}));
}

TEST_F(ScrollViewTest, DragRefreshOnlyWhenTheReturnStartsBelow85PercentOfTheHeight)
{
    struct Row { double dy; double shown; bool refresh; };
    // A pull of 209 is 204 beyond the band, and 400 - 61.2 = 338.8 shows as 339, just under the
    // limit of 340. A pull of 205 gives 400 - 60 = 340, which is on the limit and does not
    // refresh.
    for (const Row& row : {Row{209, 339, true}, Row{205, 340, false}}) {
        SCOPED_TRACE(row.shown);
        events.clear();
        driver->press(200, 100);
        driver->move(200, 100 + row.dy);
        EXPECT_EQ(view->verticalScrollPosition(), row.shown);
        frame(2);
        driver->release(200, 100 + row.dy);
        // One ms short of the full return: the refresh belongs to its end, not to the release.
        run(499);
        EXPECT_FALSE(events.contains(DragEvent::DRAG_REFRESH));
        run(1);
        EXPECT_EQ(view->verticalScrollPosition(), 400);
        EXPECT_EQ(events.contains(DragEvent::DRAG_REFRESH), row.refresh);
    }
}

TEST_F(ScrollViewTest, ThrowVelocityIsTheMeanOfPairSpeedsAndSkipsEqualTimeStamps)
{
    using P = ScrollHelper::MousePoint;
    // The pairs run at 10 / 5 = 2 and 10 / 20 = 0.5, with a mean of 1.25. Whole distance over
    // whole time would be 20 / 25 = 0.8, so the two ways of averaging cannot be confused.
    EXPECT_DOUBLE_EQ(ScrollHelper::meanVelocity({P(0, 0, 0), P(10, 0, 5), P(20, 0, 25)}).x(), 1.25);
    // A pair with equal time stamps has no speed; the others still count.
    EXPECT_DOUBLE_EQ(ScrollHelper::meanVelocity({P(0, 0, 0), P(0, 10, 0), P(0, 20, 10)}).y(), 1.0);
    // With no usable pair the result must be zero; a mean over no pairs would be 0 / 0, which is
    // NaN.
    const QPointF none = ScrollHelper::meanVelocity({P(0, 0, 7), P(50, 50, 7)});
    EXPECT_EQ(none, QPointF(0, 0));
}

TEST_F(ScrollViewTest, ThrowTimeAndDistanceFollowTheDeceleration)
{
    ScrollHelper& h = view->helper();
    struct Row { double v; double t; double d; };
    // Doubling the speed adds about 173 ms: 574.5, 747.4, 920.4. The distance has the opposite
    // sign to the speed, because a pointer moving up has a negative speed but makes the position
    // grow.
    for (const Row& row : {Row{0.1, 172.9, 4.3}, Row{0.5, 574.5, 129.3}, Row{1, 747.4, 355.0}, Row{2, 920.4, 897.4}}) {
        SCOPED_TRACE(row.v);
        EXPECT_NEAR(h.getThrowDuration(row.v), row.t, 0.05);
        EXPECT_NEAR(h.getThrowDistance(-row.v), row.d, 0.05);
        EXPECT_NEAR(h.getThrowDistance(row.v), -row.d, 0.05);
    }
    EXPECT_EQ(h.getThrowDuration(0), 0);
    EXPECT_EQ(h.getThrowDistance(0), 0);
}

TEST_F(ScrollViewTest, AFlingUpThrowsTheWindowTowardTheEndOverTheThrowTime)
{
    ScrollHelper& h = view->helper();
    driver->press(200, 390);
    moveSteps(200, 390, 0, -10, 4, 10); // 1 px/ms upward
    // Of the 40 px moved the band swallows 5, so the position is 400 + 35.
    ASSERT_EQ(view->verticalScrollPosition(), 435);
    driver->release(200, 350);
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::DRAG_END}));
    // A throw ends on a whole pixel, rounded up.
    const double target = std::ceil(435 + h.getThrowDistance(-1));
    // At 1 px per ms the throw takes 747.4 ms, so it is still under way at 700 and done at 748.
    run(700);
    EXPECT_LT(view->verticalScrollPosition(), target);
    run(48);
    EXPECT_EQ(view->verticalScrollPosition(), target);
}

TEST_F(ScrollViewTest, AThrowPastTheEndStopsAtTheMaximum)
{
    view->contentHeight = 600;
    // The new content size becomes the maximum in the display pass, so the gesture has to wait for
    // it.
    view->invalidateDisplayList();
    frame();
    driver->press(200, 390);
    moveSteps(200, 390, 0, -20, 4, 10); // 2 px/ms: far beyond 600
    // Already past the maximum when released: it comes back rather than throwing on.
    driver->release(200, 310);
    run(1000);
    EXPECT_EQ(view->verticalScrollPosition(), 600);

    view->invalidateDisplayList(); // back to the start
    frame();
    driver->press(200, 390);
    moveSteps(200, 390, 0, -10, 4, 10); // within the content: 435, thrown about 355 on
    ASSERT_EQ(view->verticalScrollPosition(), 435);
    // Unhindered, the throw would reach about 435 + 355 = 790; the maximum of 600 cuts it short.
    driver->release(200, 350);
    run(2000);
    EXPECT_EQ(view->verticalScrollPosition(), 600);
}

TEST_F(ScrollViewTest, AReleaseRightAfterTheFirstMoveOrAtTheBandSpeedThrowsNothing)
{
    driver->press(200, 100);
    // The pull is 25 beyond the band, and 30 percent of that takes the window 7.5 past the start.
    // One sample makes no pair and so no speed, which leaves only the return.
    driver->move(200, 130); // one sample only, pulled past the top
    EXPECT_LT(view->verticalScrollPosition(), 400);
    driver->release(200, 130);
    run(500);
    EXPECT_EQ(view->verticalScrollPosition(), 400);

    // 0.05 px/ms exactly: no throw, and the window stays where the drag left it.
    driver->press(200, 390);
    driver->move(200, 370);
    // The move above crosses the band; from there each step of 1 px in 20 ms is 0.05 px per ms, a
    // speed that must not throw.
    moveSteps(200, 370, 0, -1, 3, 20);
    const double held = view->verticalScrollPosition();
    driver->release(200, 367);
    run(1000);
    EXPECT_EQ(view->verticalScrollPosition(), held);
}

TEST_F(ScrollViewTest, StillnessEndsTheDragAndMovingOnBeginsItAgain)
{
    driver->press(200, 390);
    moveSteps(200, 390, 0, -10, 3, 10);
    // Two frames without a move end the drag while the button is still down, so the later release
    // has nothing to throw.
    frame(2);
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::DRAG_END}));
    const double held = view->verticalScrollPosition();
    driver->release(200, 360);
    run(2000);
    EXPECT_EQ(view->verticalScrollPosition(), held); // nothing thrown

    events.clear();
    driver->press(200, 390);
    moveSteps(200, 390, 0, -10, 2, 10);
    frame(2);
    // Moving on with the button still down begins a new drag within the same press.
    moveSteps(200, 370, 0, -10, 1, 10);
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::DRAG_END, DragEvent::DRAG_BEGIN}));
    driver->release(200, 360);
}

TEST_F(ScrollViewTest, ATapReachesTheChildAndADragDoesNot)
{
    auto child = std::make_shared<core::SkinComponent>();
    child->setWidth(200);
    child->setHeight(200);
    int clicks = 0, downs = 0;
    child->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    child->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++downs; });
    view->addChild(child);
    frame();

    driver->press(50, 50);
    // The band counts for each axis: 3 px across and 4 px down are both inside 5, so this stays a
    // tap.
    driver->move(53, 54); // within the band
    driver->release(53, 54);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(events.isEmpty());

    driver->press(50, 100);
    driver->move(50, 80);
    driver->release(50, 80);
    // The press reaches the child before a drag can be told from a tap, hence two downs.
    // mouseChildren is off while a drag lasts and must be on again after the release.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(view->mouseChildren());
    run(1000);
}

TEST_F(ScrollViewTest, DiagonalDragMovesEachAxisOnlyBeyondItsOwnBand)
{
    view->setHorizontalScrollEnabled(true);
    view->contentWidth = 4000;
    view->invalidateDisplayList();
    frame();
    driver->press(300, 300);
    // Only y leaves its band: 20 px less 5 moves it to 415, while 3 px leave x at 400.
    driver->move(297, 280); // x within its band
    EXPECT_EQ(view->horizontalScrollPosition(), 400);
    EXPECT_EQ(view->verticalScrollPosition(), 415);
    // Measured from the press, x has now gone 20 px and moves by 15 as well.
    driver->move(280, 280);
    EXPECT_EQ(view->horizontalScrollPosition(), 415);
    driver->release(280, 280);
}

TEST_F(ScrollViewTest, PageFlingsTurnOnePageOrReportTheEnds)
{
    view->setVerticalScrollEnabled(false);
    view->setHorizontalScrollEnabled(true);
    view->setWidth(300);
    view->contentWidth = 900;
    view->setPageScrollEnabled(true);
    frame();
    // Pages lie one view width apart and are named by the window's far edge: 300, 600 and 900.
    ASSERT_EQ(view->horizontalScrollPosition(), 300);

    // Drags 4 * dx in 40 ms and releases; the page turn itself needs run() afterwards. The events
    // are cleared first, so what is read later belongs to the latest fling.
    auto fling = [&](double dx) {
        events.clear();
        const double pressedAt = view->horizontalScrollPosition();
        driver->press(150, 200);
        moveSteps(150, 200, dx, 0, 4, 10);
        // Page mode: the content does not follow the finger; only the release turns a page.
        EXPECT_EQ(view->horizontalScrollPosition(), pressedAt);
        driver->release(150 + 4 * dx, 200);
    };
    fling(-10);
    EXPECT_EQ(view->horizontalScrollPosition(), 300); // the page turn starts from here
    run(250);
    EXPECT_LT(view->horizontalScrollPosition(), 600);
    run(250);
    EXPECT_EQ(view->horizontalScrollPosition(), 600);
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::DRAG_END}));

    fling(-10);
    run(500);
    EXPECT_EQ(view->horizontalScrollPosition(), 900);
    // Already on the last page: the release reports that before the drag's end, and the position
    // does not move.
    fling(-10);
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::PAGE_END, DragEvent::DRAG_END}));
    run(500);
    EXPECT_EQ(view->horizontalScrollPosition(), 900);

    view->invalidateDisplayList(); // back to page 1
    frame();
    fling(10);
    EXPECT_EQ(events, (QStringList{DragEvent::DRAG_BEGIN, DragEvent::PAGE_BEGIN, DragEvent::DRAG_END}));
    run(500);
    EXPECT_EQ(view->horizontalScrollPosition(), 300);
}

TEST_F(ScrollViewTest, APageTurnToAShortLastPageStopsAtTheMaximum)
{
    view->setVerticalScrollEnabled(false);
    view->setHorizontalScrollEnabled(true);
    view->setWidth(300);
    view->contentWidth = 750;
    view->setPageScrollEnabled(true);
    frame();
    // Set after the frame, because the display pass would put it back to 300. A full page on would
    // be 900, so the turn goes just the 150 px left to 750. As there was still something to turn
    // to, no page end is reported.
    view->setHorizontalScrollPosition(600);
    driver->press(150, 200);
    moveSteps(150, 200, -10, 0, 4, 10);
    driver->release(110, 200);
    EXPECT_TRUE(events.contains(DragEvent::DRAG_END));
    EXPECT_FALSE(events.contains(DragEvent::PAGE_END));
    run(500);
    EXPECT_EQ(view->horizontalScrollPosition(), 750);
}

TEST_F(ScrollViewTest, APressStopsAPageTurnWhereItIs)
{
    view->setVerticalScrollEnabled(false);
    view->setHorizontalScrollEnabled(true);
    view->setWidth(300);
    view->contentWidth = 900;
    view->setPageScrollEnabled(true);
    frame();
    driver->press(150, 200);
    moveSteps(150, 200, -10, 0, 4, 10);
    driver->release(110, 200);
    run(200);
    const double between = view->horizontalScrollPosition();
    ASSERT_GT(between, 300);
    ASSERT_LT(between, 600);
    // A press without a move is enough to stop the turn, and nothing completes it afterwards: the
    // view may rest between pages.
    driver->press(150, 200);
    driver->release(150, 200);
    run(1000);
    EXPECT_EQ(view->horizontalScrollPosition(), between);
}

TEST_F(ScrollViewTest, TheWheelMovesTheVerticalAxisByFivePerLineWithinTheLimits)
{
    view->setHorizontalScrollEnabled(true);
    view->contentWidth = 4000;
    view->setVerticalScrollPosition(1000);
    // Three lines of 5 px are 15, and a positive turn lowers the position: 1000 - 15 = 985. The
    // horizontal axis is on as well but does not react.
    driver->wheel(QPointF(100, 100), 3);
    EXPECT_EQ(view->verticalScrollPosition(), 985);
    EXPECT_EQ(view->horizontalScrollPosition(), 400);
    driver->wheel(QPointF(100, 100), 500);
    EXPECT_EQ(view->verticalScrollPosition(), 400);
    driver->wheel(QPointF(100, 100), -5000);
    EXPECT_EQ(view->verticalScrollPosition(), 4000);
    view->mouseScrollEnabled = false;
    // Starts from the maximum, where a wheel that still worked would bring the position down to
    // 3985.
    driver->wheel(QPointF(100, 100), 3);
    EXPECT_EQ(view->verticalScrollPosition(), 4000);
}

TEST_F(ScrollViewTest, TheBarDrawsTheThumbAndHidesIt1500MsAfterTheLastRedraw)
{
    view->contentHeight = 1600;
    view->invalidateDisplayList();
    frame();
    platform::display::Graphics& g = view->scrollBar()->asComponent()->graphics();
    view->showBar();
    frame();
    // A quarter of the content is in view, so the thumb gets a quarter of 400, less 2 at each end:
    // 96. It is 4 wide and stops 2 short of the right edge.
    EXPECT_EQ(g.fillBounds(), QRectF(394, 2, 4, 96));
    view->setVerticalScrollPosition(1600);
    frame();
    // At the maximum the top is 2 + 1200 / 1600 * 400 = 302, and the thumb ends at 398.
    EXPECT_EQ(g.fillBounds(), QRectF(394, 302, 4, 96));

    clock.advance(1000);
    view->setVerticalScrollPosition(1500); // a redraw postpones the hiding
    frame();
    // The redraw started the 1500 ms again, so the 1000 before it no longer count. The clock alone
    // then hides the thumb, with no frame needed.
    clock.advance(1499);
    EXPECT_FALSE(g.isEmpty());
    clock.advance(1);
    EXPECT_TRUE(g.isEmpty());

    // Pixels: a half-black thumb over white.
    view->showBar();
    frame();
    const QImage image = render();
    // At position 1500 the thumb spans y 277 to 373 and x 394 to 398, so this point is just beside
    // it and the next one inside.
    const quint32 under = test::rgbAt(image, 392, 320);
    const quint32 thumb = test::rgbAt(image, 396, 320);
    // Half-strength black halves each colour channel; the highest and lowest bytes are compared,
    // with 2 left for rounding.
    EXPECT_NEAR(int(thumb >> 16), int(under >> 16) / 2, 2);
    EXPECT_NEAR(int(thumb & 0xFF), int(under & 0xFF) / 2, 2);
}

TEST_F(ScrollViewTest, OnceAHorizontalThumbWasDrawnTheVerticalOneLeavesRoomForIt)
{
    view->contentHeight = 1600;
    view->contentWidth = 800;
    view->setHorizontalScrollEnabled(true);
    view->invalidateDisplayList();
    frame();
    platform::display::Graphics& g = view->scrollBar()->asComponent()->graphics();
    view->showBar();
    frame();
    view->setHorizontalScrollEnabled(false);
    frame();
    view->showBar();
    frame();
    // Six less than the 96 of a lone thumb, although the horizontal axis is off again: the room
    // stays reserved.
    EXPECT_EQ(g.fillBounds(), QRectF(394, 2, 4, 90));
}

TEST_F(ScrollViewTest, ContentNoLargerThanTheViewOrNotYetPlacedDrawsNoThumb)
{
    platform::display::Graphics& g = view->scrollBar()->asComponent()->graphics();
    view->contentHeight = 300;
    view->invalidateDisplayList();
    frame();
    view->showBar();
    frame();
    EXPECT_TRUE(g.isEmpty());

    // Not put on the stage, so no display pass places it; the bar is tied to the view and updated
    // by hand.
    auto fresh = std::make_shared<Scroller>();
    fresh->setScrollBar(std::make_shared<component::SimpleScrollBar>());
    fresh->scrollBar()->setScrollView(fresh.get());
    fresh->scrollBar()->updateScrollBar(); // maximum 0, position NaN
    EXPECT_TRUE(fresh->scrollBar()->asComponent()->graphics().isEmpty());
}

TEST_F(ScrollViewTest, AViewLeavingTheStageMidGestureDropsItsStageListeners)
{
    driver->press(200, 390);
    moveSteps(200, 390, 0, -10, 3, 10);
    // Makes sure the gesture is under way; otherwise the checks after the removal would prove
    // nothing.
    ASSERT_TRUE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    ASSERT_FALSE(view->mouseChildren());
    root->removeChild(view.get());
    EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_UP));
    EXPECT_TRUE(view->mouseChildren());
    driver->move(200, 300);
    driver->release(200, 300);
    // Leaving the stage cuts the drag off without an end event.
    EXPECT_EQ(events, QStringList{DragEvent::DRAG_BEGIN});

    // Back on the stage it scrolls again.
    root->addChild(view);
    frame();
    events.clear();
    driver->press(200, 390);
    driver->move(200, 370);
    EXPECT_EQ(events, QStringList{DragEvent::DRAG_BEGIN});
    driver->release(200, 370);
}

TEST_F(ScrollViewTest, ReplacingTheHelperMidGestureEndsIt)
{
    driver->press(200, 390);
    moveSteps(200, 390, 0, -10, 3, 10);
    // Taking the helper away has to undo what its gesture set up: the stage listeners and the
    // switched-off mouseChildren.
    view->setScrollHelper(nullptr);
    EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_TRUE(view->mouseChildren());
    frame();
    driver->press(200, 390);
    driver->move(200, 300);
    EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    driver->release(200, 300);
}

TEST_F(ScrollViewTest, DragEventCloneKeepsTypeAndFlags)
{
    // Both flags are true, so a copy that lost them would show.
    DragEvent e(DragEvent::PAGE_END, true, true);
    auto copy = e.clone();
    EXPECT_NE(dynamic_cast<DragEvent*>(copy.get()), nullptr);
    EXPECT_EQ(copy->type(), DragEvent::PAGE_END);
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
}

TEST_F(ScrollViewTest, AViewDroppedByAListenerOfItsDragEventsEndsTheGestureQuietly)
{
    // A screen may close on any of these; the view, and the helper it owns, go with it while
    // the helper is still in the middle of handling the pointer.
    struct Case {
        const char* name;
        QString dropOn;
        bool pageMode;
        double dy;
    };
    const Case cases[] = {
        {"drag begin", DragEvent::DRAG_BEGIN, false, -10},
        {"drag end after a throw", DragEvent::DRAG_END, false, -10},
        {"page end", DragEvent::PAGE_END, true, -10},
        {"page begin", DragEvent::PAGE_BEGIN, true, 10},
    };
    // The fixture's view would otherwise share the stage with the new one and its gesture.
    root->removeChild(view.get());
    for (const Case& c : cases) {
        auto doomed = std::make_shared<Scroller>();
        doomed->setWidth(400);
        doomed->setHeight(400);
        // In page mode the content is a single page, first and last at once: a fling up reports
        // the end, a fling down the beginning.
        doomed->contentHeight = c.pageMode ? 400 : 4000;
        doomed->setHorizontalScrollEnabled(false);
        doomed->setPageScrollEnabled(c.pageMode);
        // Weak references watch the view and its helper without keeping them alive.
        std::weak_ptr<Scroller> watch = doomed;
        std::weak_ptr<helper::IScrollHelper> helper = doomed->scrollHelper();
        int drops = 0;
        doomed->addEventListener(c.dropOn, [this, &doomed, &drops](Event&) {
            ++drops;
            // Needs the pointer, so it comes before the reset. The reset may free the view
            // together with this listener, so nothing may follow it here.
            root->removeChild(doomed.get());
            doomed.reset();
        });
        root->addChild(doomed);
        frame();
        // Pressed near the right edge, the pointer leaves the view as it drags: nothing under
        // it holds the view while the helper works.
        driver->press(395, 200);
        // The first step already takes the pointer to x 405, outside the 400 wide view. The
        // sideways movement scrolls nothing, since that axis is off.
        moveSteps(395, 200, 10, c.dy, 4, 10);
        driver->release(435, 200 + 4 * c.dy);
        // Gives a throw or return left behind the time to run, so that its errors would turn up in
        // uncaught.
        run(1000);
        // Exactly one: the event did occur, so the view was dropped from inside it, and it was not
        // sent again.
        EXPECT_EQ(drops, 1) << c.name;
        EXPECT_TRUE(watch.expired()) << c.name;
        EXPECT_TRUE(helper.expired()) << c.name;
        EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_MOVE)) << c.name;
        EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_UP)) << c.name;
        EXPECT_TRUE(uncaught.isEmpty()) << c.name << ": " << uncaught.join("; ").toStdString();
    }
}
