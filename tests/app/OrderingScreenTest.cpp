// The ordering screens on the stand-in server's demo hotel, from a real login: the outlet
// choice, the menu of an outlet with its categories, pages and search, dishes added and
// removed with the cart table checked against memory after each step, the password check
// before leaving, and the cart question when another outlet is chosen.
#include "MenuTiles.h"
#include "CartMirror.h"
#include "ShellScreenFixture.h"

#include "FaultInjector.h"

#include "app/AppUpdateManager.h"
#include "app/AppUpdateManager2.h"
#include "app/BusyMask.h"
#include "component/LoadingView.h"
#include "util/IntSocketUtil.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineIds.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/DianCaiViewList.h"
#include "view/diancai/DianCaiMorePriceChoose.h"
#include "view/diancai/FoodPreviewView.h"
#include "view/diancai/ShoppingCart.h"
#include "view/home/HomeView.h"
#include "view/login/CashierSelectView.h"
#include "view/login/ItemRendererForCashier.h"
#include "view/login/WorkStationPanel.h"
#include "view/login/WorkStationView.h"
#include "view/other/VerifyView.h"
#include "view/setting/LinkSettingView.h"

#include "component/IconButton.h"
#include "component/LabelWithIcon.h"
#include "component/CusLabelRoll.h"
#include "component/ItemRaidLabe.h"
#include "component/NumericStepperForCus.h"
#include "component/NumericStepperForCusWithBigIcon.h"
#include "component/TextInputWithIcon.h"
#include "component/TextInputWithSearchIcon.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalPosOrderCrud.h"
#include "renderer/ItemRendererForCategory.h"
#include "platform/display/TextField.h"
#include "platform/display/Bitmap.h"
#include "renderer/ItemRendererForFood.h"
#include "renderer/ItemRendererForRoom.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Image.h"
#include "ui/component/List.h"
#include "component/ItemRendererForMorePrice.h"
#include "layout/ListPageVirtualLayoutForIndicator.h"
#include "localdb/EntityManager.h"
#include "localdb/LocalSQLConnection.h"

using namespace apptest;
using namespace orvalen::view;
using orvalen::localdb::LocalPlu;
using orvalen::renderer::ItemRendererForFood;
using platform::core::Decimal;

namespace {

class OrderingScreen : public ShellScreen {
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        diancai::CartLineIds::resetForTests();
    }
    void TearDown() override
    {
        diancai::ShoppingCart::resetForTests();
        diancai::FoodPreviewView::resetForTests();
        orvalen::app::AppUpdateManager::resetForTests();
        orvalen::app::AppUpdateManager2::resetForTests();
        orvalen::app::BusyMask::close();
        orvalen::component::LoadingView::resetForTests();
        ShellScreen::TearDown();
    }
    // Logs in as the demo waiter, takes the first shift and reaches the outlet choice, with
    // its tiles unless told not to wait for them.
    std::shared_ptr<home::HomeView> toOutletChoice(bool withTiles = true)
    {
        boot();
        fill(QStringLiteral("TLV01"), QStringLiteral("WAITER"), QStringLiteral("waiter123"));
        pressLogin();
        EXPECT_TRUE(pump([&] { return current<login::CashierSelectView>() != nullptr; }, 30000));
        settle();
        auto shifts = current<login::CashierSelectView>();
        if (!shifts)
            return nullptr;
        auto rows = screentest::findAll<login::ItemRendererForCashier>(shifts->list.get());
        EXPECT_FALSE(rows.empty());
        if (rows.empty())
            return nullptr;
        tap(*rows[0]);
        // The terminal's description is asked for once, on a first visit: filled and sent
        // once, as a waiter would, and the outlets come after its answer.
        EXPECT_TRUE(pump([&] { return current<login::WorkStationView>() || current<home::HomeView>(); }, 30000));
        if (auto station = current<login::WorkStationView>()) {
            settle();
            station->panel->descriptInput->setText(QStringLiteral("吧台点菜机"));
            advanceFrames(1);
            tap(*station->panel->okButton);
        }
        EXPECT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }, 30000));
        auto home = current<home::HomeView>();
        if (withTiles)
            EXPECT_TRUE(pump([&] { return home && !home->outlets().isEmpty(); }, 30000));
        settle();
        return home;
    }
    // The demo hotel's dish pictures into the local picture folder, as the resource update does.
    void downloadPictures()
    {
        QString base = server->baseUrl();
        base.chop(1);
        orvalen::util::IntSocketUtil::addressLookup = [base](const QString& key) {
            return key == orvalen::util::IntSocketUtil::POS_ASSETS_URL ? base + QStringLiteral("/pluPhoto") : base;
        };
        orvalen::app::AppUpdateManager::startResourceUpdate(QStringLiteral("TLV01"));
        EXPECT_TRUE(pump([] {
            return !orvalen::app::AppUpdateManager2::running() && orvalen::app::AppUpdateManager2::totalCount() > 0 &&
                   orvalen::app::AppUpdateManager2::count() == orvalen::app::AppUpdateManager2::totalCount();
        }, 60000));
        orvalen::util::IntSocketUtil::addressLookup = nullptr;
        settle();
    }
    std::vector<std::shared_ptr<orvalen::renderer::ItemRendererForRoom>> outletTiles(home::HomeView& home)
    {
        std::vector<std::shared_ptr<orvalen::renderer::ItemRendererForRoom>> out;
        for (const auto& t : screentest::findAll<orvalen::renderer::ItemRendererForRoom>(home.outletList().get()))
            if (t->visible())
                out.push_back(t);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    std::shared_ptr<diancai::DianCaiView> toMenu(home::HomeView& home, int outlet)
    {
        tap(*outletTiles(home).at(size_t(outlet)));
        EXPECT_TRUE(pump([&] { return current<diancai::DianCaiView>() != nullptr; }, 30000));
        auto menu = current<diancai::DianCaiView>();
        EXPECT_TRUE(pump([&] { return menu && !menu->menu().entries().empty(); }, 30000));
        settle();
        return menu;
    }
    std::vector<std::shared_ptr<ItemRendererForFood>> tiles(diancai::DianCaiView& menu) { return shownDishTiles(menu); }
    // The cart as memory holds it, checked against the cart table.
    QStringList cart()
    {
        return apptest::cartCheckedAgainstTable([](const orvalen::entity::PosOrder& l) { return l.id().value_or("") + ":" + apptest::codeTimesNumber(l); });
    }
    void selectCategory(diancai::DianCaiView& menu, int index)
    {
        for (const auto& row : screentest::findAll<orvalen::renderer::ItemRendererForCategory>(menu.categoryList().get()))
            if (row->visible() && row->index() == index) {
                tap(*row);
                advanceFrames(3);
                return;
            }
        ADD_FAILURE() << "no category row " << index;
    }
    // The text of a label as drawn: the union of its characters' boxes, on the stage.
    static QRectF drawnText(const pexo::component::Label& label)
    {
        QRectF r;
        for (const auto& field : screentest::findAll<platform::display::TextField>(const_cast<pexo::component::Label*>(&label)))
            for (int i = 0; i < field->text().size(); ++i) {
                const QRectF c = field->getCharBoundaries(i);
                if (!c.isEmpty())
                    r |= QRectF(field->localToGlobal(c.topLeft()), field->localToGlobal(c.bottomRight()));
            }
        return r;
    }
    // The marked rows keep their icon clear of the small line, and name and icon inside the row.
    void expectMarksClearOfSecondLine(diancai::DianCaiView& menu)
    {
        int marked = 0;
        for (const auto& row : screentest::findAll<orvalen::renderer::ItemRendererForCategory>(menu.categoryList().get())) {
            if (!row->visible() || !screentest::isShowing(*row) || !row->showsIcon())
                continue;
            ++marked;
            const QRectF rowBox = screentest::stageBounds(*row);
            const QRectF icon = screentest::stageBounds(*row->iconDisplay());
            const QRectF name = drawnText(*row->nameDisplay());
            const QRectF other = drawnText(*row->otherDisplay());
            const QString what = row->nameDisplay()->text();
            ASSERT_FALSE(icon.isEmpty()) << qPrintable(what);
            ASSERT_FALSE(name.isEmpty()) << qPrintable(what);
            ASSERT_FALSE(other.isEmpty()) << qPrintable(what);
            EXPECT_FALSE(icon.intersects(other)) << qPrintable(what);
            EXPECT_FALSE(icon.intersects(name)) << qPrintable(what);
            EXPECT_GE(icon.left(), name.right()) << qPrintable(what);
            EXPECT_TRUE(rowBox.contains(icon)) << qPrintable(what);
            EXPECT_TRUE(rowBox.contains(name)) << qPrintable(what);
        }
        EXPECT_EQ(marked, 2);
    }
};

TEST_F(OrderingScreen, OutletChoiceMenuCartAndPasswordCheckOnTheDemoHotel)
{
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    const auto outlets = outletTiles(*home);
    ASSERT_GE(outlets.size(), 2u);
    const QImage choice = screenshot(QStringLiteral("OrderingScreen_OutletChoice"));
    EXPECT_FALSE(outlets[0]->nameDisplay()->text().isEmpty());
    {
        // The picture fills the tile into its rounded corners: no crescent of the darker ground
        // under it shows at any corner.
        const QRect tile = screentest::stageBounds(*outlets[0]).toRect();
        const quint32 ground = 0x4E6E86;
        const QRect corners[] = {{tile.left() + 3, tile.top() + 5, 3, 3}, {tile.right() - 5, tile.top() + 5, 3, 3},
                                 {tile.left() + 3, tile.bottom() - 7, 3, 3}, {tile.right() - 5, tile.bottom() - 7, 3, 3}};
        for (const QRect& corner : corners)
            EXPECT_EQ(screentest::countColour(choice, corner, ground, 12), 0)
                << corner.x() << "," << corner.y() << " in a tile at " << tile.x() << "," << tile.y();
    }

    downloadPictures();
    auto menu = toMenu(*home, 0);
    ASSERT_TRUE(menu);
    EXPECT_EQ(orvalen::localdb::LocalUser::pccode, menu->pccode);
    ASSERT_GE(menu->menu().entries().size(), 3u);
    EXPECT_EQ(menu->menu().entries()[0].label(false), QStringLiteral("推荐菜"));
    selectCategory(*menu, 1);  // 所有
    ASSERT_FALSE(tiles(*menu).empty());
    // The thumbnails load from the local picture folder.
    EXPECT_TRUE(pump([&] {
        for (const auto& t : tiles(*menu))
            if (ItemRendererForFood::pictureOf(*t->dish()))
                return true;
        return false;
    }));
    advance(300);
    advanceFrames(5);
    const QImage page = screenshot(QStringLiteral("OrderingScreen_MenuPage"));
    const auto pictured = tiles(*menu).front();
    const QRect picture = screentest::stageBounds(*pictured).toRect().adjusted(20, 20, -20, -80);
    EXPECT_GT(screentest::distinctColours(page, picture), 50) << "a photo, not a plain placeholder";

    // Adding and removing dishes, the table in step after every step.
    auto first = tiles(*menu).front();
    const auto dish = first->dish();
    ASSERT_TRUE(dish);
    tap(*first->stepper()->incrementIconButton());
    advanceFrames(2);
    EXPECT_EQ(cart().size(), 1);
    tap(*first->stepper()->incrementIconButton());
    advanceFrames(2);
    const auto afterTwo = cart();
    ASSERT_EQ(afterTwo.size(), 1) << "merged";
    EXPECT_TRUE(afterTwo[0].endsWith("x2")) << qPrintable(afterTwo[0]);
    auto badge = diancai::ShoppingCart::getInstance();
    EXPECT_EQ(badge->num(), Decimal(2));
    EXPECT_EQ(badge->price(), diancai::CartAmounts::cartTotals().total);
    if (tiles(*menu).size() > 1) {
        tap(*tiles(*menu)[1]->stepper()->incrementIconButton());
        advanceFrames(2);
        EXPECT_EQ(cart().size(), 2);
    }
    advanceFrames(2);
    screenshot(QStringLiteral("OrderingScreen_MenuWithCart"));
    tap(*first->stepper()->decrementIconButton());
    tap(*first->stepper()->decrementIconButton());
    advanceFrames(2);
    for (const QString& line : cart())
        EXPECT_FALSE(line.contains(":" + dish->code().value_or("?") + "x")) << "removed at 0";

    // Search by a piece of the name.
    const QString name = dish->descript().value_or(QString());
    ASSERT_FALSE(name.isEmpty());
    type(*menu->searchInput(), name.left(1));
    advanceFrames(3);
    for (const auto& d : menu->menu().shown())
        EXPECT_TRUE(d->descript().value_or("").toLower().contains(name.left(1).toLower()) ||
                    d->helpcode().value_or("").toLower().contains(name.left(1).toLower()) ||
                    d->code().value_or("").toLower().contains(name.left(1).toLower()));
    EXPECT_FALSE(menu->menu().shown().empty());
    screenshot(QStringLiteral("OrderingScreen_Search"));

    // Leaving asks for the password: wrong, empty, then right.
    tap(*menu->backButton());
    advanceFrames(2);
    auto check = screentest::findFirst<other::VerifyView>(&stage());
    ASSERT_TRUE(check && check->parent());
    for (const QString& typed : {QStringLiteral("wrong"), QString()}) {
        check->passwordInput()->setText(typed);
        check->confirm();
        advanceFrames(1);
        EXPECT_EQ(current<diancai::DianCaiView>(), menu) << qPrintable(typed);
    }
    check->passwordInput()->setText(QStringLiteral("waiter123"));
    check->confirm();
    EXPECT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }));
    settle();

    // Another outlet while the cart holds a line: the question; "取消" keeps the cart.
    ASSERT_FALSE(LocalPlu::list()->isEmpty());
    const QStringList kept = cart();
    tap(*outletTiles(*home).at(1));
    ASSERT_TRUE(alertShown(home::HomeView::CART_QUESTION));
    screenshot(QStringLiteral("OrderingScreen_CartQuestion"));
    pressAlertButton(QStringLiteral("取消"));
    ASSERT_TRUE(pump([&] { return current<diancai::DianCaiView>() != nullptr; }));
    EXPECT_EQ(cart(), kept);
    EXPECT_NE(orvalen::localdb::LocalUser::pccode, QString());
}

TEST_F(OrderingScreen, PagesSoldOutMarksPreviewVariantsAndRestoreOnTheDemoMenu)
{
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    auto menu = toMenu(*home, 0);
    ASSERT_TRUE(menu);

    // Recommended dishes first, the menu's flagged ones only.
    for (const auto& d : menu->menu().shown())
        EXPECT_TRUE(d->isRecommended()) << qPrintable(d->code().value_or(""));

    // Sold out when nothing is left: 1303 (20 of 20) and 2208 (2 of 2); 1701 and 1605 are not.
    selectCategory(*menu, 1);
    QStringList soldOut;
    for (const auto& d : menu->menu().allDishes())
        if (d->isSellOff() == QStringLiteral("T"))
            soldOut << d->code().value_or("");
    EXPECT_TRUE(soldOut.contains("1303")) << qPrintable(soldOut.join(','));
    for (const QString& code : soldOut)
        EXPECT_TRUE(code == "1303" || code == "2208") << qPrintable(code) << " has some left";
    menu->searchInput()->setText(QString());
    type(*menu->searchInput(), QStringLiteral("1303"));
    advanceFrames(3);
    ASSERT_FALSE(tiles(*menu).empty());
    auto marked = tiles(*menu).front();
    EXPECT_TRUE(screentest::isShowing(*marked->soldOutDisplay()));
    EXPECT_FALSE(screentest::isShowing(*marked->stepper()));
    screenshot(QStringLiteral("OrderingScreen_SoldOut"));
    menu->searchInput()->setText(QString());
    type(*menu->searchInput(), QString());

    // Paging: a fling moves one page; past the last page of a category the next one comes.
    const int categories = int(menu->menu().entries().size());
    ASSERT_GE(categories, 4);
    selectCategory(*menu, 2);
    auto layout = std::dynamic_pointer_cast<orvalen::layout::ListPageVirtualLayoutForIndicator>(menu->dishList()->virtualLayout());
    ASSERT_TRUE(layout);
    const int pages = layout->pageCount();
    for (int i = 0; i < pages; ++i) {
        drag(*menu->dishList(), -400, 0, 4);
        advance(600);
        advanceFrames(3);
    }
    EXPECT_EQ(menu->menu().selectedIndex(), 3) << "past the last of " << pages << " pages";
    EXPECT_EQ(menu->categoryList()->selectedIndex(), 3);

    // The preview: a tap on a tile opens it, swipes page, a short tap closes it.
    selectCategory(*menu, 1);
    auto tile = tiles(*menu).at(1);
    tapAt(screentest::stageBounds(*tile).topLeft() + QPointF(40, 40));
    advanceFrames(3);
    auto preview = diancai::FoodPreviewView::getInstance();
    ASSERT_TRUE(screentest::isShowing(*preview));
    EXPECT_EQ(preview->selectedIndex(), 1);
    EXPECT_TRUE(diancai::ShoppingCart::getInstance()->isMini());
    screenshot(QStringLiteral("OrderingScreen_Preview"));
    preview->gesture(600, 500);  // exactly 100 to the left: the next dish
    advanceFrames(2);
    EXPECT_EQ(preview->selectedIndex(), 2);
    preview->gesture(500, 600);
    advanceFrames(2);
    EXPECT_EQ(preview->selectedIndex(), 1);
    tap(*preview->stepper()->incrementIconButton());
    advanceFrames(2);
    EXPECT_EQ(cart().size(), 1);
    preview->gesture(500, 599);  // 99: closes
    advanceFrames(2);
    EXPECT_FALSE(preview->visible());
    EXPECT_FALSE(diancai::ShoppingCart::getInstance()->isMini());

    // A dish sold in variants: its tag opens the chooser instead of the preview.
    std::shared_ptr<ItemRendererForFood> head;
    for (int guard = 0; guard < 12 && !head; ++guard) {
        for (const auto& t : tiles(*menu))
            if (screentest::isShowing(*t->variantDisplay()))
                head = t;
        if (!head) {
            drag(*menu->dishList(), -400, 0, 4);
            advance(600);
            advanceFrames(3);
        }
    }
    ASSERT_TRUE(head);
    tap(*head->variantDisplay());
    advanceFrames(3);
    auto chooser = screentest::findFirst<diancai::DianCaiMorePriceChoose>(&stage());
    ASSERT_TRUE(chooser && chooser->parent());
    EXPECT_FALSE(preview->visible());
    auto variantTiles = screentest::findAll<orvalen::component::ItemRendererForMorePrice>(chooser->variantList().get());
    ASSERT_FALSE(variantTiles.empty());
    tap(*variantTiles.front());
    tap(*chooser->stepper()->incrementIconButton());
    tap(*chooser->stepper()->incrementIconButton());
    advanceFrames(2);
    screenshot(QStringLiteral("OrderingScreen_Variants"));
    chooser->confirm();
    advanceFrames(2);
    const QStringList shown = cart();
    ASSERT_EQ(shown.size(), 2);

    // A restart: memory is gone, the table gives the same cart back.
    LocalPlu::list()->removeAll();
    orvalen::localdb::EntityManager::getInstance().closeConnection();
    orvalen::localdb::LocalSQLConnection::closeAll();
    menu->doafter();
    EXPECT_EQ(cart(), shown);
    EXPECT_EQ(diancai::ShoppingCart::getInstance()->num(), diancai::CartAmounts::cartTotals().count);
}

// A first run: no picture downloaded yet, the first page of the first outlet as it opens.
// Every tile shows the no-picture image, and a name that fits stands still at the left of
// the bottom strip, clear of the price.
TEST_F(OrderingScreen, FirstMenuPageWithoutDownloadedPicturesShowsPlaceholdersAndNames)
{
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    auto menu = toMenu(*home, 0);
    ASSERT_TRUE(menu);
    advanceFrames(20);  // a rolling name would have moved by now
    const auto shown = tiles(*menu);
    ASSERT_GE(shown.size(), 2u);
    const QImage page = screenshot(QStringLiteral("OrderingScreen_FirstRunMenu"));
    const auto placeholder = orvalen::theme::AssetsBitmapData::foodNoneIcon;
    ASSERT_TRUE(placeholder);
    for (const auto& t : shown) {
        const QString code = t->dish()->code().value_or("?");
        EXPECT_FALSE(ItemRendererForFood::pictureOf(*t->dish())) << qPrintable(code);
        EXPECT_EQ(t->pictureDisplay()->bitmapdata(), placeholder) << qPrintable(code);
        // The placeholder is light grey where a bare tile is dark.
        const QRect inner = screentest::stageBounds(*t->pictureDisplay()).toRect().adjusted(12, 12, -12, -12);
        EXPECT_GT(qGray(screentest::averageColour(page, inner)), 180) << qPrintable(code);

        const auto name = t->nameDisplay();
        EXPECT_EQ(name->text(), t->dish()->descript().value_or(QString())) << qPrintable(code);
        ASSERT_FALSE(name->text().isEmpty());
        const QRectF tile = screentest::stageBounds(*t);
        const QRectF label = screentest::stageBounds(*name);
        EXPECT_NEAR(label.left() - tile.left(), 8, 1) << qPrintable(code);
        EXPECT_GE(label.top(), tile.bottom() - ItemRendererForFood::STRIP_HEIGHT - 1) << qPrintable(code);
        EXPECT_LE(label.right(), screentest::stageBounds(*t->priceDisplay()).left()) << qPrintable(code);
        if (ItemRendererForFood::nameLength(name->text()) * 15 + 1 <= name->width()) {
            EXPECT_FALSE(name->isRoll()) << qPrintable(code);
            EXPECT_EQ(name->textX(), 0) << qPrintable(code);
            // The name's white ink begins at the label's left edge, not centred in it.
            const QRect head = label.toRect().adjusted(0, 0, -int(label.width()) + 14, 0);
            EXPECT_GT(screentest::countColour(page, head, 0xFFFFFF, 60), 8) << qPrintable(code);
        }
    }
}

// The English switch as stored before start-up: the dish tiles and the category rows name
// everything in English, with the Chinese name as the row's second line.
TEST_F(OrderingScreen, MenuInEnglishNamesDishesAndCategoriesInEnglish)
{
    using orvalen::localdb::EncryptedLocalStoreUtil;
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::USE_ENGLISH_LANGUAGE, QStringLiteral("1"));
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    ASSERT_TRUE(orvalen::app::AppDataManager::getInstance().useEnglishLanguage);
    auto menu = toMenu(*home, 0);
    ASSERT_TRUE(menu);
    selectCategory(*menu, 1);  // all dishes
    advanceFrames(20);
    const QImage page = screenshot(QStringLiteral("OrderingScreen_MenuInEnglish"));

    const auto shown = tiles(*menu);
    ASSERT_GE(shown.size(), 2u);
    for (const auto& t : shown) {
        const auto dish = t->dish();
        const QString english = dish->descriptEn().value_or(QString());
        ASSERT_FALSE(english.isEmpty()) << qPrintable(dish->code().value_or("?"));
        EXPECT_NE(english, dish->descript().value_or(QString()));
        EXPECT_EQ(t->nameDisplay()->text(), english);
        // An ASCII name counts half a full-width character, so most fit and stand still.
        if (!t->nameDisplay()->isRoll()) {
            const QRect head = screentest::stageBounds(*t->nameDisplay()).toRect();
            EXPECT_GT(screentest::countColour(page, QRect(head.left(), head.top(), 12, head.height()), 0xFFFFFF, 60), 4)
                << qPrintable(english);
        }
    }

    int rows = 0;
    for (const auto& row : screentest::findAll<orvalen::renderer::ItemRendererForCategory>(menu->categoryList().get())) {
        if (!row->visible() || !screentest::isShowing(*row))
            continue;
        const auto& entry = menu->menu().entries().at(size_t(row->index()));
        EXPECT_EQ(row->nameDisplay()->text(), entry.label(true)) << row->index();
        EXPECT_EQ(row->otherDisplay()->text(), entry.label(false)) << row->index();
        EXPECT_NE(row->nameDisplay()->text(), row->otherDisplay()->text()) << row->index();
        ++rows;
    }
    EXPECT_GE(rows, 3);
    EXPECT_EQ(menu->menu().entries()[0].label(true), QStringLiteral("Chef's Recommendation"));
    expectMarksClearOfSecondLine(*menu);
}

TEST_F(OrderingScreen, CategoryMarksStayClearOfTheSecondLineInChinese)
{
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    ASSERT_FALSE(orvalen::app::AppDataManager::getInstance().useEnglishLanguage);
    auto menu = toMenu(*home, 0);
    ASSERT_TRUE(menu);
    advanceFrames(20);
    screenshot(QStringLiteral("OrderingScreen_CategoryMarksInChinese"));
    expectMarksClearOfSecondLine(*menu);
}

TEST_F(OrderingScreen, OutletChangesOnlyWithAnAnswerToTheCartQuestion)
{
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    QStringList opened;
    home->openMenu = [&](const QString& code, const QString&, const QString& rate) { opened << code + "@" + rate; };
    struct Step {
        const char* what;
        int outlet;
        const char* answer;  // nullptr: no question expected; "" a tap beside it
        const char* pccode;
        bool cartKept;
    };
    // The first choice has an empty cart; every later one a line and a remark.
    const Step steps[] = {
        {"first choice", 0, nullptr, "10", false},
        {"same outlet again", 0, nullptr, "10", true},
        {"another outlet, tap beside the question", 1, "", "10", true},
        {"another outlet, cancel", 1, "取消", "20", true},
        {"back, ok clears the cart and the remark", 0, "确定", "10", false},
    };
    int opens = 0;
    for (const Step& s : steps) {
        if (LocalPlu::list()->isEmpty() && opens > 0) {
            auto d = orvalen::entity::PosPluAll::create();
            d->setCode(QStringLiteral("1101"));
            d->setPrice(QStringLiteral("28"));
            ASSERT_TRUE(diancai::CartEditor::setDishQuantity(*d, Decimal(1), Decimal(0)));
            ASSERT_TRUE(diancai::CartEditor::setOrderRemark("01,", "少辣,", "快"));
        }
        tap(*outletTiles(*home).at(size_t(s.outlet)));
        advanceFrames(2);
        if (s.answer) {
            ASSERT_TRUE(alertShown(home::HomeView::CART_QUESTION)) << s.what;
            if (*s.answer)
                pressAlertButton(QString::fromUtf8(s.answer));
            else
                tapAt(QPointF(20, 20));
            advanceFrames(2);
            EXPECT_TRUE(alerts().empty()) << s.what;
        }
        if (!s.answer || *s.answer)
            ++opens;
        EXPECT_EQ(opened.size(), opens) << s.what;
        EXPECT_EQ(orvalen::localdb::LocalUser::pccode, QString::fromLatin1(s.pccode)) << s.what;
        EXPECT_EQ(!LocalPlu::list()->isEmpty(), s.cartKept) << s.what;
        if (!s.cartKept) {
            EXPECT_EQ(LocalPlu::remarkText(), "||") << s.what;
            EXPECT_TRUE(cart().isEmpty()) << s.what;
        }
    }
    ASSERT_GE(opened.size(), 2);
    EXPECT_EQ(opened[0], "10@0.1") << "the tapped outlet's service rate";
}

TEST_F(OrderingScreen, AFailedOutletRequestIsMadeAgainAtTheNextVisit)
{
    catering::Injection fault;
    fault.destination = QStringLiteral("posTableFacade");
    fault.operation = QStringLiteral("getPosPccode");
    server->server().faults().arm(fault);
    auto home = toOutletChoice(false);
    ASSERT_TRUE(home);
    advance(1000);
    for (int i = 0; i < 50; ++i)
        advanceFrames(1);
    ASSERT_TRUE(pump([&] { return alertTexts().join('|').contains(QStringLiteral("测试注入的错误")); }))
        << "the central error display shows the fault";
    closeAllAlerts();
    EXPECT_TRUE(home->outlets().isEmpty()) << "the failed request left no outlets";

    // The next visit: the screen comes on the stage again and asks once more.
    auto* holder = home->parent();
    ASSERT_TRUE(holder);
    holder->removeChild(home.get());
    holder->addChild(home);
    ASSERT_TRUE(pump([&] { return !home->outlets().isEmpty(); }));
    settle();
    EXPECT_GE(outletTiles(*home).size(), 2u);
}

// The navigator keeps its screens and only hides and shows them: coming back to the outlet
// choice (from the settings the error alert leads to) must ask again, and so must a tap on the
// empty screen, where a waiter stays after a reconnect.
TEST_F(OrderingScreen, AFailedOutletRequestIsMadeAgainWhenTheScreenShowsAgainOrIsTapped)
{
    catering::Injection fault;
    fault.operation = QStringLiteral("getPosPccode");
    server->server().faults().arm(fault);
    server->server().faults().arm(fault);
    auto home = toOutletChoice(false);
    ASSERT_TRUE(home);
    ASSERT_TRUE(pump([&] { return alertTexts().join('|').contains(QStringLiteral("测试注入的错误")); }));
    closeAllAlerts();
    ASSERT_TRUE(home->outlets().isEmpty());

    // Another screen over it and back: the second fault, shown again.
    ASSERT_TRUE(mainView()->pushView<orvalen::view::setting::LinkSettingView>());
    settle();
    mainView()->popView();
    ASSERT_TRUE(pump([&] { return alertTexts().join('|').contains(QStringLiteral("测试注入的错误")); })) << "asked again";
    closeAllAlerts();
    EXPECT_TRUE(home->outlets().isEmpty());

    // A tap on the empty screen: the outlets come.
    tapAt(QPointF(512, 400));
    ASSERT_TRUE(pump([&] { return !home->outlets().isEmpty(); }));
    settle();
    EXPECT_GE(outletTiles(*home).size(), 2u);
    EXPECT_TRUE(alertTexts().isEmpty()) << qPrintable(alertTexts().join('|'));
}

TEST_F(OrderingScreen, TwoLevelMenuOpensSectionsAndShowsTheirCategoriesDishes)
{
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    orvalen::app::AppDataManager::getInstance().useLevelMenu = true;  // read when the menu is made
    auto menu = toMenu(*home, 0);
    ASSERT_TRUE(menu) << qPrintable(uncaught.join('|'));
    const auto& entries = menu->menu().entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, diancai::CategoryEntry::Kind::Recommended);
    EXPECT_EQ(entries[1].kind, diancai::CategoryEntry::Kind::Section);
    EXPECT_EQ(menu->categoryList()->selectedIndex(), 0) << "the recommended entry, without a change announced";
    const auto rowsNow = [&] {
        std::map<int, std::shared_ptr<orvalen::renderer::ItemRendererForCategory2>> rows;
        for (const auto& r : screentest::findAll<orvalen::renderer::ItemRendererForCategory2>(menu->categoryList().get()))
            if (r->visible())
                rows[r->index()] = r;
        return rows;
    };
    auto rows = rowsNow();
    ASSERT_TRUE(rows.count(1));
    tap(*rows[1]);  // opens the first section
    advanceFrames(3);
    rows = rowsNow();
    ASSERT_TRUE(rows.count(2)) << "its categories listed under it";
    EXPECT_GT(rows[2]->nameDisplay()->leftMargin(), rows[1]->nameDisplay()->leftMargin()) << "indented";
    tap(*rows[2]);
    advanceFrames(3);
    ASSERT_FALSE(menu->menu().shown().empty());
    const QString category = entries[1].child.front().code.value_or("?");
    for (const auto& d : menu->menu().shown())
        EXPECT_EQ(d->sortCode(), category);
    screenshot(QStringLiteral("OrderingScreen_TwoLevelMenu"));

    // The table map asks for the password first, under its own title.
    int tableMaps = 0;
    menu->openTableMap = [&] { ++tableMaps; };
    tap(*menu->tableLabel());
    advanceFrames(2);
    EXPECT_TRUE(menu->tableLabel()->highlighted()) << "the label is lit while its check is open";
    auto check = screentest::findFirst<other::VerifyView>(&stage());
    ASSERT_TRUE(check && check->parent());
    EXPECT_EQ(check->title(), diancai::DianCaiView::TABLE_CHECK_TITLE);
    check->passwordInput()->setText(QStringLiteral("waiter12"));
    check->confirm();
    advance(100);
    advanceFrames(2);
    EXPECT_EQ(tableMaps, 0);
    check->passwordInput()->setText(QStringLiteral("waiter123"));
    check->confirm();
    advance(40);
    EXPECT_EQ(tableMaps, 0) << "50 ms after the check";
    advance(20);
    advanceFrames(1);
    EXPECT_EQ(tableMaps, 1);
    EXPECT_FALSE(check->parent()) << "the check is closed";
    EXPECT_FALSE(menu->tableLabel()->highlighted()) << "the label is no longer lit once the map opens";
}

} // namespace
