// The application's labels: the toggle label's presses and geometry, the grey tag's one-time
// look, the marquee's steps on the fake clock, and the dish-name bar opening and closing, each
// on screen and checked on pixels and the display tree.
#include "support/ScreenFixture.h"

#include "component/CusLabelRoll.h"
#include "component/FoodNameWithDescript.h"
#include "component/ItemRaidLabe.h"
#include "component/LabelWithIcon.h"
#include "theme/AssetsBitmapData.h"

#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"
#include "platform/display/TextField.h"

#include <cmath>

using namespace screentest;
using namespace orvalen::component;
using orvalen::theme::AssetsBitmapData;
using platform::display::TextField;

namespace {

constexpr quint32 kTitleBar = 0x272635;

class LabelsTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        makeRoot();
    }

    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> c, double x, double y)
    {
        c->setX(x);
        c->setY(y);
        root->addChild(c);
        return c;
    }

    std::shared_ptr<LabelWithIcon> titleLabel(const QString& text, const AssetsBitmapData::Bitmap& icon, double x)
    {
        auto l = std::make_shared<LabelWithIcon>();
        l->setText(text);
        l->setIcon(icon);
        l->setFontSize(16);
        l->setColor(0xFFFFFF);
        l->setHeight(40);
        return place(l, x, 20);
    }

    int changesOf(pexo::core::UIComponent& c)
    {
        auto n = std::make_shared<int>(0);
        c.addEventListener(pexo::event::UIEvent::CHANGE, [n](platform::events::Event&) { ++*n; });
        counters.push_back(n);
        return int(counters.size()) - 1;
    }
    int count(int id) const { return *counters[size_t(id)]; }

    static std::shared_ptr<TextField> fieldOf(pexo::core::UIComponent& c) { return findFirst<TextField>(&c); }

    std::vector<std::shared_ptr<int>> counters;
};

} // namespace

TEST_F(LabelsTest, IconLabelTogglesOnPressOnlyWhenEnabled)
{
    const struct {
        const char* name;
        bool enabled;
        int presses;
        bool selectable;
        int changes;
    } rows[] = {
        {"off ignores a press", false, 1, false, 0},
        {"off ignores two", false, 2, false, 0},
        {"on flips once", true, 1, true, 1},
        {"on flips back", true, 2, false, 2},
        {"on flips thrice", true, 3, true, 3},
    };
    addBackdrop(kTitleBar);
    for (const auto& row : rows) {
        auto l = titleLabel(QStringLiteral("大堂吧"), AssetsBitmapData::hotelIcon, 100);
        l->setSelectedEnabled(row.enabled);
        const int changed = changesOf(*l);
        advanceFrames(2);
        for (int i = 0; i < row.presses; ++i)
            tap(*l);
        advanceFrames(1);
        EXPECT_EQ(l->selectable(), row.selectable) << row.name;
        EXPECT_EQ(count(changed), row.changes) << row.name;
        EXPECT_EQ(l->highlighted(), row.selectable) << row.name;
        root->removeChild(l.get());
    }
}

TEST_F(LabelsTest, IconLabelLeavesRoomForTheIconAndHighlightsBehindWhiteText)
{
    addBackdrop(kTitleBar);
    auto outlet = titleLabel(QStringLiteral("中餐厅"), AssetsBitmapData::hotelIcon, 100);
    outlet->setSelectedEnabled(true);
    auto clock = titleLabel(QStringLiteral("2026-01-01"), AssetsBitmapData::timeIcon, 300);
    clock->setColor(0xCCCCCC);
    advanceFrames(2);

    // Measured 20 px wider than the text; the text field starts at 20 and is 20 px narrower.
    auto plain = std::make_shared<pexo::component::Label>();
    plain->setText(QStringLiteral("中餐厅"));
    plain->setFontSize(16);
    place(plain, 600, 600);
    advanceFrames(2);
    EXPECT_EQ(outlet->width(), plain->width() + 20);
    auto field = fieldOf(*outlet);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->x(), 20);
    EXPECT_EQ(field->width(), outlet->width() - 20);
    root->removeChild(plain.get());

    tap(*outlet);
    advanceFrames(2);
    const QImage shot = screenshot(QRect(60, 0, 400, 80));
    // The bar: green, 20 px high and centred, reaching 5 px beyond both sides.
    const QPoint topLeft = stagePoint(*outlet, 0, 0);
    const int w = int(outlet->width());
    EXPECT_EQ(rgbAt(shot, topLeft.x() - 3, topLeft.y() + 20), LabelWithIcon::BAR_COLOR);
    EXPECT_EQ(rgbAt(shot, topLeft.x() + w + 3, topLeft.y() + 20), LabelWithIcon::BAR_COLOR);
    EXPECT_EQ(rgbAt(shot, topLeft.x() - 7, topLeft.y() + 20), kTitleBar);
    EXPECT_EQ(rgbAt(shot, topLeft.x() + w / 2, topLeft.y() + 9), kTitleBar);
    EXPECT_EQ(rgbAt(shot, topLeft.x() + w / 2, topLeft.y() + 31), kTitleBar);
    EXPECT_GT(countColour(shot, QRect(topLeft.x() + 20, topLeft.y() + 10, w - 20, 20), 0xFFFFFF, 40), 20);
    // The icon sits at half size, centred in the first 20 px and vertically.
    const int iw = AssetsBitmapData::hotelIcon->width() / 2;
    const int ih = AssetsBitmapData::hotelIcon->height() / 2;
    const QRect iconBox(topLeft.x() + (20 - iw) / 2, topLeft.y() + (40 - ih) / 2, iw, ih);
    EXPECT_LT(countColour(shot, iconBox, LabelWithIcon::BAR_COLOR), iw * ih);
    EXPECT_TRUE(isPlain(shot, QRect(topLeft.x(), topLeft.y() + 10, 20, (40 - ih) / 2 - 10), LabelWithIcon::BAR_COLOR));
    // The plain label shows no bar.
    const QPoint other = stagePoint(*clock, 0, 0);
    EXPECT_EQ(countColour(shot, QRect(other.x() - 5, other.y(), int(clock->width()) + 10, 40), LabelWithIcon::BAR_COLOR, 10), 0);
    EXPECT_GT(countColour(shot, QRect(other.x() + 20, other.y() + 10, int(clock->width()) - 20, 20), 0xCCCCCC, 30), 10);

    // A colour set while highlighted is the normal one for later; closing the chooser from code
    // takes the bar away and brings it back.
    outlet->setColor(0xFFCC66);
    advanceFrames(2);
    EXPECT_EQ(outlet->Label::color(), 0xFFFFFFu);
    outlet->setSelectable(false);
    advanceFrames(2);
    EXPECT_EQ(outlet->Label::color(), 0xFFCC66u);
    const QImage closed = render();
    EXPECT_EQ(rgbAt(closed, topLeft.x() - 3, topLeft.y() + 20), kTitleBar);
}

TEST_F(LabelsTest, GreyTagTakesItsLookOnceWhenFirstBuilt)
{
    addBackdrop(0xFFFFFF);
    auto tag = std::make_shared<ItemRaidLabe>();
    tag->setWidth(140);
    tag->setHeight(30);
    tag->setText(QStringLiteral("请选择规格"));
    place(tag, 100, 100);
    auto bold = std::make_shared<ItemRaidLabe>();
    bold->setWidth(140);
    bold->setHeight(30);
    bold->setText(QStringLiteral("请选择规格"));
    bold->setTextColor(0xCC3333);
    bold->setFontSize(13);
    bold->setTextAlign(QStringLiteral("left"));
    place(bold, 300, 100);
    advanceFrames(2);

    const auto label = tag->textDisplay();
    EXPECT_EQ(label->x(), 20);
    EXPECT_EQ(label->width(), 120);
    EXPECT_EQ(label->height(), 30);
    EXPECT_EQ(label->rightMargin(), 15);
    EXPECT_EQ(label->text(), QStringLiteral("请选择规格"));
    EXPECT_EQ(label->fontSize(), 15);
    EXPECT_EQ(label->textAlign(), QStringLiteral("center"));
    EXPECT_EQ(bold->textDisplay()->color(), 0xCC3333u);
    EXPECT_EQ(bold->textDisplay()->fontSize(), 13);

    const QImage before = screenshot(QRect(80, 80, 380, 70));
    EXPECT_EQ(rgbAt(before, 170, 102), ItemRaidLabe::BACKGROUND_COLOR);
    EXPECT_EQ(rgbAt(before, 100, 100), 0xFFFFFFu);  // the rounded corner
    EXPECT_GT(countColour(before, QRect(120, 105, 120, 20), 0x000000, 90), 10);
    EXPECT_GT(countColour(before, QRect(320, 105, 120, 20), 0xCC3333, 60), 5);

    // On screen, a new text, size or colour changes nothing.
    tag->setText(QStringLiteral("已售罄"));
    tag->setTextColor(0xFF0000);
    tag->setWidth(60);
    advanceFrames(2);
    EXPECT_EQ(label->text(), QStringLiteral("请选择规格"));
    EXPECT_EQ(differingPixels(before, render(), QRect(90, 90, 170, 50)), 0);
}

TEST_F(LabelsTest, RollingWidthDecidesWhetherTheTextMoves)
{
    const struct {
        const char* name;
        qint32 fontSize;
        double length;
        double widthText;
        bool rolls;
    } rows[] = {
        {"fits exactly", 15, 6.6, 100, false},
        {"one px over", 15, 6.6 + 1.0 / 15, 101, true},
        {"short name", 15, 3, 46, false},
        {"long name", 15, 8, 121, true},
        {"larger font", 20, 5, 101, true},
        {"nothing counted", 15, 0, 1, false},
        {"not a number", 15, std::nan(""), 0, false},
    };
    for (const auto& row : rows) {
        auto roll = std::make_shared<CusLabelRoll>();
        roll->setWidth(100);
        roll->setHeight(24);
        roll->setFontSize(row.fontSize);
        roll->setText(QStringLiteral("葱油拌面"));
        place(roll, 10, 10);
        advanceFrames(2);
        roll->setTextDisplayWidth(row.length);
        advanceFrames(2);
        EXPECT_NEAR(roll->widthText(), row.widthText, 1e-9) << row.name;
        EXPECT_EQ(roll->isRoll(), row.rolls) << row.name;
        if (!row.rolls)
            EXPECT_EQ(roll->textX(), 0) << row.name;
        root->removeChild(roll.get());
    }
    // Before the label has its field the size counts as 15.
    CusLabelRoll unbuilt;
    unbuilt.setWidth(100);
    unbuilt.setTextDisplayWidth(10);
    EXPECT_EQ(unbuilt.widthText(), 151);
}

// A tile gives its name label the text before its layout gives the label a width: the choice
// to roll follows the width the label ends up with, and a name that fits starts at the left.
TEST_F(LabelsTest, MarqueeDecidesAgainWhenItsWidthComesAfterTheName)
{
    addBackdrop(0xFFFFFF);
    auto roll = std::make_shared<CusLabelRoll>();
    roll->setHeight(24);
    roll->setFontSize(15);
    roll->setColor(0x000000);
    place(roll, 200, 100);
    advanceFrames(1);
    roll->setText(QStringLiteral("葱油拌面"));
    roll->setTextDisplayWidth(4);  // 61 px, wider than the label's 0 px now
    EXPECT_TRUE(roll->isRoll());
    roll->setWidth(150);
    advanceFrames(10);
    EXPECT_FALSE(roll->isRoll());
    EXPECT_EQ(roll->textX(), 0);
    const QImage shot = screenshot();
    EXPECT_GT(countColour(shot, QRect(200, 100, 16, 24), 0x000000, 120), 8) << "the name begins at the left edge";
    EXPECT_TRUE(isPlain(shot, QRect(280, 100, 70, 24), 0xFFFFFF, 40)) << "not centred";

    // Narrowed below the name: it rolls again, from the right edge.
    roll->setWidth(40);
    advanceFrames(1);
    EXPECT_TRUE(roll->isRoll());
    EXPECT_EQ(roll->textX(), 40);
    // Told not to roll, it stays still whatever the width.
    roll->setIsRoll(false);
    roll->setWidth(30);
    advanceFrames(3);
    EXPECT_FALSE(roll->isRoll());
    EXPECT_EQ(roll->textX(), 0);
}

TEST_F(LabelsTest, MarqueeMovesTwoPixelsAFrameAndLoopsFromTheRightEdge)
{
    addBackdrop(0xFFFFFF);
    auto roll = std::make_shared<CusLabelRoll>();
    roll->setWidth(100);
    roll->setHeight(24);
    roll->setFontSize(15);
    roll->setText(QStringLiteral("秘制酱香大排骨配时令蔬菜"));
    place(roll, 200, 100);
    advanceFrames(2);
    roll->setTextDisplayWidth(12);  // 181 px: too wide for 100
    // A new width starts the name again from the right edge.
    ASSERT_TRUE(stepUntil([&] { return roll->textX() == 100; }, 200));

    // Frame by frame from the right edge: -2 each, back to 100 once -181 would be reached.
    const struct {
        int frame;
        double x;
    } steps[] = {{0, 100}, {1, 98}, {2, 96}, {50, 0}, {140, -180}, {141, 100}, {142, 98}, {282, 100}};
    int at = 0;
    for (const auto& step : steps) {
        advanceFrames(step.frame - at);
        at = step.frame;
        EXPECT_EQ(roll->textX(), step.x) << "frame " << step.frame;
    }
    advanceFrames(50 - 0);  // x 0 again: half of the name in view
    const QImage shot = screenshot(QRect(150, 80, 200, 64));
    // Text inside the label, nothing of it outside: the label clips.
    EXPECT_GT(countColour(shot, QRect(200, 100, 100, 24), 0x000000, 120), 10);
    EXPECT_TRUE(isPlain(shot, QRect(300, 95, 200, 34), 0xFFFFFF));
    EXPECT_TRUE(isPlain(shot, QRect(100, 95, 100, 34), 0xFFFFFF));

    // A name that fits stands still at the left edge.
    roll->setTextDisplayWidth(3);
    advanceFrames(3);
    const double still = roll->textX();
    advanceFrames(10);
    EXPECT_EQ(still, 0);
    EXPECT_EQ(roll->textX(), 0);
}

TEST_F(LabelsTest, DishNameBarOpensIntoACardAndTwoPressesCloseIt)
{
    addBackdrop(0x5A6B7C);
    auto bar = std::make_shared<FoodNameWithDescript>();
    bar->setText(QStringLiteral("宫保鸡丁"));
    bar->setDescript(QStringLiteral("选用鸡腿肉丁与花生米同炒，糊辣荔枝味，咸鲜微甜，香辣不燥。"));
    place(bar, 100, 100);
    advanceFrames(2);
    EXPECT_EQ(bar->width(), 180);
    EXPECT_EQ(bar->height(), 210);

    auto closedChecks = [&](const QImage& img) {
        EXPECT_FALSE(bar->isOpen());
        EXPECT_FALSE(bar->descriptDisplay()->visible());
        EXPECT_EQ(rgbAt(img, 190, 150), 0x5A6B7Cu) << "above the bar the screen shows";
        EXPECT_EQ(rgbAt(img, 110, 285), 0xFFFFFFu) << "the white bar";
        // The triangle points up: dark pixels at its base row, fewer at its tip row.
        EXPECT_GT(countColour(img, QRect(100 + 158, 296, 12, 2), 0x272635, 30), 8);
        EXPECT_LT(countColour(img, QRect(100 + 158, 290, 12, 2), 0x272635, 30), 5);
        EXPECT_GT(countColour(img, QRect(120, 282, 120, 26), 0x000000, 90), 10) << "the name";
    };
    closedChecks(screenshot(currentTestName() + QStringLiteral("_closed"), 0xFFFFFFFF, QRect(80, 80, 220, 250)));

    // The picture above the closed bar stays the preview's: only the bar takes the press.
    tap(*bar);
    EXPECT_FALSE(bar->isOpen());
    tapAt(stagePoint(*bar, 90, 195));
    advanceFrames(2);
    const QImage open = screenshot(currentTestName() + QStringLiteral("_open"), 0xFFFFFFFF, QRect(80, 80, 220, 250));
    EXPECT_TRUE(bar->isOpen());
    EXPECT_TRUE(bar->descriptDisplay()->visible());
    EXPECT_EQ(rgbAt(open, 190, 105), 0xFFFFFFu) << "the card fills the widget";
    EXPECT_GT(countColour(open, QRect(105, 110, 150, 160), 0x000000, 90), 50) << "the description";
    // The triangle points down near the top-right corner.
    EXPECT_GT(countColour(open, QRect(100 + 158, 110, 12, 2), 0x272635, 30), 8);
    EXPECT_LT(countColour(open, QRect(100 + 158, 116, 12, 2), 0x272635, 30), 5);
    EXPECT_EQ(countColour(open, QRect(100 + 158, 290, 12, 10), 0x272635, 30), 0);

    tap(*bar);
    advanceFrames(2);
    closedChecks(render());
}
