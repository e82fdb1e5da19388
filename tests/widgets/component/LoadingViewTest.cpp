// The busy mask: one shared instance, its labels, the turning ring and the touches it holds back.
#include "widgets/component/WidgetShots.h"

#include "component/AlertForWarn.h"
#include "component/LoadingView.h"
#include "ui/component/Label.h"
#include "platform/events/MouseEvent.h"

#include <QtMath>

using orvalen::component::LoadingView;
using pexo::component::Label;
using screentest::averageColour;
using widgettest::near;

namespace {

// Drives the shared LoadingView through open, value and text changes and close, then judges it by
// its labels, its place in the display tree, rendered pixels and the clicks that get through.
// SetUp puts a full-size component beneath that counts clicks in clicksUnder, so a touch held back
// shows as an unchanged count. Frames are run between a change and the reading of labels or
// pixels, and a direct render is preceded by a redraw. The rules for spoke geometry, fading and
// percentage text are also checked by numbers alone.
class LoadingViewTest : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        makeRoot();
        // A screen beneath: light, with a button covering it that counts the touches it gets.
        root->setBackgroundColor(0xE9ECEF);
        root->setBackgroundAlpha(1);
        under = std::make_shared<pexo::core::UIComponent>();
        under->setWidth(1024);
        under->setHeight(768);
        under->graphics().beginFill(0xE9ECEF, 1);
        under->graphics().drawRect(0, 0, 1024, 768);
        under->graphics().endFill();
        under->addEventListener(platform::events::MouseEvent::CLICK, [this](platform::events::Event&) { ++clicksUnder; });
        root->addChild(under);
        advanceFrames(2);
    }
    void TearDown() override
    {
        // getInstance would otherwise hand the next test the same mask with its old text and
        // value, and the first test expects -1 and no text.
        LoadingView::resetForTests();
        WidgetFixture::TearDown();
    }

    // The two labels, the percentage first (it is made first).
    static std::pair<std::shared_ptr<Label>, std::shared_ptr<Label>> labelsOf(const LoadingView& v)
    {
        std::vector<std::shared_ptr<Label>> found;
        for (int i = 0; i < v.numChildren(); ++i)
            if (auto l = std::dynamic_pointer_cast<Label>(v.getChildAt(i)))
                found.push_back(l);
        // EXPECT_EQ only records a failure and carries on; with fewer than two labels, at() below
        // then throws instead of reading past the end.
        EXPECT_EQ(found.size(), 2u);
        return {found.at(0), found.at(1)};
    }

    // How many pop-up holders show the mask.
    int masksOnScreen() const
    {
        // Counts LoadingView objects in the whole display tree, so an open that added a duplicate
        // would give 2.
        int n = 0;
        // Held in a std::function so that the lambda can call itself by name to go deeper.
        std::function<void(const platform::display::DisplayObjectContainer&)> walk =
            [&](const platform::display::DisplayObjectContainer& c) {
                // The class-qualified calls skip virtual dispatch, so the walk reads the base
                // container's child list even where a subclass overrides these methods.
                for (int i = 0; i < c.DisplayObjectContainer::numChildren(); ++i) {
                    auto child = c.DisplayObjectContainer::getChildAt(i);
                    if (std::dynamic_pointer_cast<LoadingView>(child))
                        ++n;
                    else if (auto cc = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child))
                        walk(*cc);
                }
            };
        walk(driver->stage());
        return n;
    }

    // The brightness of the middle of a spoke at `degrees` (from straight up, clockwise).
    static int spokeLight(const QImage& image, const LoadingView& v, double degrees)
    {
        // A spoke runs from radiusIn to radiusOut, so the mean radius falls on its middle, away
        // from both ends.
        const double a = qDegreesToRadians(degrees), r = (LoadingView::radiusIn + LoadingView::radiusOut) / 2;
        // The ring's centre is at 100, 100 in the mask. At 90 degrees the sine is 1 and the cosine
        // 0, so the point lies r to the right of it; y subtracts the cosine because screen y grows
        // downwards.
        const int x = int(std::lround(v.x() + 100 + std::sin(a) * r));
        const int y = int(std::lround(v.y() + 100 - std::cos(a) * r));
        return qGray(image.pixel(x, y));
    }

    std::shared_ptr<pexo::core::UIComponent> under;
    int clicksUnder = 0;
};

} // namespace

TEST_F(LoadingViewTest, OneMaskForTheWholeRunAt200By200)
{
    auto a = LoadingView::getInstance();
    EXPECT_EQ(LoadingView::getInstance(), a);
    EXPECT_EQ(a->width(), 200);
    EXPECT_EQ(a->height(), 200);
    EXPECT_EQ(a->value(), -1);
    EXPECT_FALSE(a->text());
    EXPECT_FALSE(a->isOpen());
}

TEST_F(LoadingViewTest, PercentageFollowsTheValue)
{
    struct Row { double value; const char* shown; };
    // Negative, NaN and infinite values show nothing, while 0 does show; 12.5 keeps its fraction
    // and 100 gains none.
    const Row rows[] = {
        {-1, ""}, {0, "0%"}, {42, "42%"}, {100, "100%"}, {12.5, "12.5%"}, {-0.5, ""},
        {qQNaN(), ""}, {qInf(), ""},
    };
    auto v = LoadingView::getInstance();
    v->open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // The rule is checked on its own and then through the label. One open mask serves the
        // whole table, so text left from the row before would be noticed, as when -0.5 follows
        // 12.5.
        EXPECT_EQ(LoadingView::percentText(row.value), QString::fromUtf8(row.shown));
        v->setValue(row.value);
        advanceFrames(2);
        EXPECT_EQ(labelsOf(*v).first->text(), QString::fromUtf8(row.shown));
    }
}

TEST_F(LoadingViewTest, LabelsCoverTheSquareAndTheBottomBandInWhite)
{
    auto v = LoadingView::getInstance();
    v->setText(QStringLiteral("Assets Downloading"));
    v->setValue(42);
    v->open();
    advanceFrames(2);
    const auto [percent, text] = labelsOf(*v);
    EXPECT_EQ(QRectF(percent->x(), percent->y(), percent->width(), percent->height()), QRectF(0, 0, 200, 200));
    // The text band is the bottom 50 of the 200 pixels and overlaps the percentage label, which
    // fills the whole square.
    EXPECT_EQ(QRectF(text->x(), text->y(), text->width(), text->height()), QRectF(0, 150, 200, 50));
    EXPECT_EQ(percent->color(), 0xFFFFFFu);
    EXPECT_EQ(text->color(), 0xFFFFFFu);
    EXPECT_EQ(text->text(), QStringLiteral("Assets Downloading"));
    // Centred over the application.
    EXPECT_EQ(v->x(), (1024 - 200) / 2);
    EXPECT_EQ(v->y(), (768 - 200) / 2);
}

TEST_F(LoadingViewTest, OpeningAgainKeepsOneMaskAndItsLabels)
{
    auto v = LoadingView::getInstance();
    v->setText(QStringLiteral("Assets Checking"));
    v->open();
    advanceFrames(2);
    // Text and value change while the mask is already open; the second open must neither add a
    // mask nor bring back the old labels.
    v->setText(QStringLiteral("Assets Downloading"));
    v->setValue(42);
    v->open();
    advanceFrames(2);
    EXPECT_EQ(masksOnScreen(), 1);
    EXPECT_EQ(labelsOf(*v).second->text(), QStringLiteral("Assets Downloading"));
    EXPECT_EQ(labelsOf(*v).first->text(), QStringLiteral("42%"));
    // The next progress without a value clears the percentage.
    v->setValue(-1);
    v->open();
    advanceFrames(2);
    EXPECT_EQ(labelsOf(*v).first->text(), QString());
    // One close removes it, whatever number of opens came before.
    v->close();
    advanceFrames(1);
    EXPECT_EQ(masksOnScreen(), 0);
    EXPECT_FALSE(v->isOpen());
}

TEST_F(LoadingViewTest, ClosingWithoutOpeningLeavesTheScreenAsItWas)
{
    // Taken before close, as the reference; the frames and the redraw afterwards give a stray
    // change time to appear.
    const QImage before = shot(QRect(0, 0, 1024, 768), QStringLiteral("before"));
    LoadingView::getInstance()->close();
    advanceFrames(2);
    driver->redrawNow();
    const QImage after = driver->render(0xFFFFFFFF);
    EXPECT_EQ(screentest::differingPixels(before, after, before.rect()), 0);
}

TEST_F(LoadingViewTest, WhileOpenNoTouchReachesTheScreenBeneath)
{
    // Proves that the component beneath does receive clicks at this point; without it, an
    // unchanged count later would prove nothing.
    tapAt(QPointF(50, 50));
    EXPECT_EQ(clicksUnder, 1);
    auto v = LoadingView::getInstance();
    v->open();
    advanceFrames(2);
    // On the invisible backdrop, far from the mask, and on the mask itself.
    for (const QPointF p : {QPointF(50, 50), QPointF(1000, 740), QPointF(512, 384)})
        tapAt(p);
    // Still 1 after three more taps, the last of them at the centre of the square, which spans 412
    // to 612 by 284 to 484.
    EXPECT_EQ(clicksUnder, 1);
    // The backdrop is invisible: the screen keeps its colour outside the square.
    driver->redrawNow();
    const QImage image = driver->render(0xFFFFFFFF);
    EXPECT_EQ(pexo::test::rgbAt(image, 50, 50), 0xE9ECEFu);
    v->close();
    advanceFrames(1);
    // The same point works again after close, so the backdrop must go together with the mask.
    tapAt(QPointF(50, 50));
    EXPECT_EQ(clicksUnder, 2);
}

TEST_F(LoadingViewTest, SpokesStandEvery30DegreesAndFadeFromTheLeadingOne)
{
    struct Row { int index; double start; double angle; double alpha; };
    // Spoke n stands at start - 30n degrees, modulo 360: spoke 3 from 90 is at 0, spoke 5 from 0
    // is at 210. Its alpha is 0.8 to the power n with a floor of 0.3: spoke 5 has 0.32768, while
    // spoke 6 would come to about 0.262 and gets 0.3.
    const Row rows[] = {
        {0, 0, 0, 1.0}, {1, 0, 330, 0.8}, {2, 0, 300, 0.64}, {5, 0, 210, 0.32768}, {6, 0, 180, 0.3},
        {11, 0, 30, 0.3}, {0, 90, 90, 1.0}, {3, 90, 0, 0.512},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "spoke " << row.index << " from " << row.start);
        EXPECT_NEAR(LoadingView::spokeAlpha(row.index), row.alpha, 1e-9);
        const auto c = LoadingView::spokeCorners(row.index, row.start);
        const double a = qDegreesToRadians(row.angle);
        const QPointF dir(std::sin(a), -std::cos(a));
        // Corners 0 and 3 form the inner edge, 1 and 2 the outer one. Their midpoints lie on the
        // spoke's axis, 25 and 50 from the centre, so the order of the corners matters here.
        const QPointF mid = (c[0] + c[3]) / 2, outer = (c[1] + c[2]) / 2;
        EXPECT_NEAR(mid.x(), 100 + dir.x() * 25, 1e-9);
        EXPECT_NEAR(mid.y(), 100 + dir.y() * 25, 1e-9);
        EXPECT_NEAR(outer.x(), 100 + dir.x() * 50, 1e-9);
        EXPECT_NEAR(outer.y(), 100 + dir.y() * 50, 1e-9);
        EXPECT_NEAR(QLineF(c[0], c[3]).length(), 6, 1e-9);
    }
}

TEST_F(LoadingViewTest, TheRingTurns30DegreesEverySecondFrame)
{
    auto v = LoadingView::getInstance();
    v->open();
    advanceFrames(2);
    // Read rather than assumed, since the frames already run may have turned the ring.
    const double start = v->startAngle();
    driver->redrawNow();
    QImage image = driver->render(0xFFFFFFFF);
    // The leading spoke is the brightest, the one behind it dimmer, the far side dimmest.
    const int lead = spokeLight(image, *v, start), next = spokeLight(image, *v, start - 30 + 360),
              far = spokeLight(image, *v, start + 180);
    EXPECT_GT(lead, next);
    EXPECT_GT(next, far);
    EXPECT_GT(lead, 230);
    // Two frames in a row hold exactly one turn, whichever of the two it falls on.
    advanceFrames(1);
    advanceFrames(1);
    // The angle wraps at 360: from 330 the next one is 0.
    EXPECT_EQ(v->startAngle(), std::fmod(start + 30, 360.0));
    driver->redrawNow();
    image = driver->render(0xFFFFFFFF);
    EXPECT_GT(spokeLight(image, *v, start + 30), 230);
    // The place the leading spoke has left now holds the spoke behind it, at alpha 0.8.
    EXPECT_LT(spokeLight(image, *v, start), spokeLight(image, *v, start + 30));
    // 24 frames make 12 turns of 30 degrees, a full circle, so the angle comes back to start + 30.
    advanceFrames(24);
    EXPECT_EQ(v->startAngle(), std::fmod(start + 30 + 12 * 30, 360.0));
}

TEST_F(LoadingViewTest, ScreenshotWithValueAndText)
{
    auto v = LoadingView::getInstance();
    v->setText(QStringLiteral("Assets Downloading"));
    v->setValue(42);
    v->open();
    advanceFrames(3);
    // Sample points are stage coordinates, not offsets into this 400 by 400 rectangle: with the
    // mask at x 412, x + 8 is already 420.
    const QImage image = shot(QRect(312, 184, 400, 400));
    // Dark square, white percentage in the middle, the screen untouched around it.
    EXPECT_TRUE(near(averageColour(image, QRect(int(v->x()) + 8, int(v->y()) + 160, 10, 30)), 0x2F2F30, 14));
    // The sampled area stays within the ring's inner radius of 25 (its corners are about 23 from
    // the centre), so white found here comes from the percentage and not from a spoke.
    EXPECT_GT(screentest::countColour(image, QRect(int(v->x()) + 80, int(v->y()) + 88, 40, 24), 0xFFFFFF, 40), 20);
    EXPECT_GT(screentest::countColour(image, QRect(int(v->x()) + 10, int(v->y()) + 160, 180, 30), 0xFFFFFF, 40), 20);
    EXPECT_EQ(pexo::test::rgbAt(image, 300, 300), 0xE9ECEFu);
}

TEST_F(LoadingViewTest, ScreenshotWithoutValue)
{
    auto v = LoadingView::getInstance();
    v->setText(QStringLiteral("Assets Checking"));
    v->setValue(-1);
    v->open();
    advanceFrames(3);
    const QImage image = shot(QRect(312, 184, 400, 400));
    // No percentage: the middle of the ring is the plain dark square.
    EXPECT_EQ(screentest::countColour(image, QRect(int(v->x()) + 85, int(v->y()) + 85, 30, 30), 0xFFFFFF, 60), 0);
    // The ring ends about 150 below the mask's top, so white at 160 and lower belongs to the text.
    EXPECT_GT(screentest::countColour(image, QRect(int(v->x()) + 10, int(v->y()) + 160, 180, 30), 0xFFFFFF, 40), 20);
}

TEST_F(LoadingViewTest, OpeningAgainBringsTheMaskAboveAnAlertShownMeanwhile)
{
    auto v = LoadingView::getInstance();
    v->open();
    advanceFrames(2);
    int closes = 0;
    auto alert = orvalen::component::AlertForWarn::show(QStringLiteral("网络较慢"), QString(), 4, nullptr,
                                                        [&](platform::events::Event&) { ++closes; });
    advanceFrames(3);
    // Once the mask rises above the card, a tap on the card's OK (clear of the square) reaches nothing.
    v->open();
    advanceFrames(2);
    EXPECT_EQ(masksOnScreen(), 1);
    const QPointF okPoint(alert->x() + alert->width() - 40, alert->y() + alert->height() - 30);
    tapAt(okPoint);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(alert->isPopUp());
    // The mask is drawn over the card.
    driver->redrawNow();
    const QImage image = driver->render(0xFFFFFFFF);
    // The point is 10 inside the square's left edge while the ring starts near 50, so a dark grey
    // here is the square itself and not a gap between spokes.
    EXPECT_LT(qGray(image.pixel(int(v->x()) + 10, int(v->y()) + 100)), 80);
    v->close();
    advanceFrames(1);
    // The same point closes the alert once the mask is gone, which proves that the earlier tap was
    // aimed at the button and was held back.
    tapAt(okPoint);
    EXPECT_EQ(closes, 1);
}
