// The table map for sending and holding against the stand-in server: the tiles of the outlet,
// the search, the way from a free table to an order on its bill, the refusals, and sending and
// holding under a fault at each remote call (the server's fault, a time-out, an answer lost
// after the server acted, a lost session, a call refused before it left): after the user's
// retry the bill holds each cart line exactly once and the cart is empty only then.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "app/support/OrderingServerFixture.h"

#include "view/canweitu/CanWeiTuView.h"
#include "view/canweitu/KaiTaiView.h"
#include "view/canweitu/StaticingSelectView.h"

#include "component/AlertWithIcon.h"
#include "component/IconButton.h"
#include "component/TextInputWithSearchIcon.h"
#include "dto/PosMasterDto.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"
#include "localdb/LocalUser.h"
#include "localdb/PosIpUtil.h"
#include "renderer/ItemRendererForTable.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "util/LoadConfig.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineIds.h"
#include "view/diancai/ShoppingCart.h"
#include "view/diancai/WodeDianCaiView.h"
#include "view/home/HomeView.h"
#include "view/other/AlertView.h"

#include "ServerDatabase.h"

#include "ui/component/Button.h"
#include "ui/component/List.h"
#include "ui/component/ViewNavigator.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"
#include "platform/core/Decimal.h"

#include <map>

using namespace screentest;
using orvalen::localdb::LocalPlu;
using orvalen::renderer::ItemRendererForTable;
using orvalen::service::Service;
using orvalen::service::UserManager;
using orvalen::view::canweitu::CanWeiTuView;
using orvalen::view::canweitu::KaiTaiView;
using orvalen::view::other::AlertView;
using pexo::manager::PopUpManager;
using pexo::util::ItemData;
using platform::core::Decimal;
using platform::core::Value;

namespace {

QString prop(const Value& v, const QString& name) { return ItemData::propertyText(v, name); }

// Quantities by dish name (the demo menu names each dish once).
using Counts = std::map<QString, Decimal>;

// Stands the map on a home view inside a navigator and offers the steps of a waiter as helpers:
// order fills the cart, openMap loads the tiles, askFor taps up to the question and sendTo goes
// through to the end. billOn then reads the result from the server, apart from what the client
// believes.
class CanWeiTuViewTest : public apptest::OrderingServerFixture {
protected:
    void SetUp() override
    {
        OrderingServerFixture::SetUp();
        pexo::DoroZO::fontSize = 15;
        // Far below the 600 that TearDown puts back, so that an answer held back by armDelay runs
        // into the client's time-out.
        orvalen::service::RemoteConn::requestTimeout = 5;
        // Set after the base SetUp, since the login there fills the session. openMap takes its
        // outlet from here.
        orvalen::localdb::LocalUser::pccode = QStringLiteral("10");
        orvalen::localdb::LocalUser::pccodeDesc = QStringLiteral("中餐厅");
        makeRoot();
        addBackdrop(0x33414D);
        navigator = std::make_shared<pexo::component::ViewNavigator>();
        navigator->setWidth(1024);
        navigator->setHeight(768);
        root->addChild(navigator);
        // The home view lies at the bottom of the navigator, where the success box of a sent order
        // leads back to.
        navigator->pushView<orvalen::view::home::HomeView>();
    }

    void TearDown() override
    {
        orvalen::service::RemoteConn::requestTimeout = 600;
        OrderingServerFixture::TearDown();
    }

    // These classes keep static state, such as the cart and the bill its lines were sent to. Left
    // over from one test, a remembered bill would make the next one refuse another table.
    void resetAppState() override
    {
        OrderingServerFixture::resetAppState();
        CanWeiTuView::resetForTests();
        orvalen::view::canweitu::StaticingSelectView::resetForTests();
        orvalen::view::diancai::ShoppingCart::resetForTests();
        orvalen::view::diancai::CartLineIds::resetForTests();
    }

    // Dishes of the demo menu into the cart, as the menu puts them there.
    void order(const QString& category, std::initializer_list<std::pair<int, int>> picks)
    {
        const auto dishes = orvalen::localdb::PosIpUtil::getPosPluAllByCodePad(category);
        ASSERT_TRUE(dishes);
        // Each pick is the position of a dish in its category, counted from zero, and a quantity:
        // {{0, 2}, {3, 1}} puts in two of the first dish and one of the fourth.
        for (const auto& [index, quantity] : picks) {
            ASSERT_LT(index, dishes->length());
            ASSERT_TRUE(orvalen::view::diancai::CartEditor::setDishQuantity(*dishes->at(index), Decimal(quantity), Decimal(0)));
        }
    }
    Counts cartCounts() const
    {
        // Adds up by dish, so two cart lines of the same dish count as one entry. The result can
        // be compared directly with the counts of billOn.
        Counts c;
        for (const auto& line : LocalPlu::list()->items())
            c[*line->descript()] = c[*line->descript()] + Decimal::fromText(*line->number());
        return c;
    }

    // Flag, outlet and shift are set before initData, which loads the tiles for them. The wait
    // asks for a laid-out tile A01 as well as for rows, since the tests tap tiles right away; an
    // outlet without table A01 would run into the cap.
    std::shared_ptr<CanWeiTuView> openMap(const QString& flag)
    {
        auto map = navigator->pushView<CanWeiTuView>();
        map->setFlag(flag);
        map->setCurrentPcode(orvalen::localdb::LocalUser::pccode);
        map->setCurrentShift(QStringLiteral("1"));
        map->initData();
        EXPECT_TRUE(serve([&] { return !map->rows().isEmpty() && tile(map, "A01"); }));
        advanceFrames(3);
        return map;
    }

    // Finds the tile among the renderers, not the rows: null means that the table is not shown at
    // the moment. After a reload the result may belong to another table, so look it up again for
    // each use.
    std::shared_ptr<ItemRendererForTable> tile(const std::shared_ptr<CanWeiTuView>& map, const QString& code)
    {
        for (const auto& cell : findAll<ItemRendererForTable>(map->list().get()))
            if (cell->visible() && prop(cell->data(), "code") == code)
                return cell;
        return nullptr;
    }

    // The success box is told from the question by its name "doneAlert", so box(false) is any
    // other AlertView. Boxes already taken off the stage do not count.
    std::shared_ptr<AlertView> box(bool done)
    {
        for (const auto& a : findAll<AlertView>(root.get()))
            if (a->stage() && (a->name() == "doneAlert") == done)
                return a;
        return nullptr;
    }
    std::shared_ptr<orvalen::component::AlertWithIcon> warning()
    {
        const auto all = findAll<orvalen::component::AlertWithIcon>(root.get());
        // Searched from the end, so that of several warnings the one found last, lying on top, is
        // returned.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->stage())
                return *it;
        return nullptr;
    }
    // Needed between two tries: a warning left standing would end the next wait at once and be
    // read as the answer to the new try.
    void dismissWarnings()
    {
        for (const auto& a : findAll<orvalen::component::AlertWithIcon>(root.get()))
            PopUpManager::removePopUp(a);
        advanceFrames(1);
    }

    // A tap on the table, up to the confirm box (which the test answers).
    std::shared_ptr<AlertView> askFor(const std::shared_ptr<CanWeiTuView>& map, const QString& code)
    {
        // Checked with EXPECT and an explicit return, because ASSERT works only in functions
        // without a return value.
        auto t = tile(map, code);
        EXPECT_TRUE(t) << qPrintable(code);
        if (!t)
            return nullptr;
        tap(*t);
        // A refusal comes as a warning instead of the question, so either one ends the wait. The
        // null then returned tells the caller that there was nothing to confirm.
        EXPECT_TRUE(serve([&] { return box(false) || warning(); }));
        advanceFrames(2);
        return box(false);
    }

    // The whole way on an open bill: tap, "确定", until the success box or a warning.
    enum class End { Done, Warned, Nothing };
    // Without a question it tells a refusal (Warned) from no reaction at all (Nothing). Nothing
    // also comes back when neither a box nor a warning appears before the cap of serve.
    End sendTo(const std::shared_ptr<CanWeiTuView>& map, const QString& code)
    {
        auto question = askFor(map, code);
        if (!question)
            return warning() ? End::Warned : End::Nothing;
        tap(*question->okButton);
        serve([&] { return box(true) || warning(); });
        advanceFrames(2);
        // The success box outranks a warning: an order that went through is Done even if a later
        // step complains.
        return box(true) ? End::Done : warning() ? End::Warned : End::Nothing;
    }

    // The bill of the table as the server has it: its sent and held lines by dish.
    struct Bill {
        QString accnt;
        Counts sent, held;
        std::vector<Value> heldLines;
        // The counts by dish would hide how many lines make them up; the number of lines shows an
        // order entered twice.
        int sentLines = 0;
    };
    // Asks through the separate test client, so the answer stays available when the app's own
    // session is lost or its calls are refused.
    Bill billOn(const QString& table)
    {
        Bill b;
        // Asks for all outlets, not just that of the session, because some tests look at a table
        // of another outlet.
        const auto map = call("posResFacade", "getTableMap2",
                              {Value(*UserManager::getHotelGroupId()), Value(*UserManager::getHotelId()), Value("2026-01-01"),
                               Value("1"), Value("all"), Value("all")});
        if (auto rows = map.result.asArray())
            for (const Value& row : rows->dense)
                if (prop(row, "code") == table)
                    b.accnt = prop(row, "accnt");
        const auto reply = call("posMasterFacade", "getPosMasterDtoByAccnt", {Value(b.accnt), Value(table), Value("")});
        auto dto = std::dynamic_pointer_cast<orvalen::dto::PosMasterDto>(reply.result.asTyped());
        // Without a bill record the counts stay empty, which looks the same as a bill without
        // lines.
        if (!dto)
            return b;
        // The first list of the record holds the sent lines, the second the held ones.
        if (auto sent = dto->list1())
            for (const auto& l : *sent) {
                b.sent[*l->descript()] = b.sent[*l->descript()] + Decimal::fromText(*l->number());
                ++b.sentLines;
            }
        if (auto held = dto->list2())
            for (const auto& l : *held) {
                b.held[*l->descript()] = b.held[*l->descript()] + Decimal::fromText(*l->number());
                b.heldLines.push_back(Value(std::static_pointer_cast<platform::core::TypedObject>(l)));
            }
        return b;
    }
    // Takes its first argument by value, so the counts noted before an order stay as they were. A
    // dish found only in the second is added as new: {a: 2} plus {a: 1, b: 3} gives {a: 3, b: 3}.
    static Counts plus(Counts a, const Counts& b)
    {
        for (const auto& [k, v] : b)
            a[k] = a[k] + v;
        return a;
    }

    std::shared_ptr<pexo::component::ViewNavigator> navigator;
};

} // namespace

TEST(CanWeiTuViewRules, SearchFilterAndTexts)
{
    auto row = [](const char* code, const char* name, const char* sta) {
        return Value::object({{"code", code}, {"tableDescript", name}, {"sta", sta}});
    };
    // C3 is found by "a1" only through its name and a10 only through its code, which shows that
    // both are searched. The codes in mixed case show that case does not matter on either side.
    const QList<Value> rows = {row("A1", "大厅A1", "0"), row("B12", "包间B12", "2"), row("a10", "Hall", "1"), row("C3", "露台A1", "0")};
    auto codes = [](const QList<Value>& shown) {
        QStringList out;
        for (const Value& v : shown)
            out << ItemData::propertyText(v, "code");
        return out;
    };
    const struct {
        QString typed;
        QStringList codes;
    } searches[] = {
        {"", {"A1", "B12", "a10", "C3"}}, {"a1", {"A1", "a10", "C3"}}, {"A1", {"A1", "a10", "C3"}},
        {"b1", {"B12"}},                  {"包间", {"B12"}},            {"zz", {}},
    };
    for (const auto& s : searches)
        EXPECT_EQ(codes(CanWeiTuView::searchRows(rows, s.typed)), s.codes) << qPrintable(s.typed);
    // The filter compares the state: "0" keeps A1 and C3, and an empty state keeps all rows in
    // their order.
    EXPECT_EQ(codes(CanWeiTuView::filterArr(rows, "0")), QStringList({"A1", "C3"}));
    EXPECT_EQ(codes(CanWeiTuView::filterArr(rows, "")), QStringList({"A1", "B12", "a10", "C3"}));
    EXPECT_TRUE(CanWeiTuView::filterArr({}, "2").isEmpty());

    // The first flag is a hold, the second a send of lines that are already held. With neither
    // set, the text is that of a plain order.
    EXPECT_EQ(CanWeiTuView::confirmText("A03", true, false), "确定要将暂存单保存到A03桌？");
    EXPECT_EQ(CanWeiTuView::confirmText("A03", false, true), "确定要将暂存单下到A03桌？");
    EXPECT_EQ(CanWeiTuView::confirmText("A03", false, false), "确定要下单到A03桌？");
    // The state stands in the text as it came, in its own case.
    EXPECT_EQ(CanWeiTuView::stateRefusedText("i", true), "主单状态为[i],不允许暂存");
    EXPECT_EQ(CanWeiTuView::stateRefusedText("O", false), "主单状态为[O],不允许下单");
}

TEST_F(CanWeiTuViewTest, TheMapShowsTheOutletsTablesAndTheSearchNarrowsThem)
{
    auto map = openMap(CanWeiTuView::SEND);
    EXPECT_EQ(map->currentPcode(), "10");
    for (const Value& row : map->rows())
        EXPECT_EQ(prop(row, "pccode"), "10");
    auto reserved = tile(map, "A05");
    auto occupied = tile(map, "A03");
    ASSERT_TRUE(reserved && occupied && tile(map, "A01"));
    EXPECT_EQ(ItemRendererForTable::stateOf(reserved->data()), orvalen::entity::PosTableMap::TableState::Reserved);
    EXPECT_EQ(occupied->codeDisplay()->text(), "A03/1 (4)");
    EXPECT_EQ(map->header().outlet->text(), "中餐厅");
    EXPECT_EQ(map->header().user->text(), "WAITER");
    EXPECT_EQ(map->header().date->text(), UserManager::bizDate()->toString("yyyy/MM/dd"));
    // The search box keeps clear of the session labels.
    EXPECT_LE(map->searchInput()->x() + map->searchInput()->width(), map->header().outlet->x());
    const QImage shot = screenshot();
    // Free, reserved and occupied tiles: the free and occupied pictures differ in the middle.
    const QPoint freeMid = stagePoint(*tile(map, "A01"), 95, 50);
    const QPoint busyMid = stagePoint(*occupied, 95, 50);
    // Each patch has 400 pixels; more than half of them must differ clearly, so a changed label or
    // edge alone does not pass for another picture.
    EXPECT_GT(differingPixels(shot.copy(QRect(freeMid, QSize(20, 20))), shot.copy(QRect(busyMid, QSize(20, 20))), QRect(0, 0, 20, 20), 30),
              200);
    // Five tiles a row, inside the screen.
    const auto first = tile(map, "A01");
    // The fifth row shown must lie at the height of the first tile and end within the 1024 of the
    // screen, which fixes five tiles to a row.
    const auto fifth = tile(map, prop(map->shownRows().at(4), "code"));
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->y(), first->y());
    EXPECT_LE(stagePoint(*fifth, 191, 0).x(), 1024);

    type(*map->searchInput(), "a1");
    advanceFrames(3);
    QStringList shown;
    for (const Value& row : map->shownRows())
        shown << prop(row, "code");
    // A01 is not among them, since "a1" must appear as it stands: "A01" has a 0 in between.
    EXPECT_EQ(shown, QStringList({"A10", "A11", "A12"}));
    // A reload shows every table again, the search text notwithstanding.
    map->initData();
    ASSERT_TRUE(serve([&] { return map->shownRows().size() == map->rows().size(); }));
}

TEST_F(CanWeiTuViewTest, AFreeTableIsOpenedFirstAndTheSecondTapSendsTheCart)
{
    order("11", {{0, 2}, {3, 1}});
    const Counts cart = cartCounts();
    auto map = openMap(CanWeiTuView::SEND);
    // The table has no bill yet, so this tap opens the dialog for opening it and asks nothing
    // about the cart.
    tap(*tile(map, "A01"));
    advanceFrames(2);
    auto opening = findFirst<KaiTaiView>(root.get());
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->tableNo(), "A01");
    EXPECT_EQ(opening->pccode(), "10");
    screenshot("CanWeiTuViewTest_OpeningDialogOverTheMap");
    tap(*findByName(opening.get(), "okButton"));
    // Waits for the tile itself to turn occupied, since the second tap is decided by the tile's
    // state. It is looked up on each turn because the reload may replace it.
    ASSERT_TRUE(serve([&] {
        auto t = tile(map, "A01");
        return t && ItemRendererForTable::stateOf(t->data()) == orvalen::entity::PosTableMap::TableState::Occupied;
    }));
    EXPECT_FALSE(opening->stage());
    EXPECT_EQ(LocalPlu::list()->length(), 2);  // opening sends nothing of the cart
    EXPECT_TRUE(billOn("A01").held.empty());

    ASSERT_EQ(sendTo(map, "A01"), End::Done) << qPrintable(warning() ? *warning()->text() : QString());
    const Bill bill = billOn("A01");
    // The bill is new, so its sent lines must be exactly the cart, with nothing to subtract.
    EXPECT_EQ(bill.sent, cart);
    EXPECT_TRUE(bill.held.empty());
    EXPECT_EQ(LocalPlu::list()->length(), 0);
    // The stored copy of the cart has to go together with the list in memory. No stored result
    // counts as empty.
    EXPECT_FALSE(orvalen::localdb::LocalPosOrderCrud::getPosOrders().value_or(orvalen::localdb::LocalPosOrderCrud::Lines{}).size());
    // With the order finished no bill is remembered, so the next cart may go to any table.
    EXPECT_FALSE(CanWeiTuView::cartBill());
    auto done = box(true);
    EXPECT_EQ(done->msg(), "下单成功！");
    EXPECT_FALSE(done->cancelButton->visible());
    EXPECT_TRUE(done->isPopUp());
    EXPECT_EQ(orvalen::view::diancai::ShoppingCart::getInstance()->num(), Decimal(0));
    tap(*done->okButton);
    // Leaves time for the change of views to finish before the current one is looked at.
    advanceFrames(30);
    EXPECT_TRUE(std::dynamic_pointer_cast<orvalen::view::home::HomeView>(navigator->currentView()));
}

TEST_F(CanWeiTuViewTest, HoldPutsTheRemarkOnTheSentCopiesOnlyAndOnce)
{
    order("11", {{1, 1}, {2, 3}});
    // The codes and texts of the remark end in a comma as the remark dialog leaves them, and the
    // free text follows without one.
    LocalPlu::codes = QStringLiteral("R01,");
    LocalPlu::descs = QStringLiteral("不要味精,");
    LocalPlu::remark = QStringLiteral("少盐");
    auto map = openMap(CanWeiTuView::HOLD);
    // The first try stops after the lines were held (the read-back fails): the cart keeps its own texts.
    armFault("getPosMasterDtoByAccnt");
    ASSERT_EQ(sendTo(map, "A03"), End::Warned);
    EXPECT_TRUE(warning()->text()->startsWith(CanWeiTuView::NOT_FINISHED)) << qPrintable(*warning()->text());
    // The remark went onto the copies that were sent. Had it been written into the cart lines, the
    // second try would append it once more.
    for (const auto& line : LocalPlu::list()->items()) {
        EXPECT_EQ(line->cook(), "");
        EXPECT_EQ(line->condCode(), "");
    }
    dismissWarnings();
    ASSERT_EQ(sendTo(map, "A03"), End::Done);
    EXPECT_EQ(box(true)->msg(), "保存成功！");
    const Bill bill = billOn("A03");
    // The same two lines were sent twice, yet the bill holds two: the retry replaced or recognised
    // those of the first try.
    ASSERT_EQ(bill.heldLines.size(), 2u);
    for (const Value& line : bill.heldLines) {
        // The text is "不要味精," followed by "少盐". A remark applied twice would show both parts
        // again.
        EXPECT_EQ(prop(line, "cook"), "不要味精,少盐");
        EXPECT_EQ(prop(line, "condCode"), "R01,");
    }
    // The three parts of the remark are empty after the success, with only their separators left,
    // so it cannot slip into the next order.
    EXPECT_EQ(LocalPlu::remarkText(), "||");
}

TEST_F(CanWeiTuViewTest, RefusalsLeaveTheCartAsItWas)
{
    auto map = openMap(CanWeiTuView::SEND);
    // An empty cart is not sent.
    EXPECT_EQ(sendTo(map, "A03"), End::Warned);
    EXPECT_EQ(*warning()->text(), CanWeiTuView::EMPTY_CART);
    dismissWarnings();
    // A refusal must also release the map, or it would take no further tap.
    EXPECT_TRUE(map->idle());

    order("12", {{0, 1}});
    // A reserved table is refused.
    tap(*tile(map, "A05"));
    advanceFrames(2);
    EXPECT_EQ(*warning()->text(), "该台位已被预订");
    dismissWarnings();

    // A bill that is no longer open.
    const Bill before = billOn("A03");
    // Changed behind the client's back: the tile still shows an open bill, so the refusal has to
    // come from the question to the server after the tap.
    server->server().database().exec("UPDATE pos_master SET sta = 'O' WHERE accnt = ?", {before.accnt});
    EXPECT_EQ(sendTo(map, "A03"), End::Warned);
    EXPECT_EQ(*warning()->text(), "主单状态为[O],不允许下单");
    dismissWarnings();
    // Cancelling the question, or tapping beside it, sends nothing.
    server->server().database().exec("UPDATE pos_master SET sta = 'I' WHERE accnt = ?", {before.accnt});
    // The map is loaded again and the wait asks for state "2", so that the next tap meets an
    // occupied tile and not one left from the closed bill.
    map->initData();
    ASSERT_TRUE(serve([&] { return tile(map, "A03") && prop(tile(map, "A03")->data(), "sta") == "2"; }));
    advanceFrames(2);
    auto question = askFor(map, "A03");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->msg(), "确定要下单到A03桌？");
    tap(*question->cancelButton);
    advanceFrames(2);
    EXPECT_TRUE(map->idle());
    question = askFor(map, "A03");
    ASSERT_TRUE(question);
    // A point near the lower left corner, outside the box in the middle.
    tapAt(QPointF(5, 760));
    advanceFrames(2);
    EXPECT_FALSE(question->stage());
    EXPECT_TRUE(map->idle());
    // The whole run of refusals and cancellations left both sides alone: the bill has its earlier
    // lines and the cart its single one.
    EXPECT_EQ(billOn("A03").sent, before.sent);
    EXPECT_EQ(LocalPlu::list()->length(), 1);
}

TEST_F(CanWeiTuViewTest, ADoubleTapOnTheQuestionSendsOnce)
{
    order("11", {{0, 1}});
    auto map = openMap(CanWeiTuView::SEND);
    const Bill before = billOn("A03");
    auto question = askFor(map, "A03");
    ASSERT_TRUE(question);
    tap(*question->okButton);
    tap(*question->okButton);
    tap(*tile(map, "A03"));  // the map under the box takes no tap while the order goes
    ASSERT_TRUE(serve([&] { return box(true) != nullptr; }));
    // Gives a second order, if the extra taps had started one, the time to arrive before the lines
    // are counted.
    serveFrames(20);
    EXPECT_EQ(billOn("A03").sentLines, before.sentLines + 1);
}

TEST_F(CanWeiTuViewTest, LinesOnOneBillAreNeverSentToAnother)
{
    order("11", {{0, 1}});
    auto map = openMap(CanWeiTuView::SEND);
    // The fault hits the last step, when the lines are already held on A03. From then on they
    // belong to that bill, and the cart remembers it.
    armFault("updateOrderToDetail");
    ASSERT_EQ(sendTo(map, "A03"), End::Warned);
    ASSERT_TRUE(CanWeiTuView::cartBill());
    dismissWarnings();
    // Table B02 has an open bill of another outlet; with "all" outlets it shows here.
    orvalen::localdb::LocalUser::pccode = QStringLiteral("");
    map->initData();
    ASSERT_TRUE(serve([&] { return tile(map, "B02") != nullptr; }));
    advanceFrames(2);
    EXPECT_EQ(sendTo(map, "B02"), End::Warned);
    EXPECT_EQ(*warning()->text(), CanWeiTuView::pendingElsewhereText("A03"));
    // The refusal came before anything was sent: lines held on both bills could be served and
    // charged twice.
    EXPECT_TRUE(billOn("B02").held.empty());
    dismissWarnings();
    // The remembered bill blocks other tables only; its own table still takes the retry.
    ASSERT_EQ(sendTo(map, "A03"), End::Done);
}

TEST_F(CanWeiTuViewTest, LinesToSendAreCopiesWithTheRemarkOnlyOnAHold)
{
    order("11", {{0, 1}});
    auto line = LocalPlu::list()->at(0);
    line->setCook(QStringLiteral("微辣"));
    line->setCondCode(QStringLiteral("CD01,"));
    // The line's info carries a remark of its own in three parts split by bars. It has to be gone
    // from the copies but stay in the cart.
    line->setInfo(QStringLiteral("R01,|不要味精,|少盐"));
    // On a hold the texts are joined without a separator: "微辣", "不要味精," and "少盐" become
    // "微辣不要味精,少盐", and "CD01," and "R01," become "CD01,R01,". A code text of "null" adds no code,
    // while its description is still appended.
    const struct {
        const char* name;
        QString codes, descs, remark;
        bool hold;
        QString cook, condCode;
    } rows[] = {
        {"send keeps the line's own texts", "R01,", "不要味精,", "少盐", false, "微辣", "CD01,"},
        {"hold appends texts and codes", "R01,", "不要味精,", "少盐", true, "微辣不要味精,少盐", "CD01,R01,"},
        {"hold without a remark", "", "", "", true, "微辣", "CD01,"},
        {"hold with free text only", "", "", "快", true, "微辣快", "CD01,"},
        {"remark codes \"null\" count as none", "null", "不要味精,", "", true, "微辣不要味精,", "CD01,"},
    };
    for (const auto& r : rows) {
        LocalPlu::codes = r.codes;
        LocalPlu::descs = r.descs;
        LocalPlu::remark = r.remark;
        const auto lines = CanWeiTuView::linesToSend(r.hold);
        ASSERT_EQ(lines.size(), 1u) << r.name;
        // Another object than the cart's line, so that what is set on it for sending cannot reach
        // the cart.
        EXPECT_NE(lines[0], line) << r.name;
        EXPECT_EQ(lines[0]->cook(), r.cook) << r.name;
        EXPECT_EQ(lines[0]->condCode(), r.condCode) << r.name;
        EXPECT_EQ(lines[0]->info(), "") << r.name;
        EXPECT_EQ(lines[0]->id(), line->id()) << r.name;  // the server knows a line by its own id
        // The cart itself is never touched.
        EXPECT_EQ(line->cook(), "微辣") << r.name;
        EXPECT_EQ(line->info(), "R01,|不要味精,|少盐") << r.name;
    }
}

TEST_F(CanWeiTuViewTest, TheSecondBackEndIsAskedForTheBillByExample)
{
    // The context is chosen before the tap, because it decides which operation asks for the state
    // of the bill.
    orvalen::util::LoadConfig::vostContext = QStringLiteral("dalvex");
    order("11", {{0, 1}});
    auto map = openMap(CanWeiTuView::SEND);
    QStringList operations;
    Service::sendObserver = [&](const Service&, const QString& operation, const std::vector<Value>&) { operations << operation; };
    auto question = askFor(map, "A03");
    // The observer refers to a local variable, so it is taken off, and the context put back,
    // before an ASSERT can leave the test.
    Service::sendObserver = nullptr;
    orvalen::util::LoadConfig::vostContext = QStringLiteral("pos");
    ASSERT_TRUE(question);
    EXPECT_TRUE(operations.contains("listPosMaster"));
    EXPECT_FALSE(operations.contains("getDataBySql"));
    // The question speaks of held lines here, the wording confirmText gives when its last flag is
    // set.
    EXPECT_EQ(question->msg(), "确定要将暂存单下到A03桌？");
    tap(*question->okButton);
    ASSERT_TRUE(serve([&] { return box(true) != nullptr; }));
}

TEST_F(CanWeiTuViewTest, AReadBackThatAnswersNothingKeepsTheCartAndTheRetryAddsNothingTwice)
{
    order("12", {{0, 2}});
    const Counts cart = cartCounts();
    auto map = openMap(CanWeiTuView::HOLD);
    const Bill before = billOn("A03");
    // The bill leaves the open state between the cache and the read-back: the read-back finds none.
    Service::sendObserver = [&](const Service&, const QString& operation, const std::vector<Value>&) {
        if (operation == "getPosMasterDtoByAccnt")
            server->server().database().exec("UPDATE pos_master SET sta = 'X' WHERE accnt = ?", {before.accnt});
    };
    // The observer runs when the read-back is sent, after the lines were stored, so the order
    // stops halfway without any call having failed.
    ASSERT_EQ(sendTo(map, "A03"), End::Warned);
    Service::sendObserver = nullptr;
    // The text stands alone, since there is no fault of the server to add to it.
    EXPECT_EQ(*warning()->text(), CanWeiTuView::NOT_FINISHED);
    EXPECT_EQ(cartCounts(), cart);
    EXPECT_TRUE(CanWeiTuView::cartBill());
    dismissWarnings();
    server->server().database().exec("UPDATE pos_master SET sta = 'I' WHERE accnt = ?", {before.accnt});
    ASSERT_EQ(sendTo(map, "A03"), End::Done);
    // The lines were stored in both tries but count once on top of what the bill held before.
    EXPECT_EQ(billOn("A03").held, plus(before.held, cart));
}

TEST_F(CanWeiTuViewTest, TheCartOpensTheMapInItsModeAndTheBackButtonReturnsToIt)
{
    order("11", {{0, 1}});
    auto cart = navigator->pushView<orvalen::view::diancai::WodeDianCaiView>();
    cart->initPage();
    advanceFrames(3);
    ASSERT_TRUE(cart->openTableMap);
    // Shift "2" differs from the "1" of the fixture, so the check below shows that the map takes
    // the value handed to it and not the session's.
    cart->openTableMap(CanWeiTuView::HOLD, QStringLiteral("2"));
    auto map = std::dynamic_pointer_cast<CanWeiTuView>(navigator->currentView());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->flag(), "1");
    EXPECT_EQ(map->currentShift(), "2");
    EXPECT_EQ(map->currentPcode(), "10");
    ASSERT_TRUE(serve([&] { return !map->rows().isEmpty(); }));
    // Puts a foreign name into the call first. That the header reads "WAITER" at the end shows
    // that the way back from the map sets it again.
    cart->comebackButtion(QStringLiteral("someone else"));
    tap(*map->backButton());
    advanceFrames(30);
    EXPECT_EQ(navigator->currentView(), cart);
    EXPECT_EQ(cart->header()->user->text(), "WAITER");
    EXPECT_EQ(LocalPlu::list()->length(), 1);
}

TEST_F(CanWeiTuViewTest, AFailedRecomputeIsToldAfterTheOrderWentThrough)
{
    order("11", {{0, 2}});
    const Counts cart = cartCounts();
    auto map = openMap(CanWeiTuView::SEND);
    const Bill before = billOn("A03");
    // This call comes after the lines have become sent ones, so its failure cannot undo the order.
    armFault("updateGetPosMasterDtoForCo");
    // Must count as done. Treated as a failure it would leave the lines in the cart, and the user
    // would order them again.
    ASSERT_EQ(sendTo(map, "A03"), End::Done);
    ASSERT_TRUE(serve([&] { return warning() != nullptr; }));
    EXPECT_EQ(*warning()->text(), "主单重建失败");
    EXPECT_EQ(billOn("A03").sent, plus(before.sent, cart));
    EXPECT_EQ(LocalPlu::list()->length(), 0);
}

TEST_F(CanWeiTuViewTest, AFailedStateQueryIsShownAndTheMapTakesTapsAgain)
{
    order("11", {{0, 1}});
    auto map = openMap(CanWeiTuView::SEND);
    armFault("getDataBySql", "查询失败");
    tap(*tile(map, "A03"));
    // A fault of this query goes to the central error display, not to a warning card, so the wait
    // looks at uncaught.
    ASSERT_TRUE(serve([&] { return !uncaught.isEmpty(); }));
    EXPECT_TRUE(uncaught.back().startsWith("查询失败")) << qPrintable(uncaught.back());
    // The map has to be released on this path too, which the taps further down rely on.
    EXPECT_TRUE(map->idle());
    EXPECT_FALSE(box(false));
    // Refused before it left (the session marked invalid): the fixed text, never an empty card.
    Service::session_invalid = true;
    tap(*tile(map, "A03"));
    ASSERT_TRUE(serve([&] { return warning() != nullptr; }));
    EXPECT_EQ(*warning()->text(), "登录已失效，请重新登录后再试");
    EXPECT_TRUE(map->idle());
    dismissWarnings();
    // Nothing was sent in either failed try, so with a valid session the same cart goes through at
    // once.
    Service::session_invalid = false;
    ASSERT_EQ(sendTo(map, "A03"), End::Done);
}

// ---- a fault at each remote call ------------------------------------------------------------

namespace {

// TimeOut and LostAnswer both let the server act and hold back its answer. They differ in what
// ends the waiting: the client's own limit, or a broken connection. Refused never leaves the
// client.
enum class Kind { ServerFault, TimeOut, LostAnswer, SessionLost, Refused };

// One row of the table below: the call to disturb, how, and whether the map sends or holds.
struct FaultCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    QString operation;
    Kind kind;
    QString flag;
};

// Without it the test library would print the raw bytes of the struct as the parameter. It has to
// stand in the namespace of FaultCase to be found.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CanWeiTuFaultTest : public CanWeiTuViewTest, public ::testing::WithParamInterface<FaultCase> {};

} // namespace

TEST_P(CanWeiTuFaultTest, AfterTheRetryTheBillHoldsEachLineOnceAndOnlyThenIsTheCartEmpty)
{
    const FaultCase& c = GetParam();
    const bool hold = c.flag == CanWeiTuView::HOLD;
    // Three lines from two categories, with different quantities, so a lost, doubled or mixed-up
    // line shows in the counts.
    order("11", {{0, 2}, {4, 1}});
    order("12", {{1, 1}});
    const Counts cart = cartCounts();
    auto map = openMap(c.flag);
    // A03 already has a bill with lines of its own, so the checks compare with this state and not
    // with an empty bill.
    const Bill before = billOn("A03");

    // The question is brought up before the fault is armed, so that the calls leading to it run
    // undisturbed.
    auto question = askFor(map, "A03");
    ASSERT_TRUE(question);
    bool sent = false;
    // Notes when the call under test has left the client; a connection broken earlier would be a
    // call that was never made.
    Service::sendObserver = [&](const Service&, const QString& operation, const std::vector<Value>&) {
        if (operation == c.operation)
            sent = true;
    };
    // Both delays of 60000 outlast the request limit set in SetUp. Only LostAnswer does not wait
    // for that limit.
    switch (c.kind) {
    case Kind::ServerFault: armFault(c.operation); break;
    case Kind::TimeOut: armDelay(c.operation, 60000); break;
    case Kind::LostAnswer: armDelay(c.operation, 60000); break;
    case Kind::SessionLost: armSessionLoss(c.operation); break;
    case Kind::Refused: Service::session_invalid = true; break;
    }
    tap(*question->okButton);
    if (c.kind == Kind::LostAnswer) {
        // The server acts at once and holds its answer back; the connection then breaks.
        ASSERT_TRUE(serve([&] { return sent; }));
        // Waits until the server's data shows the effect, because only then is the answer lost
        // after the deed. The read-back changes nothing that could be waited for, so it gets a few
        // frames instead.
        if (c.operation == "saveCachePosOrder")
            ASSERT_TRUE(serve([&] { return billOn("A03").held == plus(before.held, cart); }));
        else if (c.operation == "updateOrderToDetail")
            ASSERT_TRUE(serve([&] { return billOn("A03").sent == plus(before.sent, cart); }));
        else
            serveFrames(10);
        Service::singletonChannelSet()->disconnectAll();
    }
    ASSERT_TRUE(serve([&] { return warning() != nullptr; }, 20000));
    // The observer refers to locals of this test and must not outlive them.
    Service::sendObserver = nullptr;
    const QString told = warning()->text().value_or(QString());
    EXPECT_FALSE(told.isEmpty());
    // Nothing is lost: the cart keeps every line until the server holds them.
    EXPECT_EQ(cartCounts(), cart) << qPrintable(told);
    // A success box here would tell the user that all is done while the cart still holds the
    // lines.
    EXPECT_FALSE(box(true));
    if (c.kind == Kind::Refused)
        EXPECT_TRUE(told.contains("登录已失效")) << qPrintable(told);
    // Once the lines are stored the order is half done, and the text must say so. A failure of the
    // storing call itself may carry another text.
    if (c.operation != "saveCachePosOrder")
        EXPECT_TRUE(told.startsWith(CanWeiTuView::NOT_FINISHED)) << qPrintable(told);
    // What stays remembered: the bill, unless the cache certainly stored nothing.
    const bool maybeStored = c.operation != "saveCachePosOrder" || c.kind == Kind::TimeOut || c.kind == Kind::LostAnswer;
    // For the storing call, a server fault, a lost session or a refusal leaves no bill remembered,
    // while a time-out or a lost answer does, since the lines may be there. For the later calls
    // the lines are certainly stored, so the bill is remembered in each case.
    EXPECT_EQ(CanWeiTuView::cartBill().has_value(), maybeStored) << qPrintable(told);
    // The user's recovery, then a look at where the server left things: a delayed answer came
    // after the server had acted.
    if (c.kind == Kind::SessionLost || c.kind == Kind::Refused)
        ASSERT_TRUE(logIn("WAITER", "waiter123"));
    // Read before the retry, to show that the case really produced the half-finished state it
    // stands for.
    const Bill between = billOn("A03");
    const bool acted = c.kind == Kind::TimeOut || c.kind == Kind::LostAnswer;
    // After a time-out or a lost answer the disturbed call has taken effect, otherwise not. A
    // failed read-back comes after the storing, so the cart's lines are held on the bill whatever
    // the kind of fault.
    if (c.operation == "saveCachePosOrder")
        EXPECT_EQ(between.held, acted ? plus(before.held, cart) : before.held) << qPrintable(told);
    else if (c.operation == "updateOrderToDetail")
        EXPECT_EQ(between.sent, acted ? plus(before.sent, cart) : before.sent) << qPrintable(told);
    else
        EXPECT_EQ(between.held, plus(before.held, cart)) << qPrintable(told);
    // The old warning has to go before sendTo, which would otherwise take it for the result of the
    // retry.
    dismissWarnings();
    serveFrames(30);

    // The retry.
    advance(70000);  // past any answer held back
    // The late answers of the first try, due after 60000, get the chance to arrive now, when they
    // must neither disturb the map nor count for the retry.
    serveFrames(5);
    ASSERT_EQ(sendTo(map, "A03"), End::Done) << qPrintable(warning() ? *warning()->text() : QString());
    EXPECT_EQ(box(true)->msg(), hold ? "保存成功！" : "下单成功！");

    const Bill after = billOn("A03");
    // A hold adds the cart to the held lines and leaves the sent ones alone. A send adds it to the
    // sent lines and leaves nothing held, not even what the first try had stored.
    if (hold) {
        EXPECT_EQ(after.held, plus(before.held, cart));
        EXPECT_EQ(after.sent, before.sent);
    } else {
        EXPECT_EQ(after.sent, plus(before.sent, cart));
        EXPECT_TRUE(after.held.empty());
    }
    // Only now may the cart be empty and its bill forgotten, the counterpart of the checks made
    // after the fault.
    EXPECT_EQ(LocalPlu::list()->length(), 0);
    EXPECT_FALSE(CanWeiTuView::cartBill());
}

// A send goes through three calls, storing, reading back and turning the lines into sent ones; a
// hold is tested on the first two. Refused appears only with the storing call, because the session
// is marked invalid before the tap and so stops the first call to follow. A new remote call on
// this way needs its own rows here.
INSTANTIATE_TEST_SUITE_P(
    EachCall, CanWeiTuFaultTest,
    ::testing::Values(
        FaultCase{"SendCacheServerFault", "saveCachePosOrder", Kind::ServerFault, CanWeiTuView::SEND},
        FaultCase{"SendCacheTimeOut", "saveCachePosOrder", Kind::TimeOut, CanWeiTuView::SEND},
        FaultCase{"SendCacheLostAnswer", "saveCachePosOrder", Kind::LostAnswer, CanWeiTuView::SEND},
        FaultCase{"SendCacheSessionLost", "saveCachePosOrder", Kind::SessionLost, CanWeiTuView::SEND},
        FaultCase{"SendCacheRefused", "saveCachePosOrder", Kind::Refused, CanWeiTuView::SEND},
        FaultCase{"SendReadBackServerFault", "getPosMasterDtoByAccnt", Kind::ServerFault, CanWeiTuView::SEND},
        FaultCase{"SendReadBackTimeOut", "getPosMasterDtoByAccnt", Kind::TimeOut, CanWeiTuView::SEND},
        FaultCase{"SendReadBackLostAnswer", "getPosMasterDtoByAccnt", Kind::LostAnswer, CanWeiTuView::SEND},
        FaultCase{"SendReadBackSessionLost", "getPosMasterDtoByAccnt", Kind::SessionLost, CanWeiTuView::SEND},
        FaultCase{"SendToDetailServerFault", "updateOrderToDetail", Kind::ServerFault, CanWeiTuView::SEND},
        FaultCase{"SendToDetailTimeOut", "updateOrderToDetail", Kind::TimeOut, CanWeiTuView::SEND},
        FaultCase{"SendToDetailLostAnswer", "updateOrderToDetail", Kind::LostAnswer, CanWeiTuView::SEND},
        FaultCase{"SendToDetailSessionLost", "updateOrderToDetail", Kind::SessionLost, CanWeiTuView::SEND},
        FaultCase{"HoldCacheServerFault", "saveCachePosOrder", Kind::ServerFault, CanWeiTuView::HOLD},
        FaultCase{"HoldCacheTimeOut", "saveCachePosOrder", Kind::TimeOut, CanWeiTuView::HOLD},
        FaultCase{"HoldCacheLostAnswer", "saveCachePosOrder", Kind::LostAnswer, CanWeiTuView::HOLD},
        FaultCase{"HoldCacheSessionLost", "saveCachePosOrder", Kind::SessionLost, CanWeiTuView::HOLD},
        FaultCase{"HoldCacheRefused", "saveCachePosOrder", Kind::Refused, CanWeiTuView::HOLD},
        FaultCase{"HoldReadBackServerFault", "getPosMasterDtoByAccnt", Kind::ServerFault, CanWeiTuView::HOLD},
        FaultCase{"HoldReadBackTimeOut", "getPosMasterDtoByAccnt", Kind::TimeOut, CanWeiTuView::HOLD},
        FaultCase{"HoldReadBackLostAnswer", "getPosMasterDtoByAccnt", Kind::LostAnswer, CanWeiTuView::HOLD},
        FaultCase{"HoldReadBackSessionLost", "getPosMasterDtoByAccnt", Kind::SessionLost, CanWeiTuView::HOLD}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });
#endif
