// The titled base of the full-screen views: its header buttons and their widths, the
// translucent title bar, the back button's return through the navigator, and the dialog
// panels painted with their background pictures.
#include "widgets/component/WidgetShots.h"

#include "component/CusView.h"
#include "component/IconButton.h"
#include "component/PanelShiftWithSmallBackground.h"
#include "component/PanelWithBackground.h"
#include "component/PanelWithSmallBackground.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/component/ViewNavigator.h"
#include "platform/events/MouseEvent.h"

#include <cmath>

using namespace orvalen::component;
using orvalen::theme::AssetsBitmapData;
using platform::display::BitmapData;
using screentest::averageColour;
using screentest::isPlain;
using widgettest::near;
using widgettest::pictureMiddleColour;

namespace {

// Two separate types, although they differ in nothing but the title: the navigator test pushes
// them by type and names MenuView when it goes back by class.
struct MenuView : CusView {
    MenuView() { setTitle(QStringLiteral("点菜")); }
};
struct CartView : CusView {
    CartView() { setTitle(QStringLiteral("我的点菜")); }
};

// The panels' title label, for the tests' eyes.
template <class Base>
struct Opened : Base {
    // Reached through this-> because the base depends on the template parameter, so an unqualified
    // titleDisplay would not be looked up in it. The pointer is dereferenced unchecked, so call
    // this once the panel has its title.
    pexo::component::Label& titleLabel() { return *this->titleDisplay; }
};

// Source-over mixing of two RGB colours, channel by channel and rounded to the nearest integer.
// Black at alpha 0.5 over 0x204060 gives 0x102030. The top byte of both inputs is ignored and
// stays 0 in the result, so it compares directly with plain RGB values.
quint32 blend(quint32 over, double alpha, quint32 under)
{
    quint32 out = 0;
    // The shifts pick red, green and blue in turn; the 0xFF mask keeps a higher channel from
    // leaking into the sum of a lower one.
    for (int shift : {16, 8, 0}) {
        const double c = alpha * ((over >> shift) & 0xFF) + (1 - alpha) * ((under >> shift) & 0xFF);
        out |= quint32(std::lround(c)) << shift;
    }
    return out;
}

class CusViewTest : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then makeRoot() provides the root that the tests put their
        // views on.
        WidgetFixture::SetUp();
        makeRoot();
    }
};

} // namespace

TEST_F(CusViewTest, HeaderButtonsBelow80PixelsGetA46PixelTouchTargetWiderOnesKeepTheirWidth)
{
    struct Row {
        double given, width;
    };
    // The rows close in on the limit: 79.5 still gives 46 while 80 is kept, so the width is not
    // rounded before it is compared. The NaN row needs its own handling in the rule, because
    // comparisons such as NaN < 80 are false and a bare "below 80" check would hand NaN back.
    const Row rows[] = {{NAN, 46}, {0, 46}, {21, 46}, {46, 46}, {79, 46}, {79.5, 46}, {80, 80}, {81, 81}, {200, 200}};
    for (const Row& row : rows)
        EXPECT_EQ(CusView::headerButtonWidth(row.given), row.width) << row.given;

    // In a view: heights follow the bar, the action button hugs the right edge.
    struct Case {
        const char* what;
        int iconWidth;        // 0: no icon
        double explicitWidth; // NaN: none
        double width;
    };
    // The same rule seen through layout. With no explicit width the icon's width is what counts,
    // so 79 becomes 46 and 100 stays. An explicit width replaces the icon's: 60 is still raised to
    // a 46 px target's rule and ends at 46, while 120 is kept despite the 24 px icon.
    const Case cases[] = {
        {"no icon", 0, NAN, 46},
        {"24 px icon", 24, NAN, 46},
        {"79 px icon", 79, NAN, 46},
        {"100 px icon", 100, NAN, 100},
        {"sized 60 by the screen", 24, 60, 46},
        {"sized 120 by the screen", 24, 120, 120},
    };
    for (const Case& c : cases) {
        // A fresh view for each case, so that an explicit width or an icon from one row cannot
        // influence the next.
        auto view = std::make_shared<CusView>();
        view->setWidth(800);
        view->setHeight(600);
        root->addChild(view);
        advanceFrames(2);
        if (c.iconWidth)
            view->doButton()->setIcon(std::make_shared<BitmapData>(c.iconWidth, 20, true, 0xFFFFFFFF));
        // Tested with isnan because NaN is unequal even to itself; comparing with != NAN would be
        // true for every row and would set NaN as a width.
        if (!std::isnan(c.explicitWidth))
            view->doButton()->setWidth(c.explicitWidth);
        // Requests another layout pass, in which the view sizes and places the header buttons from
        // what was just set.
        view->invalidateDisplayList();
        advanceFrames(3);
        EXPECT_EQ(view->doButton()->width(), c.width) << c.what;
        EXPECT_EQ(view->doButton()->height(), 44) << c.what;
        // The right edge stays at 800 whatever the width: 46 gives x 754, 100 gives 700 and 120
        // gives 680. The back button's checks below are the same for each row, since the action
        // button must not affect it.
        EXPECT_EQ(view->doButton()->x(), 800 - c.width) << c.what;
        EXPECT_EQ(view->backButton()->x(), 0);
        EXPECT_EQ(view->backButton()->width(), 46);
        EXPECT_EQ(view->backButton()->height(), 44);
        root->removeChild(view.get());
    }

    // The rule reads the button's own width each time, not the one the view gave it last.
    auto view = std::make_shared<CusView>();
    view->setWidth(800);
    root->addChild(view);
    advanceFrames(2);
    view->doButton()->setIcon(std::make_shared<BitmapData>(24, 20, true, 0xFFFFFFFF));
    advanceFrames(3);
    // The starting point for the steps below: the view has by now written 46 to the button. Were
    // that value read back as the button's own width, the 120 px icon could never widen it.
    ASSERT_EQ(view->doButton()->width(), 46);
    view->doButton()->setIcon(std::make_shared<BitmapData>(120, 20, true, 0xFFFFFFFF));
    view->invalidateDisplayList();
    advanceFrames(3);
    EXPECT_EQ(view->doButton()->width(), 120);
    EXPECT_EQ(view->doButton()->x(), 680);
    // No invalidateDisplayList() this time: the icon change by itself has to bring the button back
    // from 120 to 46.
    view->doButton()->setIcon(std::make_shared<BitmapData>(30, 20, true, 0xFFFFFFFF));
    advanceFrames(3);
    EXPECT_EQ(view->doButton()->width(), 46);
    // A width the screen sets afterwards wins over the icon's.
    view->doButton()->setWidth(90);
    advanceFrames(3);
    EXPECT_EQ(view->doButton()->width(), 90);
    // 90 is not below 80, so it is kept, and 800 - 90 puts the button at 710.
    EXPECT_EQ(view->doButton()->x(), 710);
}

TEST_F(CusViewTest, TitledViewShowsATranslucentBarWithTitleAndButtonsOverATouchableContentArea)
{
    auto view = std::make_shared<CartView>();
    view->setWidth(480);
    view->setHeight(220);
    view->setX(20);
    view->setY(20);
    root->addChild(view);
    advanceFrames(2);
    view->doButton()->setIcon(AssetsBitmapData::weiZhiIcon);
    advanceFrames(3);

    EXPECT_EQ(view->titleHeight(), 44);
    EXPECT_EQ(view->dobButtonLabel(), QStringLiteral("确定"));
    EXPECT_EQ(view->doButton()->label(), QStringLiteral("确定"));
    EXPECT_EQ(view->backButton()->label(), QString());
    EXPECT_EQ(view->backButton()->icon().bitmapdata(), AssetsBitmapData::leftArrowIcon);
    EXPECT_EQ(view->backButton()->color(), 0xFFFFFFu);

    // The shot takes in 10 px of root around the view. The rectangles below are in root
    // coordinates, not relative to the shot: the view's corner is at (20, 20), its right edge at
    // 500.
    const QImage image = shot(QRect(10, 10, 500, 240));
    // The bar is black at TITLE_BAR_ALPHA, so its colour on screen depends on the root behind it
    // and is computed here; the tolerance of 2 in the checks absorbs rounding.
    const quint32 bar = blend(0x000000, CusView::TITLE_BAR_ALPHA, rootColour());
    // The bar between the buttons and the title, across the full width, 44 px high.
    EXPECT_TRUE(isPlain(image, QRect(80, 22, 100, 40), bar, 2));
    EXPECT_TRUE(isPlain(image, QRect(340, 22, 90, 40), bar, 2));
    // Row 63 is the last of the bar, 20 + 44 - 1. With the content check starting at row 64, the
    // two pin the height from both sides.
    EXPECT_TRUE(isPlain(image, QRect(80, 63, 100, 1), bar, 2)) << "the bar is 44 px high";
    // The content area lets the root show through.
    EXPECT_TRUE(isPlain(image, QRect(20, 64, 480, 176), rootColour()));
    // The title in white in the middle of the bar, the back arrow at the left.
    EXPECT_GT(screentest::countColour(image, QRect(200, 20, 120, 44), 0xFFFFFF, 60), 40);
    EXPECT_FALSE(isPlain(image, QRect(20, 20, 46, 44), bar, 2)) << "back button icon";

    // Touches on the content area stay on the view: a button under it gets none.
    auto under = std::make_shared<pexo::component::Button>();
    int underClicks = 0;
    under->addEventListener(platform::events::MouseEvent::CLICK, [&](platform::events::Event&) { ++underClicks; });
    under->setX(100);
    under->setY(120);
    // Index 0 places the button beneath the view, which then covers it. Added on top, it would
    // take the tap itself.
    root->addChildAt(under, 0);
    advanceFrames(2);
    // The point is 50 px right of and 15 px below the button's corner, and well inside the content
    // area, which spans y 64 to 240.
    tapAt(QPointF(150, 135));
    EXPECT_EQ(underClicks, 0);
    driver->redrawNow();
    // Taken after the extra button went in, so that the comparison further down does not count
    // that button as a difference.
    const QImage before = driver->render();

    // The labels are for the screens' own use: setting one changes nothing on screen.
    view->setBackButtonLabel(QStringLiteral("继续点菜"));
    advanceFrames(2);
    EXPECT_EQ(view->backButton()->label(), QStringLiteral("继续点菜"));
    driver->redrawNow();
    EXPECT_EQ(screentest::differingPixels(before, driver->render(), QRect(20, 20, 480, 220)), 0);
}

TEST_F(CusViewTest, HiddenActionButtonLeavesOnlyTheBackButton)
{
    auto view = std::make_shared<MenuView>();
    view->setWidth(480);
    view->setHeight(120);
    view->setX(20);
    view->setY(20);
    root->addChild(view);
    advanceFrames(2);
    view->doButton()->setIcon(std::make_shared<BitmapData>(24, 24, true, 0xFFFF0000));
    advanceFrames(2);
    driver->redrawNow();
    // The opaque red icon has 24 × 24 = 576 pixels, so more than 500 means it is practically all
    // there. This makes the zero count after hiding meaningful.
    EXPECT_GT(screentest::countColour(driver->render(), QRect(430, 20, 70, 44), 0xFF0000), 500);

    view->setDoButtonVisible(false);
    advanceFrames(2);
    const QImage image = shot(QRect(10, 10, 500, 140));
    EXPECT_FALSE(view->doButton()->visible());
    EXPECT_TRUE(view->backButton()->visible());
    EXPECT_EQ(screentest::countColour(image, QRect(430, 20, 70, 44), 0xFF0000), 0);
    // Covers the place of the hidden button, x 454 to 500, up to 2 px from the edge: the bare bar
    // must show there, not a leftover button background.
    EXPECT_TRUE(isPlain(image, QRect(440, 22, 58, 40), blend(0, CusView::TITLE_BAR_ALPHA, rootColour()), 2));
}

TEST_F(CusViewTest, BackButtonReturnsToThePreviousViewOfTheNavigatorAndNothingOnTheFirst)
{
    auto nav = std::make_shared<pexo::component::ViewNavigator>();
    nav->setWidth(1024);
    nav->setHeight(768);
    root->addChild(nav);
    advanceFrames(1);
    auto menu = nav->pushView<MenuView>();
    advanceFrames(2);
    auto cart = nav->pushView<CartView>();
    advanceFrames(3);
    // Asserted, because the back tap below proves something only if the cart is really the current
    // view.
    ASSERT_EQ(nav->currentView(), cart);

    tap(*cart->backButton());
    advanceFrames(2);
    EXPECT_EQ(nav->currentView(), menu);

    // The first view has no view before it: the back button changes nothing.
    tap(*menu->backButton());
    advanceFrames(2);
    EXPECT_EQ(nav->currentView(), menu);

    // By class: back to the menu from the cart, whatever came between.
    nav->pushView<CartView>();
    advanceFrames(2);
    EXPECT_EQ(cart->popView(pexo::component::ViewClass::of<MenuView>()), menu);

    // Outside a navigator there is nothing to return to.
    auto loose = std::make_shared<MenuView>();
    root->addChild(loose);
    advanceFrames(2);
    EXPECT_EQ(loose->popView(), nullptr);
    // No expectation follows: the check is that a back press with no navigator around the view
    // gets through without crashing.
    tap(*loose->backButton());
}

TEST_F(CusViewTest, DialogPanelsTakeTheirSizeTitleLineAndBackgroundPicture)
{
    struct Row {
        const char* name;
        std::shared_ptr<pexo::component::Panel> panel;
        // Points into the label owned by the panel, so it is valid as long as that panel lives;
        // big, small and shift hold the panels until the test ends.
        pexo::component::Label* title;
        std::shared_ptr<BitmapData> picture;
        double width, height, titleY, titleHeight;
        int fontSize;
    };
    auto big = std::make_shared<Opened<PanelWithBackground>>();
    auto small = std::make_shared<Opened<PanelWithSmallBackground>>();
    auto shift = std::make_shared<Opened<PanelShiftWithSmallBackground>>();
    big->setTitle(QStringLiteral("烧法"));
    small->setTitle(QStringLiteral("请输入密码"));
    shift->setTitle(QStringLiteral("班次确认"));
    // The casts give the list one element type, as the three panels are of different classes.
    // sharedFromThis() then hands the root a share in the existing ownership instead of a second,
    // independent owner.
    for (auto* p : {static_cast<pexo::component::Panel*>(big.get()), static_cast<pexo::component::Panel*>(small.get()),
                    static_cast<pexo::component::Panel*>(shift.get())})
        root->addChild(p->sharedFromThis());
    // These frames come before the table is built, because its rows call titleLabel(), which
    // dereferences the title.
    advanceFrames(3);
    const Row rows[] = {
        {"PanelWithBackground", big, &big->titleLabel(), AssetsBitmapData::panelBg, 640, 520, 0, 30, 15},
        {"PanelWithSmallBackground", small, &small->titleLabel(), AssetsBitmapData::panelBgSmall, 320, 200, 10, 40, 15},
        {"PanelShiftWithSmallBackground", shift, &shift->titleLabel(), AssetsBitmapData::panelBgSmall, 400, 420, 10, 50, 15},
    };
    for (const Row& row : rows) {
        // The panels are all moved to (40, 40), so the others are hidden to keep them out of the
        // picture.
        for (const auto& other : rows)
            other.panel->setVisible(other.panel == row.panel);
        row.panel->setX(40);
        row.panel->setY(40);
        advanceFrames(2);
        EXPECT_EQ(row.panel->width(), row.width) << row.name;
        EXPECT_EQ(row.panel->height(), row.height) << row.name;
        EXPECT_EQ(row.title->y(), row.titleY) << row.name;
        EXPECT_EQ(row.title->height(), row.titleHeight) << row.name;
        EXPECT_EQ(row.title->fontSize(), row.fontSize) << row.name;
        EXPECT_FALSE(row.panel->autoDrawSkin()) << row.name;

        const QImage image = shot(QRect(30, 30, int(row.width) + 20, int(row.height) + 20), QString::fromLatin1(row.name));
        const quint32 expected = pictureMiddleColour(row.picture, int(row.width), int(row.height));
        // Averages the middle half of the panel without its top 40 px. For the 320 × 200 panel
        // that is x 120, y 130, 160 wide and 60 high.
        EXPECT_TRUE(near(averageColour(image, QRect(40 + int(row.width) / 4, 40 + int(row.height) / 4 + 40,
                                                    int(row.width) / 2, int(row.height) / 2 - 40)),
                         expected, 6))
            << row.name;
        // The title is drawn on its line.
        EXPECT_GT(screentest::distinctColours(image, QRect(40 + int(row.width) / 2 - 40, 40 + int(row.titleY),
                                                         80, int(row.titleHeight))),
                  2)
            << row.name;
    }

    // Resized by its screen, a panel stretches its picture to the new size.
    for (const auto& row : rows)
        row.panel->setVisible(row.panel == small);
    small->setWidth(500);
    small->setHeight(300);
    advanceFrames(2);
    const QImage resized = shot(QRect(30, 30, 520, 320), QStringLiteral("resized"));
    // The same sampling for 500 × 300: a quarter is 125 and 75, a half is 250 and 150, less 40
    // leaves 110.
    EXPECT_TRUE(near(averageColour(resized, QRect(40 + 125, 40 + 75 + 40, 250, 110)),
                     pictureMiddleColour(AssetsBitmapData::panelBgSmall, 500, 300), 6));
    // At its first width of 320 the panel ended at x 360; now it ends at 540. The strip from 520
    // would show the root if the picture had kept its old size.
    EXPECT_FALSE(near(averageColour(resized, QRect(520, 150, 16, 100)), rootColour(), 2)) << "picture to the new right edge";
    // Starts 2 px beyond the new edge at 540: the stretched picture must not spill out.
    EXPECT_TRUE(isPlain(resized, QRect(542, 40, 8, 300), rootColour()));
}
