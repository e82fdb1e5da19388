// The client in its real window, as main() builds it, against the stand-in catering server's
// demo hotel: every input arrives as the desktop would deliver it (touch-screen points, mouse
// buttons, keys, the input method's compositions, window resizes), never through the stage
// directly, and every picture is read back from the window's own backing store.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "MenuTiles.h"
#include "ShellScreenFixture.h"

#include "component/IconButton.h"
#include "component/NumericStepperForCus.h"
#include "component/PageIndicator.h"
#include "component/TextInputWithSearchIcon.h"
#include "renderer/ItemRendererForFood.h"
#include "renderer/ItemRendererForRoom.h"
#include "view/diancai/CartLineIds.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/DianCaiViewList.h"
#include "view/diancai/FoodPreviewView.h"
#include "view/diancai/ShoppingCart.h"
#include "view/home/HomeView.h"
#include "view/login/ItemRendererForCashier.h"
#include "view/login/WorkStationPanel.h"
#include "view/login/WorkStationView.h"
#include "app/BusyMask.h"
#include "component/LoadingView.h"
#include "ui/manager/PopUpManager.h"

#include "platform/core/Decimal.h"
#include "platform/display/TextField.h"
#include "platform/runtime/StageWindow.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>

using namespace apptest;
using namespace orvalen::view;
using orvalen::renderer::ItemRendererForFood;
using platform::core::Decimal;
using platform::runtime::StageWindow;

namespace {

// One way of pointing: a finger on the touch screen or the mouse's left button.
enum class Pointer { Touch, Mouse };

QPoint whole(const QPointF& p) { return QPoint(qRound(p.x()), qRound(p.y())); }

class WindowRoad : public ShellScreen {
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        diancai::CartLineIds::resetForTests();
        window = std::make_unique<StageWindow>(1024, 768);
        window->setTitle(QStringLiteral("Talvero"));
    }
    void TearDown() override
    {
        pexo::manager::PopUpManager::removeAllPopUp();
        diancai::ShoppingCart::resetForTests();
        diancai::FoodPreviewView::resetForTests();
        orvalen::app::BusyMask::close();
        orvalen::component::LoadingView::resetForTests();
        if (app && app->parent())
            window->stage().removeChild(app.get());
        app.reset();
        talvero.reset();
        window.reset();
        ShellScreen::TearDown();
    }

    // The touch screen the points come from, registered once with the desktop side of Qt.
    static QPointingDevice* touchScreen()
    {
        static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        return device;
    }

    // The root on the window's stage, the window shown and active, the login screen up.
    void boot()
    {
        app = std::make_shared<orvalen::app::Talvero>();
        talvero = app;
        window->stage().addChild(app);
        // The fixture's own stage paces the frames: both run at the root's rate.
        stage().setFrameRate(window->stage().frameRate());
        window->show();
        window->requestActivate();
        ASSERT_TRUE(waitUntil([&] { return window->isExposed() && QGuiApplication::focusWindow() == window.get(); }));
        ASSERT_TRUE(pump([&] { return current<login::LoginView>() != nullptr; }));
        settle();
    }

    // --- input as the desktop delivers it -------------------------------------------------------
    void press(Pointer how, QPoint p)
    {
        if (how == Pointer::Touch)
            QTest::touchEvent(window.get(), touchScreen()).press(0, p, window.get());
        else
            QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, p);
    }
    void move(Pointer how, QPoint p)
    {
        if (how == Pointer::Touch)
            QTest::touchEvent(window.get(), touchScreen()).move(0, p, window.get());
        else
            QTest::mouseMove(window.get(), p);
    }
    void release(Pointer how, QPoint p)
    {
        if (how == Pointer::Touch)
            QTest::touchEvent(window.get(), touchScreen()).release(0, p, window.get());
        else
            QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, p);
    }
    void tapAt(Pointer how, QPoint p)
    {
        press(how, p);
        release(how, p);
        advanceFrames(2);
    }
    void tapOn(Pointer how, const platform::display::DisplayObject& o) { tapAt(how, whole(screentest::stageCentre(o))); }
    // A move of `dx` in `steps` equal moves, one frame apart; a short, quick one is a throw.
    void swipe(Pointer how, QPoint from, int dx, int steps)
    {
        press(how, from);
        for (int i = 1; i <= steps; ++i) {
            advanceFrames(1);
            move(how, from + QPoint(dx * i / steps, 0));
        }
        release(how, from + QPoint(dx, 0));
        advanceFrames(1);
    }
    // Latin keys, each pressed and released on the window.
    void typeKeys(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
        advanceFrames(1);
    }
    // What a desktop input method sends to the focus: a composition, or a committed text.
    void compose(const QString& preedit)
    {
        QInputMethodEvent e(preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1)});
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &e);
        advanceFrames(1);
    }
    void commit(const QString& text)
    {
        QInputMethodEvent e;
        e.setCommitString(text);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &e);
        advanceFrames(1);
    }

    // The window resized as a desktop resizes it; true once the stage has the new size.
    bool resizeTo(QSize size)
    {
        window->resize(size);
        const bool done = waitUntil([&] {
            return window->size() == size && window->stage().stageWidth() == size.width() &&
                   window->stage().stageHeight() == size.height();
        });
        advanceFrames(3);
        return done;
    }

    // The window's picture as its backing store holds it after a paint, saved under `name`.
    QImage grab(const QString& name)
    {
        window->driver().redrawNow();
        QEvent paint(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window.get(), &paint);
        QImage image = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(screentest::saveScreenshot(image, name)) << qPrintable(screentest::screenshotPath(name));
        return image;
    }

    // --- the screens ------------------------------------------------------------------------------
    static int page(diancai::DianCaiView& menu) { return menu.pageIndicator()->pageLayout()->page(); }
    static Decimal inCart() { return diancai::ShoppingCart::getInstance()->num(); }

    // Login, shift, workstation and outlet, each by `how`; the menu once it shows its dishes.
    std::shared_ptr<diancai::DianCaiView> walkToMenu(Pointer how)
    {
        auto login = panel();
        EXPECT_TRUE(login);
        if (!login)
            return nullptr;
        tapOn(how, *login->hotelCodeInput);
        typeKeys(QStringLiteral("tlv01"));
        tapOn(how, *login->userNameInput);
        typeKeys(QStringLiteral("WAITER"));
        tapOn(how, *login->passwordInput);
        typeKeys(QStringLiteral("waiter123"));
        EXPECT_EQ(login->hotelCodeInput->text(), QStringLiteral("TLV01"));
        EXPECT_EQ(login->userNameInput->text(), QStringLiteral("WAITER"));
        EXPECT_EQ(login->passwordInput->text(), QStringLiteral("waiter123"));
        tapOn(how, *login->loginButton);
        EXPECT_TRUE(pump([&] { return current<login::CashierSelectView>() != nullptr; }, 30000)) << qPrintable(alertTexts().join('|'));
        settle();
        auto shifts = current<login::CashierSelectView>();
        if (!shifts)
            return nullptr;
        auto rows = screentest::findAll<login::ItemRendererForCashier>(shifts->list.get());
        EXPECT_FALSE(rows.empty());
        if (rows.empty())
            return nullptr;
        tapOn(how, *rows.front());
        EXPECT_TRUE(pump([&] { return current<login::WorkStationView>() || current<home::HomeView>(); }, 30000));
        if (auto station = current<login::WorkStationView>()) {
            settle();
            // The terminal's name comes through the input method, as Chinese is typed here.
            tapOn(how, *station->panel->descriptInput);
            commit(QStringLiteral("吧台点菜机"));
            EXPECT_EQ(station->panel->descriptInput->text(), QStringLiteral("吧台点菜机"));
            tapOn(how, *station->panel->okButton);
        }
        EXPECT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }, 30000));
        auto home = current<home::HomeView>();
        if (!home || !pump([&] { return !home->outlets().isEmpty(); }, 30000))
            return nullptr;
        settle();
        std::shared_ptr<orvalen::renderer::ItemRendererForRoom> first;
        for (const auto& t : screentest::findAll<orvalen::renderer::ItemRendererForRoom>(home->outletList().get()))
            if (t->visible() && t->index() == 0)
                first = t;
        EXPECT_TRUE(first);
        if (!first)
            return nullptr;
        tapOn(how, *first);
        EXPECT_TRUE(pump([&] { return current<diancai::DianCaiView>() != nullptr; }, 30000));
        auto menu = current<diancai::DianCaiView>();
        EXPECT_TRUE(menu && pump([&] { return !menu->menu().entries().empty() && !shownDishTiles(*menu).empty(); }, 30000));
        settle();
        return menu;
    }

    // Pages the dish grid on by a throw to the left and back by one to the right, each a short
    // quick swipe over the middle of the grid.
    void throwPages(Pointer how, diancai::DianCaiView& menu, const char* shotName)
    {
        ASSERT_GE(menu.pageIndicator()->pageLayout()->pageCount(), 2);
        ASSERT_EQ(page(menu), 1);
        const QRectF grid = screentest::stageBounds(*menu.dishList());
        const QPoint middle = whole(grid.center());
        const int reach = int(grid.width() / 3);
        const double first = menu.dishList()->horizontalScrollPosition();
        swipe(how, middle, -reach, 3);
        advance(800);  // the page tween
        advanceFrames(2);
        EXPECT_EQ(page(menu), 2) << "a throw to the left turns one page on";
        EXPECT_NEAR(menu.dishList()->horizontalScrollPosition(), first + menu.dishList()->width(), 1) << "the page stands whole";
        grab(QString::fromLatin1(shotName));
        swipe(how, middle, reach, 3);
        advance(800);
        advanceFrames(2);
        EXPECT_EQ(page(menu), 1) << "and one to the right back";
        EXPECT_NEAR(menu.dishList()->horizontalScrollPosition(), first, 1);
    }

    std::unique_ptr<StageWindow> window;
    std::shared_ptr<orvalen::app::Talvero> app;
};

TEST_F(WindowRoad, ATouchScreenAndTheInputMethodWalkToTheMenuSearchAndFillTheCart)
{
    ASSERT_NO_FATAL_FAILURE(boot());
    const QImage loginShot = grab(QStringLiteral("WindowRoad_Touch_01_Login"));
    EXPECT_EQ(loginShot.size(), QSize(1024, 768));
    EXPECT_EQ(loginShot, window->driver().renderImage().convertToFormat(QImage::Format_RGB32))
        << "the window shows what the stage draws";

    auto menu = walkToMenu(Pointer::Touch);
    ASSERT_TRUE(menu);
    grab(QStringLiteral("WindowRoad_Touch_02_Menu"));

    ASSERT_NO_FATAL_FAILURE(throwPages(Pointer::Touch, *menu, "WindowRoad_Touch_03_MenuPaged"));

    // A tap on a tile's "+" puts the dish in the cart.
    auto first = shownDishTiles(*menu).front();
    tapOn(Pointer::Touch, *first->stepper()->incrementIconButton());
    EXPECT_EQ(inCart(), Decimal(1));

    // Chinese typed into the search through the input method: the composition shows in the box
    // without searching yet, the committed text replaces it and searches.
    tapOn(Pointer::Touch, *menu->searchInput());
    auto field = screentest::findFirst<platform::display::TextField>(menu->searchInput().get());
    ASSERT_TRUE(field);
    ASSERT_EQ(&window->stage(), field->stage());
    ASSERT_EQ(window->stage().focus(), field.get()) << "the tap put the caret in the search box";
    EXPECT_TRUE(QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool());
    const std::size_t allShown = menu->menu().shown().size();
    const QRect box = screentest::stageBounds(*menu->searchInput()).toAlignedRect();
    const QImage empty = grab(QStringLiteral("WindowRoad_Touch_04_SearchFocused"));
    const QRectF emptyCaret = QGuiApplication::inputMethod()->cursorRectangle();
    EXPECT_TRUE(emptyCaret.isValid() && QRectF(box).adjusted(-1, -1, 1, 1).contains(emptyCaret))
        << "an empty box has a caret for the candidate window too: " << emptyCaret.x() << "," << emptyCaret.y() << " "
        << emptyCaret.width() << "x" << emptyCaret.height();
    compose(QStringLiteral("gongbao"));
    EXPECT_EQ(field->preeditText(), QStringLiteral("gongbao"));
    EXPECT_EQ(menu->searchInput()->text(), QString());
    EXPECT_EQ(menu->menu().shown().size(), allShown) << "a composition searches nothing";
    const QImage composing = grab(QStringLiteral("WindowRoad_Touch_05_Composing"));
    EXPECT_GT(screentest::differingPixels(empty, composing, box, 60), 40) << "the composition is drawn in the box";
    // The candidate window goes to the caret, which has moved past the composition.
    const QRectF caret = QGuiApplication::inputMethod()->cursorRectangle();
    EXPECT_TRUE(QRectF(box).adjusted(-1, -1, 1, 1).contains(caret)) << caret.x() << "," << caret.y() << " in " << box.x();
    EXPECT_GT(caret.left(), box.left() + 30);

    commit(QStringLiteral("宫保"));
    EXPECT_EQ(field->preeditText(), QString());
    EXPECT_EQ(menu->searchInput()->text(), QStringLiteral("宫保"));
    advanceFrames(2);
    const auto found = shownDishTiles(*menu);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->dish()->descript().value_or(""), QStringLiteral("宫保鸡丁"));
    const QImage searched = grab(QStringLiteral("WindowRoad_Touch_06_Searched"));
    EXPECT_GT(screentest::differingPixels(composing, searched, box, 60), 40) << "the committed text replaced the composition";
    tapOn(Pointer::Touch, *found.front()->stepper()->incrementIconButton());
    EXPECT_EQ(inCart(), Decimal(2));
}

TEST_F(WindowRoad, TheMouseDoesTheSameAndTheStageFollowsEveryWindowSize)
{
    ASSERT_NO_FATAL_FAILURE(boot());
    auto menu = walkToMenu(Pointer::Mouse);
    ASSERT_TRUE(menu);
    ASSERT_NO_FATAL_FAILURE(throwPages(Pointer::Mouse, *menu, "WindowRoad_Mouse_MenuPaged"));
    tapOn(Pointer::Mouse, *shownDishTiles(*menu).front()->stepper()->incrementIconButton());
    EXPECT_EQ(inCart(), Decimal(1));

    // The design is stretched over the window on each axis: the whole of it shows, whatever
    // the window's shape, and a tap lands where the picture shows its target.
    struct Size { const char* name; QSize size; };
    const Size sizes[] = {
        {"1280x960", {1280, 960}}, {"800x600", {800, 600}}, {"1366x768", {1366, 768}}, {"1024x768", {1024, 768}},
    };
    int added = 1;
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(resizeTo(s.size));
        const double sx = s.size.width() / 1024.0;
        const double sy = s.size.height() / 768.0;
        EXPECT_DOUBLE_EQ(app->scaleX(), sx);
        EXPECT_DOUBLE_EQ(app->scaleY(), sy);
        // A hairline may stand half a design pixel out.
        const QRectF shown = screentest::stageBounds(*menu);
        EXPECT_NEAR(shown.left(), 0, sx);
        EXPECT_NEAR(shown.top(), 0, sy);
        EXPECT_NEAR(shown.right(), s.size.width(), sx) << "the screen reaches the window's right edge";
        EXPECT_NEAR(shown.bottom(), s.size.height(), sy) << "and its bottom";

        const QImage picture = grab(QStringLiteral("WindowRoad_Size_") + QString::fromLatin1(s.name));
        ASSERT_EQ(picture.size(), s.size);
        // Where the screen ends, the window's own white would show: the design covers the
        // last column and row, the title bar spans the width, the category column the height.
        const QRect lastColumn(s.size.width() - 2, 0, 2, s.size.height());
        const QRect lastRow(0, s.size.height() - 2, s.size.width(), 2);
        EXPECT_EQ(screentest::countColour(picture, lastColumn, 0xFFFFFF, 2), 0);
        EXPECT_EQ(screentest::countColour(picture, lastRow, 0xFFFFFF, 2), 0);
        const QRect titleBar(int(600 * sx), 2, s.size.width() - int(600 * sx), int(28 * sy));
        const QRect categories(0, int(60 * sy), int(200 * sx), int(700 * sy) - int(60 * sy));
        EXPECT_LT(qGray(screentest::averageColour(picture, titleBar) | 0xFF000000u), 160)
            << "the dark title bar over the whole width";
        EXPECT_LT(qGray(screentest::averageColour(picture, categories) | 0xFF000000u), 120) << "the dark category column";

        // The "+" at its scaled place is green and takes the tap.
        auto plus = shownDishTiles(*menu).front()->stepper()->incrementIconButton();
        const QRectF plusBox = screentest::stageBounds(*plus);
        const QPoint at = whole(plusBox.center());
        // Off the white cross, inside the round button.
        const QColor green = QColor::fromRgb(picture.pixel(at + whole(QPointF(plusBox.width() / 4, plusBox.height() / 4))));
        EXPECT_GT(green.green(), green.red() + 40) << "the plus button is drawn where it is hit";
        tapAt(Pointer::Mouse, at);
        EXPECT_EQ(inCart(), Decimal(++added)) << "a click at the scaled place";
        tapAt(Pointer::Touch, at);
        EXPECT_EQ(inCart(), Decimal(++added)) << "a touch at the scaled place";

        // The caret the input method's candidate window follows is in window coordinates.
        tapOn(Pointer::Mouse, *menu->searchInput());
        ASSERT_TRUE(window->stage().focus());
        const QRectF box = screentest::stageBounds(*menu->searchInput());
        compose(QStringLiteral("yu"));
        const QRectF caret = QGuiApplication::inputMethod()->cursorRectangle();
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(caret)) << "caret " << caret.x() << "," << caret.y() << " "
                                                                 << caret.width() << "x" << caret.height();
        EXPECT_GT(caret.height(), 10 * sy);
        commit(QString());
        // A page throw at this size still turns one page.
        ASSERT_NO_FATAL_FAILURE(throwPages(Pointer::Touch, *menu, (std::string("WindowRoad_Size_") + s.name + "_Paged").c_str()));
    }
}

} // namespace
#endif
