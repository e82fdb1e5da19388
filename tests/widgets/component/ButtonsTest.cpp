// The application's buttons: the icon-only button, the picture buttons (plain, dark, two-state)
// and the choice cell of the cooking-method dialog.
#include "widgets/component/WidgetShots.h"

#include "component/ButtonGroupButtonForNoteView.h"
#include "component/ButtonWithBackground.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/ButtonWithSelectedState.h"
#include "component/IconButton.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/ButtonGroup.h"
#include "ui/component/Image.h"
#include "ui/component/Label.h"
#include "platform/events/MouseEvent.h"

using namespace orvalen::component;
using orvalen::theme::AssetsBitmapData;
using platform::core::Value;
using platform::display::BitmapData;
using screentest::countColour;
using screentest::isPlain;
using widgettest::near;
using widgettest::pictureMiddleColour;

namespace {

// The colour carries its alpha in the top byte, so callers here pass 0xFF... for an opaque
// picture, while the pixel checks further down compare plain RGB: 0xFFFF0000 here is looked for as
// 0xFF0000.
std::shared_ptr<BitmapData> solid(int w, int h, quint32 argb) { return std::make_shared<BitmapData>(w, h, true, argb); }

// Holds what the tests below share: a root made before the test body runs, to which they add their
// buttons, and click counters that outlive the call that registered them.
class ButtonsTest : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before makeRoot adds to it; the test bodies use both root and
        // driver without creating them.
        WidgetFixture::SetUp();
        makeRoot();
    }
    // Returns the position of the new counter in counters, not a number of clicks. The first call
    // gives 0, and the test then reads *counters[0] after tapping.
    int clicksOn(const std::shared_ptr<pexo::core::UIComponent>& c)
    {
        auto n = std::make_shared<int>(0);
        // The listener keeps its own shared reference to the counter, so the count stays valid
        // when the vector grows and moves its elements.
        c->addEventListener(platform::events::MouseEvent::CLICK, [n](platform::events::Event&) { ++*n; });
        counters.push_back(n);
        return int(counters.size()) - 1;
    }
    // Entries are appended and not removed, so an index handed out by clicksOn stays right for the
    // rest of the test.
    std::vector<std::shared_ptr<int>> counters;
};

} // namespace

// The minimum works on width and height separately: a 60 x 16 icon gives 60 wide, but 21 high
// because 16 is below the minimum.
TEST_F(ButtonsTest, IconButtonMeasuresToItsIconAndAtLeast21Pixels)
{
    struct Row {
        int iconWidth, iconHeight;
        double width, height;
    };
    const Row rows[] = {
        {0, 0, 21, 21},    // no icon
        {10, 10, 21, 21},  // small icon: the minimum
        {24, 24, 24, 21},  // as wide as the icon, still 21 high
        {60, 16, 60, 21},
    };
    for (const Row& row : rows) {
        auto b = std::make_shared<IconButton>();
        // Width 0 stands for the row without an icon: setIcon is then not called at all, rather
        // than called with an empty picture.
        if (row.iconWidth > 0)
            b->setIcon(solid(row.iconWidth, row.iconHeight, 0xFFFF0000));
        root->addChild(b);
        // The size comes from measuring, which needs frames to pass; it is read after two of them
        // and not straight after addChild.
        advanceFrames(2);
        EXPECT_EQ(b->width(), row.width) << row.iconWidth;
        EXPECT_EQ(b->height(), row.height) << row.iconWidth;
    }

    // A new icon of another size re-measures the button; with the icon stretched it does not
    // need to, and the icon follows the button's size.
    auto b = std::make_shared<IconButton>();
    b->setIcon(solid(24, 24, 0xFFFF0000));
    root->addChild(b);
    advanceFrames(2);
    // 50 x 20 differs from the 24 x 24 before, so a width still at 24 would show that the button
    // had kept its old measurement.
    b->setIcon(solid(50, 20, 0xFF00FF00));
    advanceFrames(2);
    EXPECT_EQ(b->width(), 50);
    b->setIconAutoFillSize(true);
    // Both sides now differ from the 50 x 20 icon, so an icon display of 32 x 32 at x 0 can only
    // come from following the button.
    b->setWidth(32);
    b->setHeight(32);
    advanceFrames(2);
    EXPECT_EQ(b->iconDisplay()->width(), 32);
    EXPECT_EQ(b->iconDisplay()->height(), 32);
    EXPECT_EQ(b->iconDisplay()->x(), 0);
}

TEST_F(ButtonsTest, IconButtonCentresItsIconShowsNoLabelAndTakesTapsOnItsWholeArea)
{
    auto b = place(std::make_shared<IconButton>(), 100, 100);
    b->setIcon(solid(20, 20, 0xFFFF0000));
    // A caption is set on purpose, so that the checks below prove it is hidden and not merely
    // empty.
    b->setLabel(QStringLiteral("继续点菜"));
    b->setWidth(80);
    b->setHeight(44);
    const int clicks = clicksOn(b);
    advanceFrames(3);

    // The pixel checks on this picture use stage coordinates, not offsets into the rectangle given
    // to shot: the icon is looked for at 100 + (80 - 20) / 2 = 130 across and 100 + (44 - 20) / 2
    // = 112 down.
    const QImage image = shot(QRect(90, 90, 100, 64));
    // The icon in the middle at its own size, nothing else: no caption, no box.
    EXPECT_TRUE(isPlain(image, QRect(130, 112, 20, 20), 0xFF0000));
    // The two counts add up to the whole button, 400 red and 3120 ground pixels out of 3520, so a
    // single pixel of caption, frame or blended edge would fail one of them.
    EXPECT_EQ(countColour(image, QRect(100, 100, 80, 44), 0xFF0000), 20 * 20);
    EXPECT_EQ(countColour(image, QRect(100, 100, 80, 44), rootColour()), 80 * 44 - 20 * 20);
    EXPECT_FALSE(b->caption()->visible());
    EXPECT_EQ(b->caption()->color(), IconButton::LABEL_COLOR);

    // A tap on the transparent corner is still the button's; a press shows no pressed look.
    tapAt(QPointF(103, 103));
    EXPECT_EQ(*counters[clicks], 1);
    driver->press(103, 103);
    // The comma operator redraws first, drops that result and passes on the rendered picture, so
    // the comparison sees the button while it is still held down.
    EXPECT_EQ(screentest::differingPixels(image, (driver->redrawNow(), driver->render()), QRect(100, 100, 80, 44)), 0);
    driver->release(103, 103);
}

TEST_F(ButtonsTest, PictureButtonStretchesItsBackgroundAndDrawsNothingWithoutOne)
{
    auto bare = place(std::make_shared<ButtonWithBackground>(), 20, 20);
    bare->setWidth(120);
    bare->setHeight(40);
    auto painted = place(std::make_shared<ButtonWithBackground>(), 20, 80);
    painted->setBackground(solid(4, 4, 0xFF3366CC));
    painted->setWidth(120);
    painted->setHeight(40);
    painted->setLabel(QStringLiteral("下单"));
    painted->setColor(0xFFFFFF);
    advanceFrames(3);

    const QImage image = shot(QRect(10, 10, 140, 120));
    // The button without a picture has a full 120 x 40 size here, so plain ground shows that it
    // paints nothing, not that it has no area.
    EXPECT_TRUE(isPlain(image, QRect(20, 20, 120, 40), rootColour()));
    // The 4 px picture covers all 120 x 40, its caption in white on it.
    EXPECT_GT(countColour(image, QRect(20, 80, 120, 40), 0x3366CC), 120 * 40 * 3 / 4);
    // The extra argument loosens the colour match, so that softened edges of the white strokes
    // count as well.
    EXPECT_GT(countColour(image, QRect(20, 80, 120, 40), 0xFFFFFF, 40), 20);
    // The top six rows lie above the caption and must be pure picture colour across the full
    // width, which also shows that the stretched picture reaches both upper corners.
    EXPECT_TRUE(isPlain(image, QRect(20, 80, 120, 6), 0x3366CC));

    driver->press(80, 100);
    driver->redrawNow();
    EXPECT_EQ(screentest::differingPixels(image, driver->render(), QRect(20, 80, 120, 40)), 0)
        << "no pressed look";
    driver->release(80, 100);
}

TEST_F(ButtonsTest, DarkButtonIs92By32WithAWhiteCaptionLiftedAboveTheCentre)
{
    auto ok = place(std::make_shared<ButtonWithBlackBackground>(), 300, 200);
    ok->setLabel(QStringLiteral("确定"));
    auto cancel = place(std::make_shared<ButtonWithBlackBackground>(), 412, 200);
    cancel->setLabel(QStringLiteral("取消"));
    advanceFrames(3);

    EXPECT_EQ(ok->width(), 92);
    EXPECT_EQ(ok->height(), 32);
    EXPECT_EQ(ok->background(), AssetsBitmapData::buttonBg2);
    EXPECT_EQ(ok->caption()->width(), 92);
    // The caption box starts at 0 and is 28 high in a 32 high button, so its middle is at 14
    // instead of 16. The pixel check at the end of this test looks for the same lift in the drawn
    // strokes.
    EXPECT_EQ(ok->caption()->height(), 28);
    EXPECT_EQ(ok->caption()->y(), 0);
    EXPECT_EQ(ok->caption()->color(), 0xFFFFFFu);

    const QImage image = shot(QRect(280, 180, 244, 72));
    // The dark picture behind (away from the caption), and white strokes of the caption.
    const quint32 picture = pictureMiddleColour(AssetsBitmapData::buttonBg2, 92, 32);
    // This strip starts 2 px inside the left edge and is 10 px wide, which keeps both the edge and
    // the centred caption out of the average.
    EXPECT_TRUE(near(screentest::averageColour(image, QRect(302, 202, 10, 28)), picture));
    EXPECT_GT(countColour(image, QRect(300, 200, 92, 32), 0xFFFFFF, 80), 30);
    EXPECT_GT(countColour(image, QRect(412, 200, 92, 32), 0xFFFFFF, 80), 30);
    // The caption's middle lies 2 px above the button's.
    int top = 1000, bottom = -1;
    // Looks for the highest and lowest row with a nearly white pixel in the 52 columns around the
    // button's middle, x 346.
    for (int y = 200; y < 232; ++y)
        for (int x = 320; x < 372; ++x)
            if (countColour(image, QRect(x, y, 1, 1), 0xFFFFFF, 60)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // With no white pixel found, top stays 1000 and bottom -1, and the test stops here instead of
    // averaging the starting values.
    ASSERT_GE(bottom, top);
    // 200 + 28 / 2 = 214. The tolerance of 1.5 is below the 2 px lift, so a caption centred on the
    // button, at 216, would fail.
    EXPECT_NEAR((top + bottom) / 2.0, 214.0, 1.5);
}

TEST_F(ButtonsTest, WideDarkButtonKeepsItsCornersAndBorderAsDrawn)
{
    // As wide as a form: the corners and the 1 px border keep their size, only the face stretches.
    auto wide = place(std::make_shared<ButtonWithBlackBackground>(), 100, 300);
    wide->setWidth(284);
    wide->setHeight(44);
    wide->setLabel(QStringLiteral("取 消"));
    advanceFrames(3);

    const QImage image = shot(QRect(90, 290, 304, 64));
    const int mid = 300 + 22;
    // The reference is taken 60 px in, between the left border and the caption, which is centred
    // around x 242.
    const quint32 face = screentest::averageColour(image, QRect(100 + 60, mid, 1, 1));
    // These are the third and fourth pixels from either side. Scaling the whole 92 px picture to
    // 284 would make the 1 px border about 3 px wide, and it would then cover x 102.
    for (int x : {100 + 2, 100 + 3, 100 + 284 - 3, 100 + 284 - 4})
        EXPECT_TRUE(near(screentest::averageColour(image, QRect(x, mid, 1, 1)), face, 6))
            << "the face, not a widened border, at x " << x;
    // The corner stays a 5 px rounding: two pixels in, the ground still shows beside it.
    EXPECT_TRUE(near(screentest::averageColour(image, QRect(100, 300, 1, 1)), rootColour(), 30));
    EXPECT_TRUE(near(screentest::averageColour(image, QRect(100, 300 + 6, 1, 1)),
                     screentest::averageColour(image, QRect(100, mid, 1, 1)), 12))
        << "the border runs straight from 6 px down";
}

TEST_F(ButtonsTest, TwoStateButtonTurnsOverOnEachPressUnlessItsStateIsOff)
{
    struct Row {
        const char* name;
        bool selectedEnabled;
        int presses;
        bool selected;
    };
    // With the state on, an odd number of presses ends selected and an even number ends normal;
    // with it off, the result stays unselected whatever the number.
    const Row rows[] = {
        {"no press", true, 0, false},
        {"one press", true, 1, true},
        {"two presses", true, 2, false},
        {"three presses", true, 3, true},
        {"state off, one press", false, 1, false},
        {"state off, two presses", false, 2, false},
    };
    // The expected colours are taken from the pictures themselves at the button's 80 x 35 size, so
    // changed artwork needs no new numbers here.
    const quint32 normal = pictureMiddleColour(AssetsBitmapData::buttonNormalBg, 80, 35);
    const quint32 selected = pictureMiddleColour(AssetsBitmapData::buttonSelectedBg, 80, 35);
    // If the two colours were close, the checks below would pass for either state, so the test
    // stops at once.
    ASSERT_FALSE(near(normal, selected)) << "the two pictures must be told apart";
    for (const Row& row : rows) {
        auto b = place(std::make_shared<ButtonWithSelectedState>(), 200, 200);
        b->setSelectedEnabled(row.selectedEnabled);
        advanceFrames(2);
        EXPECT_EQ(b->width(), 80);
        EXPECT_EQ(b->height(), 35);
        for (int i = 0; i < row.presses; ++i)
            tap(*b);
        advanceFrames(1);
        EXPECT_EQ(b->selected(), row.selected) << row.name;
        driver->redrawNow();
        // The sample is the middle of the button, 20 px in from both sides. No label is set in
        // this test, so the average is that of the picture alone.
        const quint32 shown = screentest::averageColour(driver->render(), QRect(220, 208, 40, 18));
        EXPECT_TRUE(near(shown, row.selected ? selected : normal)) << row.name << " " << Qt::hex << shown;
        // The next row puts its button at the same place, so this one has to go before it can
        // cover the new one or take part in its taps.
        root->removeChild(b.get());
    }

    // Turning the state off makes a selected button read and look normal at once.
    auto b = place(std::make_shared<ButtonWithSelectedState>(), 200, 200);
    b->setSelected(true);
    advanceFrames(2);
    b->setSelectedEnabled(false);
    advanceFrames(1);
    EXPECT_FALSE(b->selected());
    driver->redrawNow();
    EXPECT_TRUE(near(screentest::averageColour(driver->render(), QRect(220, 208, 40, 18)), normal));
}

TEST_F(ButtonsTest, SelectedAndNormalPictureButtonsSideBySide)
{
    auto normal = place(std::make_shared<ButtonWithSelectedState>(), 40, 40);
    normal->setLabel(QStringLiteral("大份"));
    auto selected = place(std::make_shared<ButtonWithSelectedState>(), 140, 40);
    selected->setLabel(QStringLiteral("小份"));
    selected->setSelected(true);
    auto plain = place(std::make_shared<ButtonWithSelectedState>(), 240, 40);
    plain->setLabel(QStringLiteral("烧法"));
    plain->setSelectedEnabled(false);
    // Here selecting comes after the state was turned off, the reverse of the order in the
    // previous test, and the button must look normal all the same.
    plain->setSelected(true);
    advanceFrames(3);

    const QImage image = shot(QRect(20, 20, 320, 75));
    const QRect middleNormal(60, 48, 40, 18), middleSelected(160, 48, 40, 18), middlePlain(260, 48, 40, 18);
    // The strips sit at the same offset in their buttons, 2 px in and 8 px wide, left of the
    // captions, so the different texts do not affect the comparison.
    EXPECT_TRUE(near(screentest::averageColour(image, QRect(42, 42, 8, 31)),
                     screentest::averageColour(image, QRect(242, 42, 8, 31)), 2));
    EXPECT_FALSE(near(screentest::averageColour(image, QRect(42, 42, 8, 31)),
                      screentest::averageColour(image, QRect(142, 42, 8, 31))));
    // Each caption is drawn: its region is not one plain colour.
    EXPECT_GT(screentest::distinctColours(image, middleNormal), 2);
    EXPECT_GT(screentest::distinctColours(image, middleSelected), 2);
    EXPECT_GT(screentest::distinctColours(image, middlePlain), 2);
}

TEST_F(ButtonsTest, NoteChoiceCellIsDarkWithWhiteTextWhenSelectedAndLightOtherwise)
{
    auto bar = std::make_shared<pexo::component::ButtonGroup>();
    // The bar creates the cells itself from this class, one for each entry of the data, so the
    // test has to look them up under root afterwards.
    bar->setItemRendererClass(pexo::component::ItemRendererClass::of<ButtonGroupButtonForNoteView>());
    bar->setLabelField(QStringLiteral("descript"));
    bar->setX(40);
    bar->setY(60);
    bar->setWidth(360);
    bar->setHeight(44);
    bar->setDataProvider(std::make_shared<QList<Value>>(QList<Value>{Value::object({{"descript", "少辣"}}),
                                                                    Value::object({{"descript", "不要香菜"}}),
                                                                    Value::object({{"descript", "加冰"}})}));
    root->addChild(bar);
    advanceFrames(3);
    // The selection changes after the cells were first laid out, so this also covers an existing
    // cell switching its colours. Index 1 is the second cell.
    bar->setSelectedIndex(1);
    advanceFrames(3);

    auto cells = screentest::findAll<ButtonGroupButtonForNoteView>(root.get());
    ASSERT_EQ(cells.size(), 3u);
    for (const auto& cell : cells) {
        const bool on = cell->selected();
        EXPECT_EQ(on, cell->index() == 1);
        EXPECT_EQ(cell->caption()->color(),
                  on ? ButtonGroupButtonForNoteView::SELECTED_LABEL : ButtonGroupButtonForNoteView::NORMAL_LABEL);
    }

    const QImage image = shot(QRect(30, 50, 380, 64));
    for (const auto& cell : cells) {
        const QRectF r = screentest::stageBounds(*cell);
        // A 10 px wide patch, 4 px inside the left, top and bottom edges, which avoids the border
        // and the centred caption so that the fill can be checked as one plain colour.
        const QRect inner(int(r.x()) + 4, int(r.y()) + 4, 10, int(r.height()) - 8);
        const quint32 fill = cell->selected() ? ButtonGroupButtonForNoteView::SELECTED_FILL
                                              : ButtonGroupButtonForNoteView::NORMAL_FILL;
        EXPECT_TRUE(isPlain(image, inner, fill, 2)) << cell->index();
        // The caption's strokes: white on the dark cell, dark on the light ones.
        const QRect middle(int(r.center().x()) - 30, int(r.y()) + 10, 60, int(r.height()) - 20);
        EXPECT_GT(countColour(image, middle, cell->selected() ? 0xFFFFFF : 0x403F45, 40), 15) << cell->index();
    }
    // The light cells' border.
    const QRectF first = screentest::stageBounds(*cells[0]);
    // The region is 20 x 2 = 40 pixels along the top edge, starting 6 px in to stay clear of the
    // corner. A 1 px line fills 20 of them, enough to pass the limit of 10.
    EXPECT_GT(countColour(image, QRect(int(first.x()) + 6, int(first.y()), 20, 2), ButtonGroupButtonForNoteView::NORMAL_BORDER, 6), 10);
}
