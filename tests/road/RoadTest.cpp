// The road a waiter walks, end to end, on the real screens against the stand-in catering
// server's demo hotel: login with the synchronisation's progress, shift, workstation, outlet,
// the menu and its cart, sending to a freshly opened table and holding a second cart, the
// ordered dishes of the bill, and so on. Every step is a tap or typing on a screen; after
// each one the test checks what the waiter sees and what the server now holds, and saves a
// picture of the screen under the step's name.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "ShellScreenFixture.h"
#include "CartMirror.h"

#include "ServerDatabase.h"

#include "app/AppUpdateManager.h"
#include "app/AppUpdateManager2.h"
#include "app/BusyMask.h"
#include "component/AlertWithIcon.h"
#include "component/ButtonWithSelectedState.h"
#include "component/IconButton.h"
#include "component/ItemRendererForMorePrice.h"
#include "component/LabelWithIcon.h"
#include "component/LoadingView.h"
#include "component/NumericStepperForCus.h"
#include "component/TextInputWithIcon.h"
#include "component/TextInputWithSearchIcon.h"
#include "entity/PosTableMap.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"
#include "localdb/LocalUser.h"
#include "renderer/ItemRendererForFood.h"
#include "renderer/ItemRendererForRoom.h"
#include "renderer/ItemRendererForTable.h"
#include "renderer/ItemRendererForWodeDianCai.h"
#include "renderer/ItemRendererForWodeDianCaiHeader.h"
#include "service/Service.h"
#include "service/RemoteConn.h"
#include "FaultInjector.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/canweitu/KaiTaiView.h"
#include "view/canweitu/StaticingSelectView.h"
#include "view/diancai/CartAmounts.h"
#include "view/diancai/CartLineIds.h"
#include "view/diancai/DianCaiMorePriceChoose.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/DianCaiViewList.h"
#include "view/diancai/FoodPreviewView.h"
#include "view/diancai/ShoppingCart.h"
#include "view/diancai/WodeDianCaiView.h"
#include "view/home/HomeView.h"
#include "view/login/CashierSelectView.h"
#include "view/login/ItemRendererForCashier.h"
#include "view/login/LoginPanel.h"
#include "view/login/WorkStationPanel.h"
#include "view/login/WorkStationView.h"
#include "view/other/AlertView.h"
#include "view/other/NoteView.h"
#include "view/other/RemarkView.h"
#include "view/other/TempUpdateView.h"
#include "view/other/VerifyShiftView.h"
#include "view/login/LoginView.h"
#include "view/login/RelistView.h"
#include "view/setting/LinkSettingView.h"
#include "view/setting/TextInputForAddress.h"
#include "view/other/NoteView.h"
#include "view/other/RemarkView.h"
#include "app/AppViewMananger.h"
#include "service/UserManager.h"
#include "view/other/VerifyView.h"
#include "view/other/AuthorizationWnd.h"
#include "view/diancai/DetailDelView.h"
#include "view/diancai/DianCaiDetailView.h"
#include "view/canweitu/CanWeiTu2View.h"
#include "renderer/ItemRendererForDianCaiDetail.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/ItemRendererForNote.h"
#include "component/ItemRaidLabe.h"
#include "component/CusLabelRoll.h"
#include "component/TextInputWithPrompt.h"
#include "renderer/ItemRendererForNoteTab.h"
#include "ui/component/TextArea.h"

#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"
#include "platform/core/Decimal.h"

#include <QRegularExpression>
#include <QTimer>

using namespace apptest;
using namespace orvalen::view;
using orvalen::localdb::LocalPlu;
using orvalen::renderer::ItemRendererForFood;
using orvalen::renderer::ItemRendererForTable;
using orvalen::renderer::ItemRendererForWodeDianCai;
using platform::core::Decimal;
using platform::core::Value;

namespace {

QString prop(const Value& v, const QString& name) { return pexo::util::ItemData::propertyText(v, name); }

// A line of a bill as the server keeps it.
struct ServerLine {
    QString plu, number, price, amount;
    bool operator==(const ServerLine&) const = default;
};
void PrintTo(const ServerLine& l, std::ostream* os)
{
    *os << qPrintable(l.plu) << " x" << qPrintable(l.number) << " @" << qPrintable(l.price) << " =" << qPrintable(l.amount);
}

class Road : public ShellScreen {
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        diancai::CartLineIds::resetForTests();
    }
    void TearDown() override
    {
        pexo::manager::PopUpManager::removeAllPopUp();
        canweitu::CanWeiTuView::resetForTests();
        canweitu::StaticingSelectView::resetForTests();
        diancai::ShoppingCart::resetForTests();
        diancai::FoodPreviewView::resetForTests();
        orvalen::app::AppUpdateManager::resetForTests();
        orvalen::app::AppUpdateManager2::resetForTests();
        orvalen::app::BusyMask::close();
        orvalen::component::LoadingView::resetForTests();
        ShellScreen::TearDown();
    }

    // The screen as the waiter sees it now, kept under the step's name.
    QImage shot(const char* step) { return screenshot(QStringLiteral("Road_") + QString::fromLatin1(step)); }

    template <class T>
    std::shared_ptr<T> popUp()
    {
        std::shared_ptr<T> found;
        for (const auto& p : screentest::findAll<T>(&stage()))
            if (p->parent() && screentest::isShowing(*p))
                found = p;
        return found;
    }
    void tapNamed(platform::display::DisplayObject* in, const char* name)
    {
        auto target = screentest::findByName(in, QString::fromLatin1(name));
        ASSERT_TRUE(target) << name;
        tap(*target);
        advanceFrames(2);
    }

    // --- the server's side -------------------------------------------------------------
    platform::sql::Result query(const QString& sql, const platform::sql::PositionalParams& values = {})
    {
        return server->server().database().exec(sql, values);
    }
    QString text(const platform::sql::Row& row, const char* column) { return row.find(QString::fromLatin1(column))->toString(); }
    // The open bill on a table, or "".
    QString openBill(const QString& table)
    {
        const auto r = query("SELECT accnt FROM pos_master WHERE tableno = ? AND sta = 'I'", {Value(table)});
        return r.rows.empty() ? QString() : text(r.rows.front(), "accnt");
    }
    // The bill's lines of one kind ('D' sent, 'O' held) in their order.
    std::vector<ServerLine> serverLines(const QString& accnt, const char* kind)
    {
        std::vector<ServerLine> out;
        for (const auto& row : query("SELECT plu_code, number, price, amount FROM pos_line WHERE accnt = ? AND kind = ? ORDER BY seq, id",
                                     {Value(accnt), Value(QString::fromLatin1(kind))})
                                   .rows)
            out.push_back({text(row, "plu_code"), Decimal::fromText(text(row, "number")).toFixed(2),
                           Decimal::fromText(text(row, "price")).toFixed(2), Decimal::fromText(text(row, "amount")).toFixed(2)});
        return out;
    }
    Decimal serverTotal(const std::vector<ServerLine>& lines)
    {
        Decimal sum(0);
        for (const auto& l : lines)
            sum = sum + Decimal::fromText(l.amount);
        return sum;
    }
    // The cart as the waiter sent it: one line per cart line, quantities and amounts to the cent.
    std::vector<ServerLine> cartLines()
    {
        std::vector<ServerLine> out;
        for (const auto& l : LocalPlu::list()->items()) {
            const Decimal number = Decimal::fromText(l->number().value_or("0"));
            const Decimal price = Decimal::fromText(l->price().value_or("0"));
            out.push_back({l->pluCode().value_or(""), number.toFixed(2), price.toFixed(2), (number * price).rounded(2).toFixed(2)});
        }
        return out;
    }

    // --- the screens ---------------------------------------------------------------------
    std::vector<std::shared_ptr<orvalen::renderer::ItemRendererForRoom>> outletTiles(home::HomeView& home)
    {
        std::vector<std::shared_ptr<orvalen::renderer::ItemRendererForRoom>> out;
        for (const auto& t : screentest::findAll<orvalen::renderer::ItemRendererForRoom>(home.outletList().get()))
            if (t->visible())
                out.push_back(t);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    std::vector<std::shared_ptr<ItemRendererForFood>> dishTiles(diancai::DianCaiView& menu)
    {
        std::vector<std::shared_ptr<ItemRendererForFood>> out;
        for (const auto& t : screentest::findAll<ItemRendererForFood>(menu.dishList().get()))
            if (t->visible() && t->dish() && screentest::isShowing(*t))
                out.push_back(t);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    std::shared_ptr<ItemRendererForFood> dishTile(diancai::DianCaiView& menu, const QString& code)
    {
        for (const auto& t : dishTiles(menu))
            if (t->dish()->code() == code)
                return t;
        return nullptr;
    }
    // A name that fits its tile stands still, whole, at the left; only a long one rolls. The
    // demo's names all fit: none may be cut.
    void expectShortNamesStandStill(diancai::DianCaiView& menu)
    {
        for (const auto& t : dishTiles(menu)) {
            const auto& name = t->nameDisplay();
            EXPECT_LE(name->widthText(), name->width()) << qPrintable(name->text()) << " has too little room";
            if (name->widthText() <= name->width())
                EXPECT_FALSE(name->isRoll()) << qPrintable(name->text()) << " rolls in " << name->width();
        }
    }
    // Types over the search box as a waiter does; an empty text erases it, which brings the
    // category's dishes back.
    void search(diancai::DianCaiView& menu, const QString& what)
    {
        typeInto(*menu.searchInput(), what);
        advanceFrames(2);
    }
    std::vector<std::shared_ptr<ItemRendererForWodeDianCai>> cartRows(diancai::WodeDianCaiView& cart)
    {
        std::vector<std::shared_ptr<ItemRendererForWodeDianCai>> out;
        for (const auto& r : screentest::findAll<ItemRendererForWodeDianCai>(cart.cartList().get()))
            if (r->line() && screentest::isShowing(*r))
                out.push_back(r);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    // Selects the row of that dish with a tap on its name (the middle of a row is its stepper);
    // its index, or -1.
    int selectRow(diancai::WodeDianCaiView& cart, const char* code)
    {
        for (const auto& r : cartRows(cart))
            if (r->line()->pluCode() == QString::fromLatin1(code)) {
                tapAt(stagePoint(*r, 150, ItemRendererForWodeDianCai::ROW_HEIGHT / 2));
                advanceFrames(2);
                return r->index();
            }
        return -1;
    }
    // Each cart row as shown: number|name|price|unit|quantity|amount|cook.
    QStringList shownRows(diancai::WodeDianCaiView& cart)
    {
        QStringList out;
        for (const auto& r : cartRows(cart)) {
            QStringList cols;
            for (int c = 0; c < orvalen::renderer::ItemRendererForWodeDianCaiHeader::COLUMN_COUNT; ++c)
                cols << r->columnText(c);
            out << cols.join("|");
        }
        return out;
    }
    // The cart in memory, checked against the cart table.
    QStringList cart() { return apptest::cartCheckedAgainstTable(); }
    std::shared_ptr<ItemRendererForTable> tableTile(canweitu::CanWeiTuView& map, const QString& code)
    {
        for (const auto& cell : screentest::findAll<ItemRendererForTable>(map.list().get()))
            if (cell->visible() && prop(cell->data(), "code") == code)
                return cell;
        return nullptr;
    }
    QString firstFreeTable(canweitu::CanWeiTuView& map)
    {
        for (const Value& row : map.shownRows())
            if (ItemRendererForTable::stateOf(row) == orvalen::entity::PosTableMap::TableState::Free && tableTile(map, prop(row, "code")))
                return prop(row, "code");
        return QString();
    }
    std::shared_ptr<other::AlertView> box(bool done)
    {
        std::shared_ptr<other::AlertView> found;
        for (const auto& a : screentest::findAll<other::AlertView>(&stage()))
            if (a->stage() && (a->name() == "doneAlert") == done)
                found = a;
        return found;
    }
    // Opens the menu of the first outlet from the outlet choice.
    std::shared_ptr<diancai::DianCaiView> toMenu(home::HomeView& home)
    {
        tap(*outletTiles(home).front());
        EXPECT_TRUE(pump([&] { return current<diancai::DianCaiView>() != nullptr; }, 30000));
        auto menu = current<diancai::DianCaiView>();
        EXPECT_TRUE(pump([&] { return menu && !menu->menu().entries().empty(); }, 30000));
        settle();
        return menu;
    }
    void addBySearch(diancai::DianCaiView& menu, const QString& code)
    {
        search(menu, code);
        auto t = dishTile(menu, code);
        ASSERT_TRUE(t) << qPrintable(code);
        tap(*t->stepper()->incrementIconButton());
        advanceFrames(2);
        search(menu, QString());
    }
    // The checked way from the cart to the table map: the button, the password, the shift.
    std::shared_ptr<canweitu::CanWeiTuView> checkAndMap(diancai::WodeDianCaiView& cartView, const char* button, const char* step)
    {
        tapNamed(&cartView, button);
        auto check = popUp<orvalen::view::other::VerifyShiftView>();
        EXPECT_TRUE(check) << button;
        if (!check)
            return nullptr;
        type(*check->passwordInput(), QStringLiteral("waiter123"));
        advanceFrames(1);
        shot(step);
        tapNamed(check.get(), "okButton");
        EXPECT_TRUE(pump([&] { return current<canweitu::CanWeiTuView>() != nullptr; }));
        auto map = current<canweitu::CanWeiTuView>();
        EXPECT_TRUE(pump([&] { return map && !map->rows().isEmpty() && !firstFreeTable(*map).isEmpty(); }));
        settle();
        return map;
    }
    // A tap on the table, "确定" on the question: the box that follows, or none.
    std::shared_ptr<other::AlertView> orderTo(canweitu::CanWeiTuView& map, const QString& table)
    {
        tap(*tableTile(map, table));
        EXPECT_TRUE(pump([&] { return box(false) || !alerts().empty(); }));
        advanceFrames(2);
        auto question = box(false);
        EXPECT_TRUE(question) << qPrintable(warningText());
        if (!question)
            return nullptr;
        EXPECT_EQ(question->msg(), canweitu::CanWeiTuView::confirmText(table, map.flag() == canweitu::CanWeiTuView::HOLD, false));
        tap(*question->okButton);
        EXPECT_TRUE(pump([&] { return box(true) || !alerts().empty(); }));
        advanceFrames(2);
        return box(true);
    }
    // The ordered dishes' rows as shown: name price unit quantity amount remark state.
    QStringList orderedRows(diancai::DianCaiDetailView& view)
    {
        QStringList out;
        int i = 0;
        for (const Value& l : view.lines())
            out << orvalen::renderer::ItemRendererForDianCaiDetail::cellTexts(l, i++, false).mid(1).join(QLatin1Char(' '));
        return out;
    }
    void selectOrdered(diancai::DianCaiDetailView& view, int row)
    {
        if (view.lineList()->selectedIndex() == row)
            return;  // a tap on the selected row would clear it
        view.lineList()->validateNow();
        advanceFrames(2);
        const QRectF list = screentest::stageBounds(*view.lineList());
        tapAt(QPointF(list.x() + 300, list.y() + row * orvalen::renderer::ItemRendererForDianCaiDetail::ROW_HEIGHT + 20));
        advanceFrames(2);
    }
    void press(const std::shared_ptr<orvalen::component::ButtonWithBlackBackground>& b)
    {
        ASSERT_TRUE(screentest::isShowing(*b)) << qPrintable(b->name());
        tap(*b);
        advanceFrames(2);
        settle();
    }
    // The client ended and started again on the same machine: memory, screens and the session
    // gone, the local files kept.
    void restart()
    {
        pexo::manager::PopUpManager::removeAllPopUp();
        if (root && root->parent())
            stage().removeChild(root.get());
        root.reset();
        talvero.reset();
        advanceFrames(2);
        canweitu::CanWeiTuView::resetForTests();
        canweitu::StaticingSelectView::resetForTests();
        diancai::ShoppingCart::resetForTests();
        diancai::FoodPreviewView::resetForTests();
        diancai::DianCaiDetailView::resetForTests();
        diancai::CartLineIds::resetForTests();
        orvalen::view::other::NoteView::resetForTests();
        orvalen::view::other::RemarkView::resetForTests();
        orvalen::app::BusyMask::close();
        orvalen::component::LoadingView::resetForTests();
        orvalen::service::UserManager::resetForTests();
        orvalen::event::EventLocator::getInstance().resetForTests();
        orvalen::event::AppEventDispatcher::getInstance().removeAllEventListeners();
        resetAppState();
        resetShell();
        platform::runtime::ApplicationRuntime::reload();
        boot();
    }
    QString warningText()
    {
        const auto shown = alertTexts();
        return shown.isEmpty() ? QString() : shown.join('|');
    }
};

TEST_F(Road, AWaiterOrdersSendsHoldsAndReturnsOnTheRealScreens)
{
    // --- start and login --------------------------------------------------------------------
    boot();
    auto login = panel();
    ASSERT_TRUE(login);
    EXPECT_TRUE(screentest::isShowing(*login->loginButton));
    type(*login->hotelCodeInput, QStringLiteral("tlv01"));
    type(*login->userNameInput, QStringLiteral("WAITER"));
    type(*login->passwordInput, QStringLiteral("waiter123"));
    advanceFrames(2);
    EXPECT_EQ(login->hotelCodeInput->text(), QStringLiteral("TLV01"));
    shot("01_Login");
    pressLogin();

    // The synchronisation counts its tables up to the total.
    QStringList progress;
    bool sawCount = false;
    ASSERT_TRUE(pump(
        [&] {
            if (auto card = login->syncAlert()) {
                const QString t = card->text().value_or(QString());
                if (progress.isEmpty() || progress.last() != t)
                    progress << t;
                if (!sawCount && t.contains(QLatin1Char('/'))) {
                    sawCount = true;
                    shot("02_Sync");
                }
            }
            return current<login::CashierSelectView>() != nullptr;
        },
        30000))
        << qPrintable(alertTexts().join('|'));
    ASSERT_TRUE(sawCount) << qPrintable(progress.join('|'));
    const QRegularExpression counted(QStringLiteral("^登录成功...正在更新菜谱(\\d+)/(\\d+)$"));
    const auto lastCount = counted.match(progress.last());
    ASSERT_TRUE(lastCount.hasMatch()) << qPrintable(progress.last());
    EXPECT_EQ(lastCount.captured(1), lastCount.captured(2)) << "counted to the end";
    settle();

    // --- shift and workstation ---------------------------------------------------------------
    auto shifts = current<login::CashierSelectView>();
    ASSERT_TRUE(shifts);
    auto shiftRows = screentest::findAll<login::ItemRendererForCashier>(shifts->list.get());
    ASSERT_GE(shiftRows.size(), 1u);
    shot("03_Shift");
    tap(*shiftRows[0]);
    ASSERT_TRUE(pump([&] { return current<login::WorkStationView>() || current<home::HomeView>(); }, 30000));
    EXPECT_EQ(orvalen::service::UserManager::getCashier(), QStringLiteral("1"));
    if (auto station = current<login::WorkStationView>()) {
        settle();
        type(*station->panel->descriptInput, QStringLiteral("吧台点菜机"));
        advanceFrames(1);
        shot("04_Workstation");
        tap(*station->panel->okButton);
    }
    ASSERT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }, 30000));

    // --- outlet -------------------------------------------------------------------------------
    auto home = current<home::HomeView>();
    ASSERT_TRUE(pump([&] { return !home->outlets().isEmpty(); }, 30000));
    settle();
    ASSERT_GE(outletTiles(*home).size(), 2u);
    shot("05_Outlets");
    tap(*outletTiles(*home).front());
    ASSERT_TRUE(pump([&] { return current<diancai::DianCaiView>() != nullptr; }, 30000));
    auto menu = current<diancai::DianCaiView>();
    ASSERT_TRUE(pump([&] { return !menu->menu().entries().empty(); }, 30000));
    settle();
    const QString outlet = orvalen::localdb::LocalUser::pccode;
    EXPECT_EQ(outlet, QStringLiteral("10"));
    EXPECT_EQ(menu->tableLabel()->text(), diancai::DianCaiView::TABLE_LABEL);
    ASSERT_FALSE(dishTiles(*menu).empty());
    expectShortNamesStandStill(*menu);
    shot("06_Menu");

    // --- the menu: a dish twice, a page on, a search, a variant -------------------------------
    auto badge = diancai::ShoppingCart::getInstance();
    auto first = dishTiles(*menu).front();
    const QString firstCode = first->dish()->code().value_or("");
    tap(*first->stepper()->incrementIconButton());
    tap(*first->stepper()->incrementIconButton());
    advanceFrames(2);
    EXPECT_EQ(cart(), QStringList{firstCode + "x2"});
    EXPECT_EQ(badge->num(), Decimal(2));

    drag(*menu->dishList(), -400, 0, 4);
    advance(600);
    advanceFrames(3);
    expectShortNamesStandStill(*menu);
    shot("07_MenuPaged");

    search(*menu, QStringLiteral("1301"));
    ASSERT_FALSE(dishTiles(*menu).empty());
    for (const auto& d : menu->menu().shown())
        EXPECT_TRUE(d->code().value_or("").contains("1301") || d->helpcode().value_or("").contains("1301") ||
                    d->descript().value_or("").contains("1301"));
    auto searched = dishTiles(*menu).front();
    tap(*searched->stepper()->incrementIconButton());
    advanceFrames(2);
    ASSERT_EQ(cart().size(), 2) << qPrintable(cart().join(',')) << " first " << qPrintable(firstCode);
    shot("08_Search");

    // A dish sold in variants: its tag opens the chooser; the whole duck twice.
    search(*menu, QStringLiteral("北京烤鸭"));
    std::shared_ptr<ItemRendererForFood> head;
    for (const auto& t : dishTiles(*menu))
        if (screentest::isShowing(*t->variantDisplay()))
            head = t;
    ASSERT_TRUE(head) << "a variant tag";
    tap(*head->variantDisplay());
    advanceFrames(3);
    auto chooser = popUp<diancai::DianCaiMorePriceChoose>();
    ASSERT_TRUE(chooser);
    auto variants = screentest::findAll<orvalen::component::ItemRendererForMorePrice>(chooser->variantList().get());
    std::shared_ptr<orvalen::component::ItemRendererForMorePrice> whole;
    for (const auto& v : variants)
        if (v->visible() && prop(v->data(), "code") == "1702")
            whole = v;
    ASSERT_TRUE(whole) << variants.size() << " variants";
    tap(*whole);
    tap(*chooser->stepper()->incrementIconButton());
    tap(*chooser->stepper()->incrementIconButton());
    advanceFrames(2);
    shot("09_Variant");
    tapNamed(chooser.get(), "okButton");
    EXPECT_TRUE(cart().contains("1702x2")) << qPrintable(cart().join(','));

    // A temporary dish.
    search(*menu, QStringLiteral("LSC"));
    auto open = dishTile(*menu, "9901");
    ASSERT_TRUE(open);
    tap(*open->stepper()->incrementIconButton());
    advanceFrames(2);
    search(*menu, QString());
    ASSERT_EQ(cart().size(), 4) << qPrintable(cart().join(','));
    EXPECT_EQ(badge->num(), Decimal(6));

    // --- the cart: rows, a cooking method with a price, the remark, the temporary dish -------
    tap(*badge);
    ASSERT_TRUE(pump([&] { return current<diancai::WodeDianCaiView>() != nullptr; }));
    settle();
    auto cartView = current<diancai::WodeDianCaiView>();
    ASSERT_EQ(cartRows(*cartView).size(), 4u) << qPrintable(shownRows(*cartView).join('\n'));
    EXPECT_EQ(cartView->totalDisplay()->text(), diancai::CartAmounts::cartTotals().total.toMoney());
    shot("10_Cart");

    // 宫保鸡丁 with an egg (3 a portion): an add-on line below it.
    const int chicken = selectRow(*cartView, "1201");
    ASSERT_GE(chicken, 0);
    tap(*cartRows(*cartView).at(size_t(chicken))->cookButton());
    advanceFrames(3);
    auto note = orvalen::view::other::NoteView::getInstance();
    ASSERT_TRUE(note->parent());
    bool egg = false;
    for (int tab = 0; tab < 8 && !egg; ++tab) {
        for (const auto& c : screentest::findAll<orvalen::renderer::ItemRendererForNoteTab>(note->tabList().get()))
            if (c->visible() && c->index() == tab) {
                tap(*c);
                advanceFrames(1);
            }
        for (const auto& m : screentest::findAll<orvalen::component::ItemRendererForNote>(note->methodList().get()))
            if (!egg && m->visible() && prop(m->data(), "code") == "CD16") {
                tap(*m);
                egg = true;
            }
    }
    ASSERT_TRUE(egg) << "加蛋 on a tab";
    advanceFrames(2);
    shot("11_CookingMethod");
    tapNamed(note.get(), "okButton");
    advanceFrames(3);
    const QStringList rowsNow = shownRows(*cartView);
    ASSERT_EQ(rowsNow.size(), 5) << qPrintable(rowsNow.join('\n'));
    EXPECT_TRUE(rowsNow.at(chicken).endsWith(QStringLiteral("|加蛋,"))) << qPrintable(rowsNow.at(chicken));
    EXPECT_TRUE(rowsNow.at(chicken + 1).contains(QStringLiteral("|加蛋|3|"))) << qPrintable(rowsNow.at(chicken + 1));

    // The whole-order remark.
    tapNamed(cartView.get(), "remarkButton");
    auto remark = orvalen::view::other::RemarkView::getInstance();
    ASSERT_TRUE(remark->parent());
    type(*remark->noteInput(), QStringLiteral("快上"));
    advanceFrames(1);
    shot("12_Remark");
    tapNamed(remark.get(), "okButton");
    EXPECT_EQ(LocalPlu::remarkText(), "||快上");

    // The temporary dish named and priced.
    const int openRow = selectRow(*cartView, "9901");
    ASSERT_GE(openRow, 0);
    ASSERT_TRUE(screentest::isShowing(*cartView->temporaryButton()));
    tapNamed(cartView.get(), "temporaryButton");
    auto temp = popUp<orvalen::view::other::TempUpdateView>();
    ASSERT_TRUE(temp);
    using Field = orvalen::view::other::TempUpdateView;
    const QPointF title = stagePoint(*temp, 30, 12);  // inside the dialog: a tap beside it closes it
    typeOver(*temp->input(Field::DESCRIPT), QStringLiteral("清蒸东星斑"), title);
    typeOver(*temp->input(Field::PRICE), QStringLiteral("88.85"), title);
    EXPECT_EQ(temp->descript(), QStringLiteral("清蒸东星斑"));
    EXPECT_EQ(temp->price(), QStringLiteral("88.85"));
    advanceFrames(1);
    shot("13_TemporaryDish");
    tapNamed(temp.get(), "okButton");
    const QStringList rowsDone = shownRows(*cartView);
    EXPECT_TRUE(rowsDone.at(openRow).contains(QStringLiteral("|清蒸东星斑|88.85|"))) << qPrintable(rowsDone.at(openRow));
    // 宫保鸡丁 58 x 2, 清蒸石斑鱼 268, the whole duck 238 x 2, the egg 3, the open dish 88.85.
    const Decimal expected = Decimal::fromText(QStringLiteral("951.85"));
    EXPECT_EQ(diancai::CartAmounts::cartTotals().total, expected);
    EXPECT_EQ(cartView->totalDisplay()->text(), expected.toMoney());
    shot("14_CartReady");

    // --- "送单": the shift and the password, then the table map --------------------------------
    const std::vector<ServerLine> sending = cartLines();
    auto map = checkAndMap(*cartView, "sendButton", "15_SendCheck");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->flag(), canweitu::CanWeiTuView::SEND);
    EXPECT_EQ(map->currentPcode(), outlet);
    EXPECT_TRUE(tableTile(*map, "A03")) << "the demo's open bill";
    EXPECT_EQ(ItemRendererForTable::stateOf(tableTile(*map, "A03")->data()), orvalen::entity::PosTableMap::TableState::Occupied);
    shot("16_TableMap");

    // A free table opened for three guests.
    const QString table = firstFreeTable(*map);
    EXPECT_TRUE(openBill(table).isEmpty());
    tap(*tableTile(*map, table));
    advanceFrames(2);
    auto opening = popUp<canweitu::KaiTaiView>();
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->tableNo(), table);
    tap(*opening->guestStepper()->incrementIconButton());
    tap(*opening->guestStepper()->incrementIconButton());
    advanceFrames(2);
    shot("17_OpenTable");
    tapNamed(opening.get(), "okButton");
    ASSERT_TRUE(pump([&] {
        auto t = tableTile(*map, table);
        return t && ItemRendererForTable::stateOf(t->data()) == orvalen::entity::PosTableMap::TableState::Occupied;
    }));
    settle();
    const QString accnt = openBill(table);
    ASSERT_FALSE(accnt.isEmpty());
    EXPECT_EQ(text(query("SELECT gsts FROM pos_master WHERE accnt = ?", {Value(accnt)}).rows.at(0), "gsts"), "3");
    EXPECT_TRUE(serverLines(accnt, "D").empty()) << "opening sends nothing";
    EXPECT_EQ(cart().size(), 5);

    // Sent: the question, "确定", the success box.
    auto done = orderTo(*map, table);
    ASSERT_TRUE(done) << qPrintable(warningText());
    EXPECT_EQ(done->msg(), canweitu::CanWeiTuView::ORDERED);
    shot("18_Sent");
    const auto sent = serverLines(accnt, "D");
    EXPECT_EQ(sent, sending) << "each line once, to the cent";
    EXPECT_EQ(serverTotal(sent), expected);
    EXPECT_TRUE(cart().isEmpty());
    EXPECT_EQ(badge->num(), Decimal(0));

    // --- back to the outlet choice ---------------------------------------------------------------
    tap(*done->okButton);
    ASSERT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }));
    settle();
    shot("19_BackToOutlets");

    // --- a second cart held on the same table --------------------------------------------------
    home = current<home::HomeView>();
    menu = toMenu(*home);
    ASSERT_TRUE(menu);
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1502")));
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1101")));
    ASSERT_EQ(cart(), QStringList({"1502x1", "1101x1"}));
    tap(*badge);
    ASSERT_TRUE(pump([&] { return current<diancai::WodeDianCaiView>() != nullptr; }));
    settle();
    cartView = current<diancai::WodeDianCaiView>();
    EXPECT_EQ(cartView->totalDisplay()->text(), QStringLiteral("￥31.00"));
    const std::vector<ServerLine> holding = cartLines();
    map = checkAndMap(*cartView, "holdButton", "20_HoldCheck");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->flag(), canweitu::CanWeiTuView::HOLD);
    done = orderTo(*map, table);
    ASSERT_TRUE(done) << qPrintable(warningText());
    EXPECT_EQ(done->msg(), canweitu::CanWeiTuView::SAVED);
    shot("21_Held");
    EXPECT_EQ(serverLines(accnt, "O"), holding) << "held, not in the kitchen";
    EXPECT_EQ(serverLines(accnt, "D"), sending) << "the sent lines untouched";
    EXPECT_TRUE(cart().isEmpty());
    tap(*done->okButton);
    ASSERT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }));
    settle();

    // --- the menu's table map behind the password, and the table's ordered dishes ---------------
    menu = toMenu(*home);
    ASSERT_TRUE(menu);
    tap(*menu->tableLabel());
    advanceFrames(2);
    auto verify = popUp<other::VerifyView>();
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->title(), diancai::DianCaiView::TABLE_CHECK_TITLE);
    type(*verify->passwordInput(), QStringLiteral("waiter123"));
    tapNamed(verify.get(), "okButton");
    ASSERT_TRUE(pump([&] { return current<canweitu::CanWeiTu2View>() != nullptr; }));
    auto map2 = current<canweitu::CanWeiTu2View>();
    ASSERT_TRUE(pump([&] { return !map2->shownRows().isEmpty(); }));
    settle();
    map2->tableList()->validateNow();
    advanceFrames(2);
    shot("22_MenuTableMap");
    std::shared_ptr<ItemRendererForTable> ours;
    for (const auto& t : screentest::findAll<ItemRendererForTable>(map2->tableList().get()))
        if (t->visible() && prop(t->data(), "code") == table)
            ours = t;
    ASSERT_TRUE(ours);
    EXPECT_EQ(ItemRendererForTable::stateOf(ours->data()), orvalen::entity::PosTableMap::TableState::Occupied);
    tap(*ours);
    ASSERT_TRUE(pump([&] { return current<diancai::DianCaiDetailView>() != nullptr; }));
    auto ordered = current<diancai::DianCaiDetailView>();
    ASSERT_TRUE(pump([&] { return ordered->lines().size() == 7; }));
    settle();
    EXPECT_EQ(ordered->accnt, accnt);
    QStringList shownOrdered = orderedRows(*ordered);
    EXPECT_TRUE(shownOrdered.at(5).endsWith(" R")) << qPrintable(shownOrdered.join('\n'));
    EXPECT_TRUE(shownOrdered.at(6).endsWith(" R")) << qPrintable(shownOrdered.join('\n'));
    EXPECT_TRUE(shownOrdered.at(0).endsWith(" I")) << qPrintable(shownOrdered.join('\n'));
    const QImage orderedShot = shot("23_OrderedDishes");
    // The rows are light text: what lies under them must be dark on the application's light
    // background pictures too (a blank place of the list, below its last row).
    const QRectF lineBox = screentest::stageBounds(*ordered->lineList());
    EXPECT_LT(qGray(screentest::rgbAt(orderedShot, int(lineBox.right()) - 120, int(lineBox.bottom()) - 40)), 0x80);

    // A held line deleted: off the bill.
    selectOrdered(*ordered, 6);
    ASSERT_TRUE(screentest::isShowing(*ordered->deleteButton()));
    EXPECT_FALSE(screentest::isShowing(*ordered->returnButton()));
    press(ordered->deleteButton());
    ASSERT_TRUE(pump([&] { return ordered->lines().size() == 6; }));
    EXPECT_EQ(serverLines(accnt, "O"), std::vector<ServerLine>{holding.front()});
    shot("24_HeldLineDeleted");

    // The held lines sent: on the bill, in the kitchen.
    press(ordered->sendButton());
    ASSERT_TRUE(pump([&] { return ordered->lines().size() == 6 && orderedRows(*ordered).at(5).endsWith(" I"); }))
        << qPrintable(orderedRows(*ordered).join('\n'));
    EXPECT_TRUE(serverLines(accnt, "O").empty());
    auto onBill = sending;
    onBill.push_back(holding.front());
    EXPECT_EQ(serverLines(accnt, "D"), onBill);
    shot("25_HeldLinesSent");

    // A dish returned: the waiter lacks the right, a manager grants it, a reason and a quantity.
    selectOrdered(*ordered, 0);
    press(ordered->returnButton());
    auto wnd = popUp<other::AuthorizationWnd>();
    ASSERT_TRUE(wnd) << qPrintable(warningText());
    EXPECT_EQ(wnd->authCode, diancai::DianCaiDetailView::RIGHT_DELETE);
    type(*wnd->userInput, QStringLiteral("MANAGER"));
    type(*wnd->passwordInput, QStringLiteral("manager123"));
    shot("26_Authorisation");
    tap(*wnd->okButton);
    advanceFrames(2);
    settle();
    auto returning = popUp<diancai::DetailDelView>();
    ASSERT_TRUE(returning) << qPrintable(warningText());
    std::shared_ptr<orvalen::component::ItemRendererForNote> reason;
    for (const auto& r : screentest::findAll<orvalen::component::ItemRendererForNote>(returning->reasonList().get()))
        if (r->visible() && r->index() == 0)
            reason = r;
    ASSERT_TRUE(reason);
    tap(*reason);
    typeOver(*returning->quantityInput(), QStringLiteral("1"), stagePoint(*returning, 30, 12));
    advanceFrames(1);
    shot("27_Return");
    tapNamed(returning.get(), "okButton");
    settle();
    EXPECT_FALSE(popUp<diancai::DetailDelView>()) << qPrintable(warningText());
    ASSERT_TRUE(pump([&] { return orderedRows(*ordered).at(0).contains(QStringLiteral(" 1.00 58.00 ")); }))
        << qPrintable(orderedRows(*ordered).join('\n'));
    EXPECT_EQ(query("SELECT count(*) AS n FROM pos_return WHERE accnt = ?", {Value(accnt)}).rows.at(0).find("n")->toString(), "1");
    // What the bill costs now, as the server recomputed it: the lines plus the outlet's tenth.
    Decimal lines(0);
    for (const auto& l : serverLines(accnt, "D"))
        lines = lines + Decimal::fromText(l.amount);
    EXPECT_EQ(lines.toFixed(2), "896.85");
    const QString charge = text(query("SELECT charge FROM pos_master WHERE accnt = ?", {Value(accnt)}).rows.at(0), "charge");
    EXPECT_EQ(charge, "986.54");
    EXPECT_EQ(ordered->amountDisplay()->text(), QStringLiteral("￥") + charge);
    shot("28_Returned");

    // --- back to the menu, and a change of user ---------------------------------------------------
    tapNamed(ordered.get(), "returnBackButton");
    ASSERT_TRUE(pump([&] { return current<canweitu::CanWeiTu2View>() != nullptr; }));
    settle();
    tap(*current<canweitu::CanWeiTu2View>()->backButton());
    ASSERT_TRUE(pump([&] { return current<diancai::DianCaiView>() != nullptr; }));
    settle();
    menu = current<diancai::DianCaiView>();
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1101")));
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1101")));
    ASSERT_EQ(cart(), QStringList{"1101x2"});
    tap(*menu->userLabel());
    advanceFrames(3);
    auto relist = popUp<login::RelistView>();
    ASSERT_TRUE(relist);
    EXPECT_EQ(relist->userInput->text(), QStringLiteral("WAITER"));
    typeOver(*relist->userInput, QStringLiteral("MANAGER"), stagePoint(*relist, 30, 12));
    type(*relist->passwordInput, QStringLiteral("manager123"));
    advanceFrames(1);
    shot("29_ChangeOfUser");
    tap(*relist->okButton);
    ASSERT_TRUE(pump([&] { return relist->stage() == nullptr; }, 30000)) << qPrintable(alertTexts().join('|'));
    ASSERT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }));
    settle();
    EXPECT_EQ(orvalen::service::UserManager::getUserCode(), QStringLiteral("MANAGER"));
    EXPECT_EQ(cart(), QStringList{"1101x2"}) << "the next user finds the cart as it was";
    home = current<home::HomeView>();
    menu = toMenu(*home);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->userLabel()->text().startsWith(QStringLiteral("MANAGER(1)@"))) << qPrintable(menu->userLabel()->text());
    // Coming back from the table map and the change of user leaves no header label lit.
    EXPECT_FALSE(menu->tableLabel()->highlighted());
    EXPECT_FALSE(menu->userLabel()->highlighted());
    EXPECT_EQ(badge->num(), Decimal(2));
    shot("30_MenuOfTheNextUser");

    // --- a restart: the login screen, the settings, and the cart kept on the machine --------------
    const QStringList kept = cart();
    restart();
    EXPECT_TRUE(LocalPlu::list()->isEmpty()) << "memory starts empty";
    login = panel();
    ASSERT_TRUE(login);
    orvalen::app::Talvero::openSettings = [] {
        if (auto main = orvalen::app::AppViewMananger::mainView.get())
            if (auto settings = main->pushView<setting::LinkSettingView>())
                settings->initData();
    };  // what the application's start installs
    tap(*current<login::LoginView>()->settingButton);
    ASSERT_TRUE(pump([&] { return current<setting::LinkSettingView>() != nullptr; }));
    settle();
    auto settings = current<setting::LinkSettingView>();
    EXPECT_EQ(settings->cacheRow->text(), QStringLiteral("重建缓存"));
    EXPECT_TRUE(server->baseUrl().contains(settings->serverRow->text())) << qPrintable(settings->serverRow->text());
    shot("31_Settings");
    tap(*settings->backButton());
    ASSERT_TRUE(pump([&] { return current<login::LoginView>() != nullptr; }));
    settle();

    ASSERT_TRUE(loginAsWaiter()) << qPrintable(alertTexts().join('|'));
    ASSERT_TRUE(chooseFirstShift());
    ASSERT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }, 30000));
    home = current<home::HomeView>();
    ASSERT_TRUE(pump([&] { return !home->outlets().isEmpty(); }, 30000));
    settle();
    menu = toMenu(*home);
    ASSERT_TRUE(menu);
    EXPECT_EQ(cart(), kept) << "the cart table gives the cart back";
    badge = diancai::ShoppingCart::getInstance();
    EXPECT_EQ(badge->num(), Decimal(2));
    EXPECT_EQ(badge->price(), Decimal(56));
    search(*menu, QStringLiteral("1101"));
    ASSERT_TRUE(dishTile(*menu, "1101"));
    EXPECT_EQ(dishTile(*menu, "1101")->stepper()->value(), 2) << "the tile shows what the cart holds";
    shot("32_RestoredCart");
    // The server is as the road left it: the table still open with its six lines.
    EXPECT_EQ(openBill(table), accnt);
    EXPECT_EQ(serverLines(accnt, "D").size(), 6u);
}

// ---- the sending stretch again, with a fault at each of its remote calls in turn --------------

enum class FaultKind { ServerFault, TimeOut, SessionLost, Restart };

struct RoadFault {
    const char* name;
    const char* operation;
    FaultKind kind;
    bool hold = false;  // "暂存" instead of "送单"
};

void PrintTo(const RoadFault& f, std::ostream* os) { *os << f.name; }

// The bench of the fault tables: one remote call armed to fail in one way, and the waiter who
// reads what the screen says, closes it, and carries on.
class FaultyRoad : public Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        orvalen::service::RemoteConn::requestTimeout = 5;  // seconds of the fake clock
        // What the application's start installs: the error alert's "确定" leads to the settings.
        orvalen::app::Talvero::openSettings = [] {
            if (auto main = orvalen::app::AppViewMananger::mainView.get())
                if (auto settings = main->pushView<setting::LinkSettingView>())
                    settings->initData();
        };
    }
    void TearDown() override
    {
        restartWatch.reset();
        orvalen::service::RemoteConn::requestTimeout = 600;
        diancai::DianCaiDetailView::resetForTests();
        orvalen::view::other::NoteView::resetForTests();
        orvalen::view::other::RemarkView::resetForTests();
        Road::TearDown();
    }
    void arm(const QString& operation, FaultKind kind)
    {
        catering::Injection in;
        in.destination = destinationOf(operation);
        in.operation = operation;
        if (kind == FaultKind::TimeOut) {
            // The server acts at once and holds its answer back past the client's patience.
            in.kind = catering::Injection::Kind::Delay;
            in.delayMs = 60000;
        } else if (kind == FaultKind::SessionLost) {
            in.kind = catering::Injection::Kind::DropSession;  // the server declares it invalid
        } else if (kind == FaultKind::Restart) {
            // The server acts and, before its answer leaves, goes down and comes back on the same
            // data and port: the call's connection drops, the client keeps its session cookie.
            in.kind = catering::Injection::Kind::Delay;
            in.delayMs = 60000;
            watchForRestart(in);
        }
        server->server().faults().arm(in);
    }
    // A path names a plain HTTP route of the server (the probe, the version check, the central
    // login), anything else a remote operation.
    static QString destinationOf(const QString& operation)
    {
        return operation.startsWith(QLatin1Char('/')) ? QStringLiteral("http") : QString();
    }
    // The armed fault is still waiting for its call.
    bool stillArmed(const QString& operation)
    {
        auto& faults = server->server().faults();
        auto in = faults.take(destinationOf(operation), operation);
        if (in)
            faults.arm(*in);
        return in.has_value();
    }
    // Restarts the server as soon as it has taken the armed call and holds its answer back.
    void watchForRestart(const catering::Injection& in)
    {
        restartWatch = std::make_unique<QTimer>();
        restartWatch->setInterval(1);
        QObject::connect(restartWatch.get(), &QTimer::timeout, [this, in] {
            if (server->server().faults().take(in.destination, in.operation)) {
                server->server().faults().arm(in);  // not called yet
                return;
            }
            restartWatch->stop();
            restarted = server->restart();
        });
        restartWatch->start();
    }
    // What the waiter does with what the screen says: reads it and closes it (for a session the
    // server declared invalid, "确定" is the reconnect).
    void dismiss()
    {
        for (int i = 0; i < 5 && !alerts().empty(); ++i) {
            told << alertTexts().last();
            pressAlertButton();
        }
        advanceFrames(2);
        leaveSettings();
    }
    // The settings an error alert led to: the waiter goes back to where he was (once no dialog
    // is left open over them).
    void leaveSettings()
    {
        if (auto settings = current<setting::LinkSettingView>()) {
            settle();
            tap(*settings->backButton());
            settle();
        }
    }
    std::unique_ptr<QTimer> restartWatch;
    bool restarted = false;
    QStringList told;  // every message the waiter read and closed
};

class RoadUnderFaults : public FaultyRoad, public ::testing::WithParamInterface<RoadFault> {
protected:
    void arm(const RoadFault& f) { FaultyRoad::arm(QString::fromLatin1(f.operation), f.kind); }
};

TEST_P(RoadUnderFaults, AfterTheWaitersRetryTheBillTheCartAndTheMapAgree)
{
    const RoadFault& f = GetParam();
    ASSERT_TRUE(loginAsWaiter()) << qPrintable(alertTexts().join('|'));
    ASSERT_TRUE(chooseFirstShift());
    if (auto station = current<login::WorkStationView>()) {
        type(*station->panel->descriptInput, QStringLiteral("吧台点菜机"));
        tap(*station->panel->okButton);
    }
    ASSERT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }, 30000));
    auto home = current<home::HomeView>();
    ASSERT_TRUE(pump([&] { return !home->outlets().isEmpty(); }, 30000));
    settle();
    auto menu = toMenu(*home);
    ASSERT_TRUE(menu);
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1301")));
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1502")));
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1502")));
    tap(*diancai::ShoppingCart::getInstance());
    ASSERT_TRUE(pump([&] { return current<diancai::WodeDianCaiView>() != nullptr; }));
    settle();
    const std::vector<ServerLine> sending = cartLines();
    ASSERT_EQ(sending.size(), 2u);
    auto map = checkAndMap(*current<diancai::WodeDianCaiView>(), f.hold ? "holdButton" : "sendButton", "Faults_Check");
    ASSERT_TRUE(map);
    const QString table = firstFreeTable(*map);
    ASSERT_FALSE(table.isEmpty());

    arm(f);
    bool faultShown = false;
    // The waiter opens the table and sends to it until the success box, reading and closing
    // whatever the screen says on the way; a few rounds at most.
    std::shared_ptr<other::AlertView> done;
    for (int round = 0; round < 4 && !done; ++round) {
        advance(6000);  // past the client's patience and any answer held back
        settle();
        dismiss();
        if (auto stillOpen = popUp<canweitu::KaiTaiView>()) {  // the waiter gives this try up
            tapNamed(stillOpen.get(), "cancelButton");
            settle();
        }
        leaveSettings();
        auto tile = tableTile(*map, table);
        ASSERT_TRUE(tile) << "round " << round;
        if (ItemRendererForTable::stateOf(tile->data()) == orvalen::entity::PosTableMap::TableState::Free) {
            tap(*tile);
            advanceFrames(2);
            auto opening = popUp<canweitu::KaiTaiView>();
            ASSERT_TRUE(opening) << "round " << round << ": " << qPrintable(warningText());
            tapNamed(opening.get(), "okButton");
            pump([&] {
                auto t = tableTile(*map, table);
                return !alerts().empty() || (t && ItemRendererForTable::stateOf(t->data()) == orvalen::entity::PosTableMap::TableState::Occupied);
            });
            settle();
            if (!alerts().empty()) {
                faultShown = true;
                continue;
            }
            // A table opened while its answer was lost shows as free until the map is loaded again.
            if (ItemRendererForTable::stateOf(tableTile(*map, table)->data()) != orvalen::entity::PosTableMap::TableState::Occupied)
                continue;
        }
        tap(*tableTile(*map, table));
        pump([&] { return box(false) || !alerts().empty(); });
        advanceFrames(2);
        if (auto question = box(false)) {
            tap(*question->okButton);
            pump([&] { return box(true) || !alerts().empty(); });
            advanceFrames(2);
        }
        done = box(true);
        if (!alerts().empty())
            faultShown = true;
    }
    ASSERT_TRUE(done) << qPrintable(warningText());
    if (!faultShown)  // a failed recompute is told after the order went through
        faultShown = pump([&] { return !alerts().empty(); }, 2000);
    shot((QStringLiteral("Faults_") + QString::fromLatin1(f.name)).toLatin1().constData());
    EXPECT_FALSE(server->server().faults().take(QString(), QString::fromLatin1(f.operation)).has_value()) << "the road met the fault";
    if (f.kind == FaultKind::Restart) {
        EXPECT_TRUE(restarted) << "the server went down while it held the answer and came back on its port";
        restartWatch.reset();
    }
    // The transport sends a call whose connection dropped unanswered once more, to the server
    // that came back: the waiter may see nothing of a restart, which is why the bill is checked.
    if (f.kind == FaultKind::Restart)
        EXPECT_FALSE(faultShown) << "the message sent again gets the answer it had: " << qPrintable(warningText());
    else
        EXPECT_TRUE(faultShown || f.kind == FaultKind::TimeOut) << "a fault is told";

    EXPECT_EQ(done->msg(), f.hold ? canweitu::CanWeiTuView::SAVED : canweitu::CanWeiTuView::ORDERED);

    // Each line once on the bill (sent, or held), the cart empty, the table occupied.
    const QString accnt = openBill(table);
    ASSERT_FALSE(accnt.isEmpty());
    EXPECT_EQ(serverLines(accnt, f.hold ? "O" : "D"), sending);
    EXPECT_TRUE(serverLines(accnt, f.hold ? "D" : "O").empty());
    EXPECT_EQ(query("SELECT count(*) AS n FROM pos_master WHERE tableno = ? AND sta = 'I'", {Value(table)}).rows.at(0).find("n")->toString(), "1");
    EXPECT_TRUE(cart().isEmpty());
    EXPECT_EQ(diancai::ShoppingCart::getInstance()->num(), Decimal(0));
    EXPECT_EQ(ItemRendererForTable::stateOf(tableTile(*map, table)->data()), orvalen::entity::PosTableMap::TableState::Occupied);
    EXPECT_TRUE(uncaught.isEmpty()) << qPrintable(uncaught.join('|'));
}

INSTANTIATE_TEST_SUITE_P(EachCall, RoadUnderFaults,
                         ::testing::Values(RoadFault{"OpenTableFault", "savePosMaster", FaultKind::ServerFault},
                                           RoadFault{"OpenTableTimeOut", "savePosMaster", FaultKind::TimeOut},
                                           RoadFault{"StateQueryFault", "getDataBySql", FaultKind::ServerFault},
                                           RoadFault{"StateQueryTimeOut", "getDataBySql", FaultKind::TimeOut},
                                           RoadFault{"CacheFault", "saveCachePosOrder", FaultKind::ServerFault},
                                           RoadFault{"CacheTimeOut", "saveCachePosOrder", FaultKind::TimeOut},
                                           RoadFault{"ReadBackFault", "getPosMasterDtoByAccnt", FaultKind::ServerFault},
                                           RoadFault{"ReadBackTimeOut", "getPosMasterDtoByAccnt", FaultKind::TimeOut},
                                           RoadFault{"SendFault", "updateOrderToDetail", FaultKind::ServerFault},
                                           RoadFault{"SendTimeOut", "updateOrderToDetail", FaultKind::TimeOut},
                                           RoadFault{"RecomputeFault", "updateGetPosMasterDtoForCo", FaultKind::ServerFault},
                                           RoadFault{"RecomputeTimeOut", "updateGetPosMasterDtoForCo", FaultKind::TimeOut},
                                           RoadFault{"OpenTableSessionLost", "savePosMaster", FaultKind::SessionLost},
                                           RoadFault{"CacheSessionLost", "saveCachePosOrder", FaultKind::SessionLost},
                                           RoadFault{"SendSessionLost", "updateOrderToDetail", FaultKind::SessionLost},
                                           RoadFault{"HoldStateQueryFault", "getDataBySql", FaultKind::ServerFault, true},
                                           RoadFault{"HoldCacheFault", "saveCachePosOrder", FaultKind::ServerFault, true},
                                           RoadFault{"HoldCacheTimeOut", "saveCachePosOrder", FaultKind::TimeOut, true},
                                           RoadFault{"HoldCacheSessionLost", "saveCachePosOrder", FaultKind::SessionLost, true},
                                           RoadFault{"OpenTableRestart", "savePosMaster", FaultKind::Restart},
                                           RoadFault{"StateQueryRestart", "getDataBySql", FaultKind::Restart},
                                           RoadFault{"CacheRestart", "saveCachePosOrder", FaultKind::Restart},
                                           RoadFault{"ReadBackRestart", "getPosMasterDtoByAccnt", FaultKind::Restart},
                                           RoadFault{"SendRestart", "updateOrderToDetail", FaultKind::Restart},
                                           RoadFault{"HoldStateQueryRestart", "getDataBySql", FaultKind::Restart, true},
                                           RoadFault{"HoldCacheRestart", "saveCachePosOrder", FaultKind::Restart, true}),
                         [](const ::testing::TestParamInfo<RoadFault>& info) { return std::string(info.param.name); });

// ---- the other stretches: login, menu, table map, ordered dishes ------------------------------
//
// Each case walks the shortest way to its stretch, arms one remote call of it, and lets the
// waiter do what a waiter does: read and close what the screen says (reconnecting when the
// session is gone, leaving the settings the error alert leads to) and try again. Then the
// screen must be usable and the server must hold each change exactly once.

enum class Act {
    Login,     // from the login form to the menu
    Menu,      // from the outlet choice to the menu
    SendMap,   // the table map of "送单", then the order sent to a free table
    MenuMap,   // the menu's table map, then the table's ordered dishes
    List,      // the table's ordered dishes listed
    Delete,    // a held line deleted
    SendHeld,  // the held lines sent
    Return,    // a dish returned with a reason and a manager's authorisation
};

struct StretchFault {
    const char* name;
    const char* operation;
    FaultKind kind;
    Act act;
    bool quiet = false;  // the screen goes on without the call's answer and says nothing
};

void PrintTo(const StretchFault& f, std::ostream* os) { *os << f.name; }
std::string caseName(const ::testing::TestParamInfo<StretchFault>& info) { return info.param.name; }

class StretchUnderFaults : public FaultyRoad, public ::testing::WithParamInterface<StretchFault> {
protected:
    void arm() { FaultyRoad::arm(QString::fromLatin1(GetParam().operation), GetParam().kind); }

    // Lets the screens answer the waiter's last act: its calls come back or time out.
    void waitForAnswer()
    {
        advanceFrames(2);
        pump([] { return !requestOut(); }, 20000);
        settle();
    }
    // The messages shown and the settings they led to, closed; true when there were any.
    bool closeWhatIsShown()
    {
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            if (!alerts().empty()) {
                dismiss();
                waitForAnswer();  // a reconnect runs behind its "确定"
                any = true;
            } else if (auto settings = current<setting::LinkSettingView>()) {
                tap(*settings->backButton());
                waitForAnswer();
                any = true;
            } else {
                break;
            }
        }
        return any;
    }
    // One thing the waiter does on the way to the menu with what the screen shows.
    void stepToMenu()
    {
        if (closeWhatIsShown())
            return;
        if (current<login::LoginView>()) {
            if (panel()->isLoggingIn()) {
                waitForAnswer();
                return;
            }
            fill(QStringLiteral("TLV01"), QStringLiteral("WAITER"), QStringLiteral("waiter123"));
            pressLogin();
            pump([&] { return !current<login::LoginView>() || (!panel()->isLoggingIn() && !alerts().empty()); }, 30000);
            settle();
        } else if (auto shifts = current<login::CashierSelectView>()) {
            auto rows = screentest::findAll<login::ItemRendererForCashier>(shifts->list.get());
            ASSERT_FALSE(rows.empty()) << "a shift to book";
            tap(*rows.front());
            waitForAnswer();
        } else if (auto station = current<login::WorkStationView>()) {
            if (station->panel->descriptInput->text().isEmpty())
                type(*station->panel->descriptInput, QStringLiteral("吧台点菜机"));
            tap(*station->panel->okButton);
            waitForAnswer();
        } else if (auto home = current<home::HomeView>()) {
            pump([&] { return !home->outlets().isEmpty() || !alerts().empty(); }, 20000);
            settle();
            if (!alerts().empty())
                return;
            if (outletTiles(*home).empty()) {
                // Nothing to choose and nothing said (back from a reconnect): the waiter taps the
                // empty screen.
                tapAt(QPointF(512, 400));
                waitForAnswer();
                return;
            }
            tap(*outletTiles(*home).front());
            waitForAnswer();
        } else {
            waitForAnswer();
        }
    }
    // The menu of the first outlet ready, and nothing on top of it.
    bool menuReady()
    {
        auto menu = current<diancai::DianCaiView>();
        return menu && !menu->menu().entries().empty() && alerts().empty() && !dishTiles(*menu).empty();
    }
    std::shared_ptr<diancai::DianCaiView> walkToMenu()
    {
        for (int i = 0; i < 16 && !menuReady() && !HasFatalFailure(); ++i)
            stepToMenu();
        EXPECT_TRUE(menuReady()) << qPrintable(warningText());
        return menuReady() ? current<diancai::DianCaiView>() : nullptr;
    }

    // Repeats the waiter's act until `done`, closing whatever the screen says in between; a few
    // rounds at most, so that a retry that never works ends the case instead of hanging it.
    bool untilDone(const std::function<bool()>& done, const std::function<void()>& act, int rounds = 4)
    {
        for (int round = 0; round < rounds && !HasFatalFailure(); ++round) {
            if (done())
                return true;
            act();
            waitForAnswer();
            closeWhatIsShown();
        }
        return done();
    }

    // --- the menu's table map and a table's ordered dishes ----------------------------------
    void openMenuMap()
    {
        auto menu = current<diancai::DianCaiView>();
        ASSERT_TRUE(menu);
        tap(*menu->tableLabel());
        advanceFrames(2);
        auto verify = popUp<other::VerifyView>();
        ASSERT_TRUE(verify);
        type(*verify->passwordInput(), QStringLiteral("waiter123"));
        tapNamed(verify.get(), "okButton");
        waitForAnswer();
    }
    std::shared_ptr<ItemRendererForTable> menuMapTile(const QString& table)
    {
        auto map2 = current<canweitu::CanWeiTu2View>();
        if (!map2)
            return nullptr;
        map2->tableList()->validateNow();
        advanceFrames(2);
        for (const auto& t : screentest::findAll<ItemRendererForTable>(map2->tableList().get()))
            if (t->visible() && prop(t->data(), "code") == table)
                return t;
        return nullptr;
    }
    std::shared_ptr<diancai::DianCaiDetailView> ordered(size_t lines)
    {
        auto view = current<diancai::DianCaiDetailView>();
        return view && view->lines().size() == lines && alerts().empty() ? view : nullptr;
    }
    // The waiter's way back to the table's ordered dishes from wherever the screen is.
    void toOrdered(const QString& table)
    {
        if (auto view = current<diancai::DianCaiDetailView>()) {
            tapNamed(view.get(), "returnBackButton");
            waitForAnswer();
        } else if (auto menuMap = current<canweitu::CanWeiTu2View>()) {
            if (auto tile = menuMapTile(table)) {
                tap(*tile);
                waitForAnswer();
            } else {  // an empty map: back to the menu, and the map asked for again
                tap(*menuMap->backButton());
                waitForAnswer();
            }
        } else if (current<diancai::DianCaiView>()) {
            openMenuMap();
        }
    }
    // The index of the shown held line of that dish, or -1.
    int heldRow(diancai::DianCaiDetailView& view, const QString& plu)
    {
        int i = 0;
        for (const Value& l : view.lines()) {
            auto line = std::dynamic_pointer_cast<orvalen::entity::PosOrder>(l.asTyped());
            if (line && line->pluCode() == plu)
                return i;
            ++i;
        }
        return -1;
    }
    // The sent lines as shown: quantity, price and amount each; the list names a dish, not its code.
    static std::vector<ServerLine> shownSent(diancai::DianCaiDetailView& view)
    {
        std::vector<ServerLine> out;
        for (const Value& l : view.lines())
            if (auto line = std::dynamic_pointer_cast<orvalen::entity::PosDetail>(l.asTyped()))
                out.push_back({QString(), Decimal::fromText(line->number().value_or("0")).toFixed(2),
                               Decimal::fromText(line->price().value_or("0")).toFixed(2),
                               Decimal::fromText(line->amount().value_or("0")).toFixed(2)});
        return out;
    }
    static std::vector<ServerLine> withoutCodes(std::vector<ServerLine> lines)
    {
        for (auto& l : lines)
            l.plu.clear();
        return lines;
    }
    // The next step of a return as the waiter does it, from whatever is open: the line and
    // "退菜", the manager's authorisation, then the first reason and the quantity.
    void returnStep(const std::shared_ptr<diancai::DianCaiDetailView>& view, int row)
    {
        if (auto wnd = popUp<other::AuthorizationWnd>()) {
            typeOver(*wnd->userInput, QStringLiteral("MANAGER"), stagePoint(*wnd, 30, 12));
            typeOver(*wnd->passwordInput, QStringLiteral("manager123"), stagePoint(*wnd, 30, 12));
            tap(*wnd->okButton);
        } else if (auto returning = popUp<diancai::DetailDelView>()) {
            for (const auto& r : screentest::findAll<orvalen::component::ItemRendererForNote>(returning->reasonList().get()))
                if (r->visible() && r->index() == 0 && returning->reasonList()->selectedIndex() != 0) {
                    tap(*r);
                    break;
                }
            typeOver(*returning->quantityInput(), QStringLiteral("1"), stagePoint(*returning, 30, 12));
            tapNamed(returning.get(), "okButton");
        } else if (view && !view->lines().empty()) {
            selectOrdered(*view, row);
            press(view->returnButton());
        } else {
            toOrdered(QStringLiteral("A03"));
        }
    }
    void finalChecks(const char* what)
    {
        waitForAnswer();  // what the last act set off (the bill's recompute after a send) ends
        shot((QStringLiteral("Faults_") + QString::fromLatin1(what)).toLatin1().constData());
        EXPECT_FALSE(stillArmed(QString::fromLatin1(GetParam().operation))) << "the road met the fault";
        if (GetParam().kind == FaultKind::Restart)
            EXPECT_TRUE(restarted) << "the server went down while it held the answer and came back on its port";
        if ((GetParam().kind == FaultKind::ServerFault && !GetParam().quiet) || GetParam().kind == FaultKind::SessionLost)
            EXPECT_FALSE(told.isEmpty()) << "the waiter is told";
        if (GetParam().kind == FaultKind::SessionLost)
            EXPECT_TRUE(told.contains(orvalen::app::MainView::RECONNECT_TEXT)) << qPrintable(told.join('|'));
        for (const QString& t : told)
            EXPECT_FALSE(t.contains(QStringLiteral("SESSION_INVALID"))) << "a bare code for a message: " << qPrintable(t);
        EXPECT_EQ(orvalen::service::Service::num(), 0) << "no call left running";
        EXPECT_FALSE(orvalen::app::BusyMask::isOpen()) << "the screen is not left busy";
        EXPECT_TRUE(uncaught.isEmpty()) << qPrintable(uncaught.join('|'));
    }
    // The demo's open bill on A03, as the server holds it.
    static std::vector<ServerLine> demoBill()
    {
        return {{"1201", "1.00", "58.00", "58.00"}, {"1402", "2.00", "32.00", "64.00"}, {"1502", "4.00", "3.00", "12.00"}};
    }
};

// From the login form to the menu: the server probe, the login, the code tables, the shift
// list, the shift's booking and the workstation's description.
class LoginUnderFaults : public StretchUnderFaults {};

TEST_P(LoginUnderFaults, TheWaiterGetsToTheMenuWithTheShiftAndTheStationBooked)
{
    boot();
    arm();
    auto menu = walkToMenu();
    ASSERT_TRUE(menu);
    finalChecks(GetParam().name);
    EXPECT_EQ(orvalen::service::UserManager::getCashier(), QStringLiteral("1"));
    search(*menu, QStringLiteral("1301"));
    EXPECT_TRUE(dishTile(*menu, "1301")) << "the code tables hold the dishes";
    // The session the client holds is the server's, with its shift; the station described once.
    const auto sessions = query("SELECT cashier FROM session_record s JOIN user_account u ON u.id = s.user_id "
                                "WHERE u.code = 'WAITER' AND s.login_s = ?",
                                {Value(orvalen::service::UserManager::getLoginTimeAppServer()
                                           ? double(orvalen::service::UserManager::getLoginTimeAppServer()->toSecsSinceEpoch())
                                           : 0.0)});
    ASSERT_EQ(sessions.rows.size(), 1u);
    EXPECT_EQ(text(sessions.rows.front(), "cashier"), "1");
    EXPECT_EQ(query("SELECT count(*) AS n FROM work_station WHERE descript = '吧台点菜机'").rows.at(0).find("n")->toString(), "1");
}

INSTANTIATE_TEST_SUITE_P(EachCall, LoginUnderFaults,
                         ::testing::Values(StretchFault{"ProbeFault", "/pos/TestServlet", FaultKind::ServerFault, Act::Login, true},
                                           StretchFault{"ProbeTimeOut", "/pos/TestServlet", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"VersionFault", "/pos/supported/app/version", FaultKind::ServerFault, Act::Login, true},
                                           StretchFault{"VersionTimeOut", "/pos/supported/app/version", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"CentralLoginFault", "/pos/loginCenter", FaultKind::ServerFault, Act::Login},
                                           StretchFault{"CentralLoginTimeOut", "/pos/loginCenter", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"CentralLoginRestart", "/pos/loginCenter", FaultKind::Restart, Act::Login},
                                           StretchFault{"LoginFault", "loginAppById", FaultKind::ServerFault, Act::Login},
                                           StretchFault{"LoginTimeOut", "loginAppById", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"LoginRestart", "loginAppById", FaultKind::Restart, Act::Login},
                                           StretchFault{"CodeListFault", "findAllCodeCaches", FaultKind::ServerFault, Act::Login},
                                           StretchFault{"CodeListTimeOut", "findAllCodeCaches", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"CodeListSessionLost", "findAllCodeCaches", FaultKind::SessionLost, Act::Login},
                                           StretchFault{"CodeTableFault", "findCompressedCache", FaultKind::ServerFault, Act::Login},
                                           StretchFault{"CodeTableTimeOut", "findCompressedCache", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"CodeTableSessionLost", "findCompressedCache", FaultKind::SessionLost, Act::Login},
                                           StretchFault{"ShiftListFault", "getCashierData", FaultKind::ServerFault, Act::Login},
                                           StretchFault{"ShiftListTimeOut", "getCashierData", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"ShiftListSessionLost", "getCashierData", FaultKind::SessionLost, Act::Login},
                                           StretchFault{"ShiftFault", "setCashier", FaultKind::ServerFault, Act::Login},
                                           StretchFault{"ShiftTimeOut", "setCashier", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"ShiftSessionLost", "setCashier", FaultKind::SessionLost, Act::Login},
                                           StretchFault{"ShiftRestart", "setCashier", FaultKind::Restart, Act::Login},
                                           StretchFault{"StationFault", "updateWorkStationDescript", FaultKind::ServerFault, Act::Login},
                                           StretchFault{"StationTimeOut", "updateWorkStationDescript", FaultKind::TimeOut, Act::Login},
                                           StretchFault{"StationSessionLost", "updateWorkStationDescript", FaultKind::SessionLost, Act::Login},
                                           StretchFault{"StationRestart", "updateWorkStationDescript", FaultKind::Restart, Act::Login}),
                         caseName);

// From the outlet choice to the menu: the outlet list and the day's sold-out counts.
class MenuUnderFaults : public StretchUnderFaults {};

TEST_P(MenuUnderFaults, TheWaiterGetsTheMenuAndOrdersFromIt)
{
    ASSERT_TRUE(loginAsWaiter()) << qPrintable(alertTexts().join('|'));
    arm();  // before the outlet list is asked for: the screen after the shift asks at once
    ASSERT_TRUE(chooseFirstShift());
    auto menu = walkToMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(orvalen::localdb::LocalUser::pccode, QStringLiteral("10"));
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1301")));
    EXPECT_EQ(cart(), QStringList{"1301x1"});
    EXPECT_EQ(diancai::ShoppingCart::getInstance()->num(), Decimal(1));
    finalChecks(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EachCall, MenuUnderFaults,
                         ::testing::Values(StretchFault{"OutletsFault", "getPosPccode", FaultKind::ServerFault, Act::Menu},
                                           StretchFault{"OutletsTimeOut", "getPosPccode", FaultKind::TimeOut, Act::Menu},
                                           StretchFault{"OutletsSessionLost", "getPosPccode", FaultKind::SessionLost, Act::Menu},
                                           StretchFault{"SoldOutFault", "getPosAccessList", FaultKind::ServerFault, Act::Menu, true},
                                           StretchFault{"SoldOutTimeOut", "getPosAccessList", FaultKind::TimeOut, Act::Menu},
                                           StretchFault{"SoldOutSessionLost", "getPosAccessList", FaultKind::SessionLost, Act::Menu}),
                         caseName);

// The table map's load: the map of "送单", and the menu's map in front of a table's dishes.
class MapUnderFaults : public StretchUnderFaults {};

TEST_P(MapUnderFaults, TheMapShowsTheTablesAsTheServerHoldsThem)
{
    const StretchFault& f = GetParam();
    ASSERT_TRUE(loginAsWaiter()) << qPrintable(alertTexts().join('|'));
    ASSERT_TRUE(chooseFirstShift());
    auto menu = walkToMenu();
    ASSERT_TRUE(menu);
    if (f.act == Act::MenuMap) {
        arm();
        ASSERT_TRUE(untilDone([&] { return menuMapTile("A03") && alerts().empty(); },
                              [&] {
                                  if (auto map2 = current<canweitu::CanWeiTu2View>()) {
                                      tap(*map2->backButton());  // an empty map: back, and asked again
                                      waitForAnswer();
                                  }
                                  if (current<diancai::DianCaiView>())
                                      openMenuMap();
                              }))
            << qPrintable(warningText());
        EXPECT_EQ(ItemRendererForTable::stateOf(menuMapTile("A03")->data()), orvalen::entity::PosTableMap::TableState::Occupied);
        tap(*menuMapTile("A03"));
        ASSERT_TRUE(pump([&] { return ordered(3) != nullptr; })) << qPrintable(warningText());
        EXPECT_EQ(shownSent(*ordered(3)), withoutCodes(demoBill()));
        EXPECT_EQ(serverLines(openBill("A03"), "D"), demoBill());
        finalChecks(f.name);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1301")));
    ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1502")));
    tap(*diancai::ShoppingCart::getInstance());
    ASSERT_TRUE(pump([&] { return current<diancai::WodeDianCaiView>() != nullptr; }));
    settle();
    const std::vector<ServerLine> sending = cartLines();
    arm();
    auto mapReady = [&] {
        auto map = current<canweitu::CanWeiTuView>();
        return map && !map->rows().isEmpty() && !firstFreeTable(*map).isEmpty() && alerts().empty();
    };
    ASSERT_TRUE(untilDone(mapReady, [&] {
        if (auto map = current<canweitu::CanWeiTuView>()) {
            tap(*map->backButton());  // an empty map: back to the cart, and "送单" again
            waitForAnswer();
        }
        auto cartView = current<diancai::WodeDianCaiView>();
        ASSERT_TRUE(cartView);
        tapNamed(cartView.get(), "sendButton");
        auto check = popUp<orvalen::view::other::VerifyShiftView>();
        ASSERT_TRUE(check);
        type(*check->passwordInput(), QStringLiteral("waiter123"));
        tapNamed(check.get(), "okButton");
    })) << qPrintable(warningText());
    auto map = current<canweitu::CanWeiTuView>();
    // Each table as the server holds it: the demo's open bills occupied, the rest free.
    for (const Value& row : map->shownRows()) {
        const QString code = prop(row, "code");
        const bool open = !openBill(code).isEmpty();
        EXPECT_EQ(ItemRendererForTable::stateOf(row) == orvalen::entity::PosTableMap::TableState::Occupied, open) << qPrintable(code);
    }
    const QString table = firstFreeTable(*map);
    tap(*tableTile(*map, table));
    advanceFrames(2);
    auto opening = popUp<canweitu::KaiTaiView>();
    ASSERT_TRUE(opening) << qPrintable(warningText());
    tapNamed(opening.get(), "okButton");
    ASSERT_TRUE(pump([&] {
        auto t = tableTile(*map, table);
        return t && ItemRendererForTable::stateOf(t->data()) == orvalen::entity::PosTableMap::TableState::Occupied;
    })) << qPrintable(warningText());
    settle();
    auto done = orderTo(*map, table);
    ASSERT_TRUE(done) << qPrintable(warningText());
    EXPECT_EQ(done->msg(), canweitu::CanWeiTuView::ORDERED);
    EXPECT_EQ(serverLines(openBill(table), "D"), sending);
    EXPECT_TRUE(cart().isEmpty());
    finalChecks(f.name);
}

INSTANTIATE_TEST_SUITE_P(EachCall, MapUnderFaults,
                         ::testing::Values(StretchFault{"SendMapFault", "getTableMap2", FaultKind::ServerFault, Act::SendMap},
                                           StretchFault{"SendMapTimeOut", "getTableMap2", FaultKind::TimeOut, Act::SendMap},
                                           StretchFault{"SendMapSessionLost", "getTableMap2", FaultKind::SessionLost, Act::SendMap},
                                           StretchFault{"MenuMapFault", "getTableMap2", FaultKind::ServerFault, Act::MenuMap},
                                           StretchFault{"MenuMapTimeOut", "getTableMap2", FaultKind::TimeOut, Act::MenuMap},
                                           StretchFault{"MenuMapSessionLost", "getTableMap2", FaultKind::SessionLost, Act::MenuMap}),
                         caseName);

// A table's ordered dishes: listing them, deleting a held line, sending the held lines and
// returning a dish, each with the recompute of the bill and the read-back after it. The way
// there: two dishes held on the demo's open table A03, then the menu's map and the table.
class OrderedUnderFaults : public StretchUnderFaults {
protected:
    // A03's lines as listed: the three sent, then the two held.
    static constexpr size_t kLines = 5;
    void holdOnA03()
    {
        auto menu = walkToMenu();
        ASSERT_TRUE(menu);
        ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1502")));
        ASSERT_NO_FATAL_FAILURE(addBySearch(*menu, QStringLiteral("1101")));
        tap(*diancai::ShoppingCart::getInstance());
        ASSERT_TRUE(pump([&] { return current<diancai::WodeDianCaiView>() != nullptr; }));
        settle();
        held = cartLines();
        auto map = checkAndMap(*current<diancai::WodeDianCaiView>(), "holdButton", "Faults_OrderedHoldCheck");
        ASSERT_TRUE(map);
        auto done = orderTo(*map, QStringLiteral("A03"));
        ASSERT_TRUE(done) << qPrintable(warningText());
        tap(*done->okButton);
        ASSERT_TRUE(pump([&] { return current<home::HomeView>() != nullptr; }));
        settle();
        ASSERT_TRUE(walkToMenu());
        accnt = openBill(QStringLiteral("A03"));
        ASSERT_EQ(serverLines(accnt, "O"), held);
    }
    std::vector<ServerLine> held;
    QString accnt;
};

TEST_P(OrderedUnderFaults, TheBillChangesOnceAndTheListShowsIt)
{
    const StretchFault& f = GetParam();
    ASSERT_TRUE(loginAsWaiter()) << qPrintable(alertTexts().join('|'));
    ASSERT_TRUE(chooseFirstShift());
    ASSERT_NO_FATAL_FAILURE(holdOnA03());
    const QString a03 = QStringLiteral("A03");
    if (f.act == Act::List)
        arm();
    ASSERT_TRUE(untilDone([&] { return ordered(kLines) != nullptr; }, [&] { toOrdered(a03); }, 6)) << qPrintable(warningText());
    auto view = ordered(kLines);
    EXPECT_EQ(view->accnt, accnt);
    std::vector<ServerLine> sent = demoBill();
    std::vector<ServerLine> stillHeld = held;
    if (f.act == Act::Delete) {
        arm();
        // The held 1101 deleted: the waiter tries until it is off the list.
        ASSERT_TRUE(untilDone([&] { return ordered(kLines - 1) && heldRow(*ordered(kLines - 1), "1101") < 0; },
                              [&] {
                                  auto v = current<diancai::DianCaiDetailView>();
                                  if (!v || v->lines().empty())
                                      return toOrdered(a03);
                                  const int row = heldRow(*v, "1101");
                                  if (row < 0)
                                      return;
                                  selectOrdered(*v, row);
                                  press(v->deleteButton());
                              }))
            << qPrintable(warningText());
        stillHeld = {held.front()};
    } else if (f.act == Act::SendHeld) {
        arm();
        ASSERT_TRUE(untilDone([&] { return ordered(kLines) && heldRow(*ordered(kLines), "1101") < 0 &&
                                           heldRow(*ordered(kLines), "1502") < 0; },
                              [&] {
                                  auto v = current<diancai::DianCaiDetailView>();
                                  if (!v || v->lines().empty())
                                      return toOrdered(a03);
                                  press(v->sendButton());
                              }))
            << qPrintable(warningText());
        sent.insert(sent.end(), held.begin(), held.end());
        stillHeld.clear();
    } else if (f.act == Act::Return) {
        arm();
        // One of the four 1502 of the demo bill (its third sent line) returned.
        const int row1502 = 2;
        ASSERT_EQ(shownSent(*view).at(row1502), withoutCodes(demoBill()).at(row1502));
        auto returned = [&] {
            auto v = ordered(kLines);
            return v && shownSent(*v).at(row1502).number == "3.00";
        };
        ASSERT_TRUE(untilDone(returned, [&] { returnStep(current<diancai::DianCaiDetailView>(), row1502); }, 8)) << qPrintable(warningText());
        sent[2] = {"1502", "3.00", "3.00", "9.00"};
        EXPECT_EQ(query("SELECT count(*) AS n FROM pos_return WHERE accnt = ?", {Value(accnt)}).rows.at(0).find("n")->toString(), "1")
            << "the return counted once";
    }
    EXPECT_EQ(serverLines(accnt, "D"), sent) << "each line once, to the cent";
    EXPECT_EQ(serverLines(accnt, "O"), stillHeld);
    // The list shows the bill as the server holds it, and so does the total under it.
    view = current<diancai::DianCaiDetailView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->lines().size(), sent.size() + stillHeld.size());
    // What the bill costs, recomputed by the server: its sent lines and the outlet's tenth; with
    // nothing held, the total under the list is that.
    const QString charge = text(query("SELECT charge FROM pos_master WHERE accnt = ?", {Value(accnt)}).rows.at(0), "charge");
    EXPECT_EQ(charge, (serverTotal(sent) * Decimal::fromText(QStringLiteral("1.1"))).rounded(2).toFixed(2));
    if (stillHeld.empty())
        EXPECT_EQ(view->amountDisplay()->text(), QStringLiteral("￥") + charge) << "the total shown is the bill's";
    finalChecks(f.name);
}

INSTANTIATE_TEST_SUITE_P(EachCall, OrderedUnderFaults,
                         ::testing::Values(StretchFault{"ListFault", "getPosMasterDtoByAccnt", FaultKind::ServerFault, Act::List},
                                           StretchFault{"ListTimeOut", "getPosMasterDtoByAccnt", FaultKind::TimeOut, Act::List},
                                           StretchFault{"ListSessionLost", "getPosMasterDtoByAccnt", FaultKind::SessionLost, Act::List},
                                           StretchFault{"DeleteFault", "updateCanclePlu", FaultKind::ServerFault, Act::Delete},
                                           StretchFault{"DeleteTimeOut", "updateCanclePlu", FaultKind::TimeOut, Act::Delete},
                                           StretchFault{"DeleteSessionLost", "updateCanclePlu", FaultKind::SessionLost, Act::Delete},
                                           StretchFault{"DeleteRestart", "updateCanclePlu", FaultKind::Restart, Act::Delete},
                                           StretchFault{"DeleteRecomputeFault", "updateGetPosMasterDtoForCo", FaultKind::ServerFault, Act::Delete},
                                           StretchFault{"DeleteRecomputeTimeOut", "updateGetPosMasterDtoForCo", FaultKind::TimeOut, Act::Delete},
                                           StretchFault{"DeleteReadBackFault", "getPosMasterDtoByAccnt", FaultKind::ServerFault, Act::Delete},
                                           StretchFault{"SendHeldFault", "updateOrderToDetail", FaultKind::ServerFault, Act::SendHeld},
                                           StretchFault{"SendHeldTimeOut", "updateOrderToDetail", FaultKind::TimeOut, Act::SendHeld},
                                           StretchFault{"SendHeldSessionLost", "updateOrderToDetail", FaultKind::SessionLost, Act::SendHeld},
                                           StretchFault{"SendHeldRestart", "updateOrderToDetail", FaultKind::Restart, Act::SendHeld},
                                           StretchFault{"SendHeldRecomputeRestart", "updateGetPosMasterDtoForCo", FaultKind::Restart, Act::SendHeld},
                                           StretchFault{"AuthorisationFault", "saveLogAndAuthorization", FaultKind::ServerFault, Act::Return},
                                           StretchFault{"AuthorisationTimeOut", "saveLogAndAuthorization", FaultKind::TimeOut, Act::Return},
                                           StretchFault{"AuthorisationSessionLost", "saveLogAndAuthorization", FaultKind::SessionLost, Act::Return},
                                           StretchFault{"ReturnFault", "updateCanclePlu", FaultKind::ServerFault, Act::Return},
                                           StretchFault{"ReturnTimeOut", "updateCanclePlu", FaultKind::TimeOut, Act::Return},
                                           StretchFault{"ReturnSessionLost", "updateCanclePlu", FaultKind::SessionLost, Act::Return},
                                           StretchFault{"ReturnRestart", "updateCanclePlu", FaultKind::Restart, Act::Return},
                                           StretchFault{"ReturnRecomputeFault", "updateGetPosMasterDtoForCo", FaultKind::ServerFault, Act::Return}),
                         caseName);


} // namespace
#endif
