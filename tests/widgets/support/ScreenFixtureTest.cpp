/*
 * Exercises the screen fixture's own helpers against small stages: finding objects, tapping,
 * dragging, typing, stepping time and reading pixels back from a screenshot. Each test calls
 * makeRoot() first, since objects are hung on `root`, and those that place objects advance frames
 * before acting on them. Results are read from outside the helper under test, through event
 * listeners, the input's text, the monotonic clock or the saved PNG.
 */
#include "support/ScreenFixture.h"

#include "ui/component/Button.h"
#include "ui/component/TextInput.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"

#include <QFile>

using namespace screentest;
using platform::display::Sprite;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {

class ScreenFixtureTest : public ScreenFixture {
protected:
    // The name doubles as the label and as the text the click listener appends, so `clicks` shows
    // which buttons were hit and in what order.
    std::shared_ptr<pexo::component::Button> button(const QString& name, double x, double y)
    {
        auto b = std::make_shared<pexo::component::Button>();
        b->setName(name);
        b->setLabel(name);
        b->setX(x);
        b->setY(y);
        b->addEventListener(MouseEvent::CLICK, [this, name](Event&) { clicks << name; });
        root->addChild(b);
        return b;
    }
    // The rectangle is drawn at `r` inside a sprite left at its default position, so `r` is in
    // root coordinates until a caller moves the sprite. Later blocks lie above earlier children.
    std::shared_ptr<Sprite> block(quint32 rgb, const QRectF& r)
    {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(rgb);
        s->graphics().drawRect(r.x(), r.y(), r.width(), r.height());
        s->graphics().endFill();
        root->addChild(s);
        return s;
    }
    QStringList clicks;
};

} // namespace

TEST_F(ScreenFixtureTest, TapReachesTheObjectFoundByNameThroughHitTesting)
{
    makeRoot();
    button(QStringLiteral("left"), 100, 100);
    button(QStringLiteral("right"), 400, 100);
    auto covered = button(QStringLiteral("covered"), 100, 300);
    advanceFrames(2);
    // An opaque block over the third button takes its taps, as a panel over it would.
    block(0x336699, QRectF(80, 290, 200, 60));
    advanceFrames(1);

    tap(*findByName(root.get(), QStringLiteral("right")));
    tap(*findByName(root.get(), QStringLiteral("left")));
    // The tap aims at the button, but the block spans x 80 to 280 and y 290 to 350 above it and
    // has no listener, so no name is added.
    tap(*covered);
    EXPECT_EQ(clicks, QStringList({"right", "left"}));
    // The search goes by type, so the covered button still counts.
    EXPECT_EQ(findAll<pexo::component::Button>(root.get()).size(), 3u);
    EXPECT_EQ(findByName(root.get(), QStringLiteral("nobody")), nullptr);
}

TEST_F(ScreenFixtureTest, DragMovesFromTheCentreWithClockTimeBetweenMoves)
{
    makeRoot();
    auto pad = block(0xEEEEEE, QRectF(0, 0, 200, 100));
    pad->setX(100);
    pad->setY(100);
    // Both lists grow in the same listener, so an index means the same event in each; checking
    // `phases` first guarantees that seen[2] exists.
    QList<QPointF> seen;
    QStringList phases;
    for (const QString& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
        pad->addEventListener(type, platform::events::EventDispatcher::typed<MouseEvent>([&, type](MouseEvent& e) {
            phases << type;
            seen << QPointF(e.stageX, e.stageY);
        }));
    advanceFrames(1);
    // Read after the frame advance so that only the drag is timed. A 24 fps frame lasts 41.67 ms,
    // taken as 41 to keep the lower bound below the true figure.
    const qint64 before = platform::core::Clock::monotonic();
    drag(*pad, 60, 0, 3);
    ASSERT_EQ(phases, QStringList({"mouseDown", "mouseMove", "mouseMove", "mouseMove", "mouseUp"}));
    // The pad covers 100 to 300 by 100 to 200, so its centre is (200, 150). Sixty pixels in three
    // moves is 20 each: index 0 is the press and index 2 the second move, at 200 + 40.
    EXPECT_EQ(seen.first(), QPointF(200, 150));
    EXPECT_EQ(seen[2], QPointF(240, 150));
    EXPECT_EQ(seen.last(), QPointF(260, 150));
    // Three frames of a 24 fps stage lie between the press and the release.
    EXPECT_GE(platform::core::Clock::monotonic() - before, 3 * 41);
}

TEST_F(ScreenFixtureTest, TypeFocusesTheEntryAndTypesIntoIt)
{
    makeRoot();
    auto input = std::make_shared<pexo::component::TextInput>();
    input->setWidth(200);
    input->setX(50);
    input->setY(50);
    root->addChild(input);
    advanceFrames(2);
    type(*findFirst<pexo::component::TextInput>(root.get()), QStringLiteral("12ab"));
    EXPECT_EQ(input->text(), QStringLiteral("12ab"));
}

TEST_F(ScreenFixtureTest, StepUntilRunsTheClockOnlyAsFarAsNeededAndIsBounded)
{
    makeRoot();
    bool due = false;
    platform::core::Scheduler::instance().callLater(250, [&] { due = true; });
    const qint64 start = platform::core::Clock::monotonic();
    ASSERT_TRUE(stepUntil([&] { return due; }));
    const qint64 took = platform::core::Clock::monotonic() - start;
    EXPECT_GE(took, 250);
    // Time advances in frames, so the wait may overshoot by less than one frame, 41.67 ms rounded
    // up to 42.
    EXPECT_LT(took, 250 + 42);

    const qint64 again = platform::core::Clock::monotonic();
    // A condition that never holds must end at the 500 ms limit and report false.
    EXPECT_FALSE(stepUntil([] { return false; }, 500));
    EXPECT_GE(platform::core::Clock::monotonic() - again, 500);
    EXPECT_LT(platform::core::Clock::monotonic() - again, 500 + 42);
}

TEST_F(ScreenFixtureTest, ScreenshotIsWrittenAsPngOfWhatTheStageShows)
{
    makeRoot();
    block(0xFF0000, QRectF(10, 10, 40, 30));
    block(0x0000FF, QRectF(50, 10, 40, 30));
    advanceFrames(1);
    // Clears any picture left by an earlier run, so the existence check proves that this run wrote
    // it.
    QFile::remove(screenshotPath());
    const QImage shot = screenshot();
    ASSERT_TRUE(QFile::exists(screenshotPath())) << qPrintable(screenshotPath());
    EXPECT_TRUE(screenshotPath().endsWith(QStringLiteral("/ScreenFixtureTest_ScreenshotIsWrittenAsPngOfWhatTheStageShows.png")));
    const QImage back(screenshotPath());
    // Fatal on mismatch, because the pixel checks below assume the full stage size.
    ASSERT_EQ(back.size(), QSize(1024, 768));
    EXPECT_EQ(differingPixels(shot, back, back.rect()), 0);
    EXPECT_TRUE(isPlain(back, QRect(10, 10, 40, 30), 0xFF0000));
    EXPECT_TRUE(isPlain(back, QRect(50, 10, 40, 30), 0x0000FF));
    // Half of 255 is 127.5, which comes out as 0x80 in both red and blue.
    EXPECT_EQ(averageColour(back, QRect(30, 10, 40, 30)), 0x800080u);  // 20 red and 20 blue columns
    EXPECT_EQ(averageColour(back, QRect(10, 10, 40, 30)), 0xFF0000u);
    EXPECT_EQ(distinctColours(back, QRect(10, 10, 80, 30)), 2);
    EXPECT_EQ(distinctColours(back, QRect(10, 10, 81, 30)), 3);  // the background begins at x 90
    // The area is larger than the red block, so blue and background pixels must be left out of the
    // 1200.
    EXPECT_EQ(countColour(back, QRect(0, 0, 120, 60), 0xFF0000), 40 * 30);
}
