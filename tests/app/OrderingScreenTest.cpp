// The ordering screens on the stand-in server's demo hotel, from a real login: the outlet
// choice, the menu of an outlet with its categories, pages and search, dishes added and
// removed with the cart table checked against memory after each step, the password check
// before leaving, and the cart question when another outlet is chosen.
#include "ShellScreenFixture.h"

#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineIds.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/DianCaiViewList.h"
#include "view/diancai/ShoppingCart.h"
#include "view/home/HomeView.h"
#include "view/login/CashierSelectView.h"
#include "view/login/ItemRendererForCashier.h"
#include "view/login/WorkStationPanel.h"
#include "view/login/WorkStationView.h"
#include "view/other/VerifyView.h"

#include "component/IconButton.h"
#include "component/NumericStepperForCus.h"
#include "component/TextInputWithIcon.h"
#include "component/TextInputWithSearchIcon.h"
#include "localdb/LocalPosOrderCrud.h"
#include "renderer/ItemRendererForCategory.h"
#include "renderer/ItemRendererForFood.h"
#include "renderer/ItemRendererForRoom.h"
#include "ui/component/List.h"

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
        ShellScreen::TearDown();
    }
    // Logs in as the demo waiter, takes the first shift and reaches the outlet tiles.
    std::shared_ptr<home::HomeView> toOutletChoice()
    {
        boot();
        fill(QStringLiteral("TLV01"), QStringLiteral("WAITER"), QStringLiteral("waiter123"));
        pressLogin();
        EXPECT_TRUE(pump([&] { return current<login::CashierSelectView>() != nullptr; }, 30000));
        settle();
        auto rows = screentest::findAll<login::ItemRendererForCashier>(current<login::CashierSelectView>()->list.get());
        EXPECT_FALSE(rows.empty());
        if (rows.empty())
            return nullptr;
        tap(*rows[0]);
        // The terminal's description is asked for once, on a first visit: filled and sent
        // once, as a waiter would, and the outlets come after its answer.
        EXPECT_TRUE(pump([&] { return current<login::WorkStationView>() || current<home::HomeView>(); }));
        if (auto station = current<login::WorkStationView>()) {
            settle();
            station->panel->descriptInput->setText(QStringLiteral("吧台点菜机"));
            advanceFrames(1);
            tap(*station->panel->okButton);
        }
        EXPECT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }));
        auto home = current<home::HomeView>();
        EXPECT_TRUE(pump([&] { return home && !home->outlets().isEmpty(); }));
        settle();
        return home;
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
        EXPECT_TRUE(pump([&] { return current<diancai::DianCaiView>() != nullptr; }));
        auto menu = current<diancai::DianCaiView>();
        EXPECT_TRUE(pump([&] { return menu && !menu->menu().entries().empty(); }));
        settle();
        return menu;
    }
    std::vector<std::shared_ptr<ItemRendererForFood>> tiles(diancai::DianCaiView& menu)
    {
        std::vector<std::shared_ptr<ItemRendererForFood>> out;
        for (const auto& t : screentest::findAll<ItemRendererForFood>(menu.dishList().get()))
            if (t->visible() && t->dish() && screentest::isShowing(*t))
                out.push_back(t);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    // The cart as memory holds it, checked against the cart table.
    QStringList cart()
    {
        QStringList memory, held;
        for (const auto& l : LocalPlu::list()->items())
            memory << l->id().value_or("") + ":" + l->pluCode().value_or("") + "x" + l->number().value_or("");
        if (auto lines = orvalen::localdb::LocalPosOrderCrud::getPosOrders())
            for (const auto& l : *lines)
                held << l->id().value_or("") + ":" + l->pluCode().value_or("") + "x" + l->number().value_or("");
        EXPECT_EQ(memory, held) << "memory and table parted";
        return memory;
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
};

TEST_F(OrderingScreen, OutletChoiceMenuCartAndPasswordCheckOnTheDemoHotel)
{
    auto home = toOutletChoice();
    ASSERT_TRUE(home);
    const auto outlets = outletTiles(*home);
    ASSERT_GE(outlets.size(), 2u);
    screenshot(QStringLiteral("OrderingScreen_OutletChoice"));
    EXPECT_FALSE(outlets[0]->nameDisplay()->text().isEmpty());

    auto menu = toMenu(*home, 0);
    ASSERT_TRUE(menu);
    EXPECT_EQ(orvalen::localdb::LocalUser::pccode, menu->pccode);
    ASSERT_GE(menu->menu().entries().size(), 3u);
    EXPECT_EQ(menu->menu().entries()[0].label(false), QStringLiteral("推荐菜"));
    selectCategory(*menu, 1);  // 所有
    ASSERT_FALSE(tiles(*menu).empty());
    const QImage page = screenshot(QStringLiteral("OrderingScreen_MenuPage"));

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

} // namespace
