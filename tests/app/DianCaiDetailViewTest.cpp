// The dishes ordered on a table against the stand-in server: sent and held lines with their
// totals to the cent, sending and deleting held lines with the bill recomputed, the return of
// a dish under the user's rights, the checks before a return, a fresh screen at each entry,
// the second back end and a refused call of an invalid session; and how a line is written.
#include "app/BillScreenFixture.h"

#include "app/AppDataManager.h"
#include "renderer/ItemRendererForDianCaiDetail.h"
#include "view/diancai/DetailDelView.h"
#include "view/diancai/DianCaiDetailView.h"
#include "view/diancai/FaultText.h"
#include "view/other/AuthorizationWnd.h"
#include "service/RemoteConn.h"

#include "component/AlertWithIcon.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/TextInputWithIcon.h"
#include "entity/PosDetail.h"
#include "entity/PosOrder.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/component/TextInput.h"
#include "ui/component/ViewNavigator.h"
#include "ui/manager/PopUpManager.h"

using orvalen::renderer::ItemRendererForDianCaiDetail;
using orvalen::view::diancai::DetailDelView;
using orvalen::view::diancai::DianCaiDetailView;
using orvalen::view::diancai::FaultText;
using orvalen::view::other::AuthorizationWnd;
using platform::core::Decimal;
using platform::core::Value;

namespace {

// Builds a line as the list gets it: a PosDetail for a sent line, a PosOrder for a held one, both
// passed on as a TypedObject. Fields that are not named stay unset, which lets the tests cover
// missing values.
Value line(std::vector<std::pair<const char*, const char*>> fields, bool sent = true)
{
    std::shared_ptr<orvalen::entity::Record> r;
    if (sent)
        r = orvalen::entity::PosDetail::create();
    else
        r = orvalen::entity::PosOrder::create();
    for (const auto& [k, v] : fields)
        r->setProperty(QString::fromLatin1(k), Value(QString::fromUtf8(v)));
    return Value(std::static_pointer_cast<platform::core::TypedObject>(r));
}

TEST(DianCaiDetailLine, CellsOfALine)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> fields;
        bool english;
        QStringList cells;
    };
    // The eight cells are position, name, price, unit after a slash, quantity with two decimals,
    // amount, cook and the kitchen mark. Only orderno "0" gives R; "1", an empty one and a missing
    // one give I. A gift keeps its Chinese name even in English. Both gift cases have a 1 in fifth
    // place of flag1, but the text of six characters is too short to count. An unreadable quantity
    // is written as 0.00.
    const std::vector<Case> cases = {
        {"plain",
         {{"descript", "北京烤鸭"}, {"descriptEn", "Roast Duck"}, {"price", "128"}, {"unit", "只"}, {"number", "2"}, {"amount", "256.00"}, {"cook", "少辣"}, {"orderno", "1"}, {"flag1", "0000000000"}},
         false,
         {"1", "北京烤鸭", "128", "/只", "2.00", "256.00", "少辣", "I"}},
        {"english",
         {{"descript", "北京烤鸭"}, {"descriptEn", "Roast Duck"}, {"number", "1.5"}, {"orderno", "0"}},
         true,
         {"1", "Roast Duck", "", "/", "1.50", "", "", "R"}},
        {"gift of ten", {{"descript", "果盘"}, {"descriptEn", "Fruit"}, {"flag1", "0000100000"}, {"number", "1"}}, true, {"1", "[赠]果盘", "", "/", "1.00", "", "", "I"}},
        {"six are too short for the gift mark", {{"descript", "果盘"}, {"flag1", "000010"}, {"number", "abc"}, {"orderno", ""}}, false, {"1", "果盘", "", "/", "0.00", "", "", "I"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemRendererForDianCaiDetail::cellTexts(line(c.fields), 0, c.english), c.cells) << c.name;
    // The index counts from 0 and the cell from 1, so index 6 is written as 7. The record is a
    // held one without fields, which must be accepted too.
    EXPECT_EQ(ItemRendererForDianCaiDetail::cellTexts(line({}, false), 6, false).first(), "7");
}

TEST(DianCaiDetailLine, TotalsCountAmountLessDiscountPlusServiceEachToTheCent)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<const char*, const char*>>> lines;
        const char* amount;
        const char* quantity;
    };
    // 100.00 - 10.00 + 5.00 gives 95.00. In the third case 0.005 and 0.005 + 0.004 each become
    // 0.01, together 0.02; added up first they would be 0.014 and end as 0.01. In the last case
    // the unreadable amount counts 0 and 3.10 - 3.10 leaves 0.
    const std::vector<Case> cases = {
        {"no lines", {}, "0.00", "0.00"},
        {"discount and service", {{{"amount", "100.00"}, {"dsc", "10.00"}, {"srv", "5.00"}, {"number", "1"}}}, "95.00", "1.00"},
        {"each rounded on its own", {{{"amount", "0.005"}, {"number", "0.5"}}, {{"amount", "0.005"}, {"srv", "0.004"}, {"number", "0.25"}}}, "0.02", "0.75"},
        {"missing and unreadable count 0", {{{"amount", "x"}, {"number", ""}}, {{"amount", "3.10"}, {"dsc", "3.10"}, {"number", "2"}}}, "0.00", "2.00"},
    };
    for (const Case& c : cases) {
        std::vector<Value> rows;
        for (const auto& l : c.lines)
            rows.push_back(line(l, rows.size() % 2 == 0));
        const auto t = DianCaiDetailView::totalsOf(rows);
        EXPECT_EQ(t.amount.toFixed(2), c.amount) << c.name;
        EXPECT_EQ(t.quantity.toFixed(2), c.quantity) << c.name;
    }
}

#ifdef TALVERO_WITH_CATERING_SERVER

// Runs the screen in a navigator against a real bill. Most tests compare three things after an
// action: the rows, the total on screen and the charge the server has booked.
class DianCaiDetailViewTest : public screentest::BillScreenFixture {
protected:
    void SetUp() override
    {
        BillScreenFixture::SetUp();
        // The screen exists once per run and would carry its state from one test into the next, so
        // the instance is dropped before each test and again after it.
        DianCaiDetailView::resetForTests();
        ASSERT_NO_FATAL_FAILURE(SetUpBill());
        navigator = makeNavigator();
    }
    void TearDown() override
    {
        // The navigator holds the screen, so it lets go first; then the base is taken down, and
        // last the static instance is dropped.
        navigator.reset();
        BillScreenFixture::TearDown();
        DianCaiDetailView::resetForTests();
    }
    // A bill on A01 of the Chinese restaurant (service 10 %, on the server's own prices): four
    // lines sent, among them a gift and a quarter portion, and one held.
    void SetUpBill()
    {
        accnt = openTable(table);
        ASSERT_FALSE(accnt.isEmpty());
        ASSERT_NO_FATAL_FAILURE(holdLines(accnt, table,
                                          {cartLine("1", "1701", "北京烤鸭", "128", "2"),
                                           cartLine("2", "2407", "欢迎果盘", "38", "1", "00000000000000010", "0000100000"),
                                           cartLine("3", "3104", "青岛啤酒", "28", "3", "00000100000000100"),
                                           cartLine("4", "1502", "白米饭", "3", "0.25")}));
        // Sending takes along what is held at this moment. The fifth line is held only afterwards,
        // so it is the one line that stays unsent.
        ASSERT_NO_FATAL_FAILURE(sendHeld(accnt, table));
        ASSERT_NO_FATAL_FAILURE(holdLines(accnt, table, {cartLine("5", "1201", "宫保鸡丁", "58", "1", "10000100000000000")}));
    }
    // Without arguments it opens the bill of the set-up. The account falls back only when it is
    // null, so an empty text given on purpose would be passed on. The fields have to be set before
    // initPage, which starts loading from them. A second call gets the same screen again.
    std::shared_ptr<DianCaiDetailView> open(const QString& tableCode = QString(), QString account = QString())
    {
        auto view = navigator->pushView<DianCaiDetailView>();
        view->accnt = account.isNull() ? accnt : account;
        view->tableNo = tableCode.isEmpty() ? table : tableCode;
        view->localPccodeDescript = QStringLiteral("中餐厅");
        view->initPage();
        settleCalls();
        return view;
    }
    // Leaves out the position and joins the other cells with a blank. Cook is empty for these
    // dishes, which is why the expected texts have two blanks before the mark.
    QStringList rows(DianCaiDetailView& view)
    {
        QStringList out;
        int i = 0;
        for (const Value& l : view.lines())
            out << ItemRendererForDianCaiDetail::cellTexts(l, i++, false).mid(1).join(QLatin1Char(' '));
        return out;
    }
    // Insists that the button is showing, since a tap on a hidden one would do nothing and a test
    // could pass for the wrong reason. The calls it sets off are finished on return.
    void press(const std::shared_ptr<orvalen::component::ButtonWithBlackBackground>& b)
    {
        ASSERT_TRUE(screentest::isShowing(*b)) << b->name().toStdString();
        tap(*b);
        settleCalls();
    }
    // Selects with a real tap. A tap on the row that is already selected takes the selection off
    // again, and some tests use this. Rows count from 0, and the list must not be scrolled, since
    // the place is worked out from its top.
    void select(DianCaiDetailView& view, int row)
    {
        view.lineList()->validateNow();
        advanceFrames(2);
        // The row's place on the stage: the list's top plus whole rows.
        const QRectF list = screentest::stageBounds(*view.lineList());
        tapAt(QPointF(list.x() + 300, list.y() + row * ItemRendererForDianCaiDetail::ROW_HEIGHT + 20));
        advanceFrames(2);
    }
    // The charge as the server has it now, read from the bill and not from the screen. Empty when
    // there is no bill, which then fails the comparison with an amount.
    QString serverCharge()
    {
        auto dto = bill(accnt, QStringLiteral("A01"));
        return dto && dto->posMaster() ? dto->posMaster()->charge().value_or(QString()) : QString();
    }
    // Null when no such dialog is on the stage, so the tests also use it to show that none was
    // opened.
    std::shared_ptr<DetailDelView> returnDialog() { return screentest::findFirst<DetailDelView>(&stage()); }
    std::shared_ptr<AuthorizationWnd> authorisation() { return screentest::findFirst<AuthorizationWnd>(&stage()); }

    std::shared_ptr<pexo::component::ViewNavigator> navigator;
    QString accnt;
    const QString table = QStringLiteral("A01");
};

TEST_F(DianCaiDetailViewTest, SentAndHeldLinesWithTheirTotalsToTheCent)
{
    auto view = open();
    EXPECT_EQ(rows(*view), QStringList({"北京烤鸭 128.00 /份 2.00 256.00  I", "[赠]欢迎果盘 38.00 /份 1.00 38.00  I",
                                        "青岛啤酒 28.00 /份 3.00 84.00  I", "白米饭 3.00 /份 0.25 0.75  I", "宫保鸡丁 58.00 /份 1.00 58.00  R"}))
        << "a held line is not yet in the kitchen";
    // The sent lines cost what the server charges (256 + 25.60, the gift free, 84 + 8.40 and
    // 0.75 + 0.075 rounded up to 0.08); the held one comes on top at its amount.
    EXPECT_EQ(serverCharge(), "374.83");
    // 374.83 from the server plus 58.00 for the held line. Its service is not in yet; it comes in
    // when the line is sent and the bill recomputed.
    EXPECT_EQ(view->amountDisplay()->text(), "￥432.83");
    // 2 + 1 + 3 + 0.25 + 1, the held line included.
    EXPECT_EQ(view->quantityDisplay()->text(), "数量:7.25");
    EXPECT_TRUE(screentest::isShowing(*view->returnButton()));
    EXPECT_FALSE(screentest::isShowing(*view->deleteButton()));

    select(*view, 0);
    const QImage shot = screenshot();
    // The header row and the session labels.
    QStringList header;
    // Labels that are not showing are left out, so a text counts only if the user can see it.
    for (const auto& l : screentest::findAll<pexo::component::Label>(view.get()))
        if (screentest::isShowing(*l))
            header << l->text();
    EXPECT_TRUE(header.contains("WAITER")) << header.join('|').toStdString();
    for (const char* t : {"已点菜品", "序号", "菜名", "单价", "单位", "数量", "小计", "口味烧法", "中餐厅", "WAITER", "总计"})
        EXPECT_TRUE(header.contains(QString::fromUtf8(t))) << t;
    // The selected first row lies on the red bar; the second does not.
    const QRectF list = screentest::stageBounds(*view->lineList());
    // The strip has 200 x 28 = 5600 pixels; 2000 of them are enough, since the row's text covers
    // part of the bar. The strip for the second row is the same one 40 lower.
    EXPECT_GT(screentest::countColour(shot, QRect(int(list.x()) + 20, int(list.y()) + 6, 200, 28), ItemRendererForDianCaiDetail::SELECTED_COLOR, 40), 2000);
    EXPECT_EQ(screentest::countColour(shot, QRect(int(list.x()) + 20, int(list.y()) + 46, 200, 28), ItemRendererForDianCaiDetail::SELECTED_COLOR, 40), 0);
    // The total in red in the footer.
    EXPECT_GT(screentest::countColour(shot, screentest::stageBounds(*view->amountDisplay()).toRect(), 0xFF3B30, 60), 30);
}

TEST_F(DianCaiDetailViewTest, NamesInEnglishWhenTheSwitchWasOnAtTheScreensMaking)
{
    auto tofu = cartLine("6", "1203", "麻婆豆腐", "36", "1");
    tofu->setDescriptEn(QStringLiteral("Mapo Tofu"));
    ASSERT_NO_FATAL_FAILURE(holdLines(accnt, table, {tofu}));
    auto& settings = orvalen::app::AppDataManager::getInstance();
    // Has to be on before open() makes the screen. It is switched off right after, so English
    // names below prove that the value was kept from that moment.
    settings.useEnglishLanguage = true;
    auto view = open();
    settings.useEnglishLanguage = false;  // read once, when the screen was made
    view->lineList()->validateNow();
    advanceFrames(2);
    // Keyed by row index, because renderers need not be found in the order of the rows. Those that
    // are hidden or have no data show no row and are passed over.
    std::map<int, QString> names;
    for (const auto& r : screentest::findAll<ItemRendererForDianCaiDetail>(view->lineList().get()))
        if (r->visible() && !r->data().isNullish())
            names[r->index()] = r->cells()[1]->text();
    ASSERT_EQ(view->lines().size(), 6u);
    EXPECT_EQ(names[5], QStringLiteral("Mapo Tofu"));
    EXPECT_EQ(names[1], QStringLiteral("[赠]欢迎果盘")) << "a gift keeps its own name with the mark";
    // The renderer keeps its language in a static, which would turn the names in later tests
    // English.
    ItemRendererForDianCaiDetail::english = false;
}

TEST_F(DianCaiDetailViewTest, SendingHeldLinesPutsThemOnTheBillRecomputed)
{
    auto view = open();
    press(view->sendButton());
    auto dto = bill(accnt, QStringLiteral("A01"));
    ASSERT_TRUE(dto);
    // A bill without held lines may come with no list at all or with an empty one; both are right.
    EXPECT_FALSE(dto->list2() && !dto->list2()->empty());
    ASSERT_TRUE(dto->list1());
    EXPECT_EQ(dto->list1()->size(), 5u);
    // 58.00 with its 5.80 service, recomputed by the server, and the screen agrees.
    EXPECT_EQ(serverCharge(), "438.63");
    EXPECT_EQ(view->amountDisplay()->text(), "￥438.63");
    EXPECT_EQ(view->lines().size(), 5u);
    EXPECT_EQ(rows(*view).last(), "宫保鸡丁 58.00 /份 1.00 58.00  I");
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(DianCaiDetailViewTest, ADoublePressSendsOnce)
{
    auto view = open();
    int sends = 0;
    orvalen::service::Service::sendObserver = [&sends](const orvalen::service::Service&, const QString& operation, const std::vector<Value>&) {
        if (operation == QStringLiteral("updateOrderToDetail"))
            ++sends;
    };
    tap(*view->sendButton());
    // Pressed again before anything is settled, so the first send is still on its way. The count
    // is taken where calls go out, because the bill alone might not show a second request.
    tap(*view->sendButton());
    settleCalls();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(view->lines().size(), 5u);
}

TEST_F(DianCaiDetailViewTest, FaultsOfSendingDeletingAndRecomputingAreToldAndLeaveTheListUsable)
{
    struct Case {
        const char* name;
        const char* failing;  // the operation the server fails
        bool deleteLine;      // "删除" instead of "确认下单"
        const char* warning;  // on a warning card, or with `central` by the central error display
        bool central;
        bool sent;            // the held line is on the bill afterwards
    };
    // The first two faults stop the change itself, so the held line stays held, and they go to the
    // central display. The third comes after the send has worked: the line is on the bill, and the
    // screen tells it on a card of its own.
    const Case cases[] = {
        {"send fails", "updateOrderToDetail", false, "测试注入的错误", true, false},
        {"delete fails", "updateCanclePlu", true, "测试注入的错误", true, false},
        {"recompute fails after a send", "updateGetPosMasterDtoForCo", false, "主单重建失败", false, true},
    };
    // One screen goes through all the cases, so each also shows that the fault before it left
    // nothing blocked.
    auto view = open();
    int n = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = bill(accnt, table);
        ASSERT_TRUE(before && before->list1() && before->list2());
        // Each case ends with a send that works, so from the second one on there is nothing held.
        // A new line is held and the page loaded again to show it. n goes on from the five lines
        // of the set-up, so the new ones get 6 and 7.
        if (before->list2()->empty()) {
            ASSERT_NO_FATAL_FAILURE(holdLines(accnt, table, {cartLine(QString::number(++n), "1203", "麻婆豆腐", "36", "1")}));
            view->initPage();
            settleCalls();
        }
        const size_t sentBefore = before->list1()->size();
        const size_t shownBefore = view->lines().size();
        // Held lines come after the sent ones, so the last row is the held one.
        if (c.deleteLine)
            select(*view, int(shownBefore) - 1);
        catering::Injection in;
        in.operation = QString::fromLatin1(c.failing);
        // Armed just before the press, so that loading the page is not hit. The fault strikes
        // once: the second press below goes through without taking it off.
        server->server().faults().arm(in);
        uncaught.clear();
        press(c.deleteLine ? view->deleteButton() : view->sendButton());
        const QStringList expected({QString::fromUtf8(c.warning)});
        // The message must come in one of the two places and not in both, so the other is checked
        // to be empty.
        EXPECT_EQ(warnings(), c.central ? QStringList() : expected);
        EXPECT_EQ(uncaught, c.central ? expected : QStringList());
        EXPECT_EQ(bill(accnt, table)->list1()->size(), sentBefore + (c.sent ? 1 : 0));
        // The count is the same in each case, even when the line was sent: it only moves from the
        // held lines to the sent ones.
        EXPECT_EQ(view->lines().size(), shownBefore) << "the list stays whole";
        // The screen takes the next press.
        press(view->sendButton());
        EXPECT_TRUE(warnings().isEmpty());
        EXPECT_TRUE(bill(accnt, table)->list2()->empty());
    }
}

// The server took the held line off but its answer was lost: the list is read again, so that
// the waiter sees it gone instead of deleting it again into the server's refusal.
TEST_F(DianCaiDetailViewTest, AChangeWhoseAnswerWasLostIsReadAgainFromTheBill)
{
    // The short time-out has to be in force before the delayed call goes out, and the usual one is
    // put back however the test ends.
    struct Patience {
        Patience() { orvalen::service::RemoteConn::requestTimeout = 5; }
        ~Patience() { orvalen::service::RemoteConn::requestTimeout = 600; }
    } patience;
    auto view = open();
    ASSERT_EQ(view->lines().size(), 5u);
    select(*view, 4);
    armDelay(QStringLiteral("updateCanclePlu"), 60000);
    uncaught.clear();
    // Tapped directly instead of through press(), so that the wait below can end on the message of
    // the time-out.
    tap(*view->deleteButton());
    ASSERT_TRUE(serve([&] { return !uncaught.isEmpty(); }, 20000)) << "the time-out is told";
    // The message comes first and the reading of the bill follows it, so the list is checked only
    // when that has finished too.
    settleCalls();
    EXPECT_TRUE(bill(accnt, table)->list2()->empty()) << "the server took it off";
    EXPECT_EQ(view->lines().size(), 4u) << "and the list shows it gone";
}

TEST_F(DianCaiDetailViewTest, DeletingAHeldLineTakesItOffTheBill)
{
    auto view = open();
    select(*view, 4);
    EXPECT_TRUE(screentest::isShowing(*view->deleteButton()));
    EXPECT_FALSE(screentest::isShowing(*view->returnButton()));
    QStringList calls;
    // Set after open(), so the list holds only the calls of the deletion. Their order matters: a
    // bill read before it was recomputed would show the old charge.
    orvalen::service::Service::sendObserver = [&calls](const orvalen::service::Service&, const QString& operation, const std::vector<Value>&) {
        calls << operation;
    };
    press(view->deleteButton());
    EXPECT_EQ(calls, QStringList({"updateCanclePlu", "updateGetPosMasterDtoForCo", "getPosMasterDtoByAccnt"}))
        << "the bill is recomputed before it is read again";
    auto dto = bill(accnt, QStringLiteral("A01"));
    ASSERT_TRUE(dto);
    EXPECT_FALSE(dto->list2() && !dto->list2()->empty());
    EXPECT_EQ(view->lines().size(), 4u);
    // 432.83 less the 58.00 of the held line, which is again just what the server charges.
    EXPECT_EQ(view->amountDisplay()->text(), "￥374.83");
    EXPECT_FALSE(screentest::isShowing(*view->deleteButton())) << "a new load hides it";
    // Nothing selected: neither shows.
    select(*view, 0);
    // The second tap on the same row clears the selection.
    select(*view, 0);
    EXPECT_FALSE(screentest::isShowing(*view->returnButton()));
    EXPECT_FALSE(screentest::isShowing(*view->deleteButton()));
}

TEST_F(DianCaiDetailViewTest, AWaiterReturnsPartOfALineUnderAManagersAuthorisation)
{
    auto view = open();
    select(*view, 0);
    press(view->returnButton());
    // The waiter lacks the right, which a manager may grant on the spot.
    auto wnd = authorisation();
    ASSERT_TRUE(wnd) << warnings().join('|').toStdString();
    // The dish asks for the general right to return. The window comes before the dialog, so
    // without an authorisation no reason or quantity can be entered.
    EXPECT_EQ(wnd->authCode, DianCaiDetailView::RIGHT_DELETE);
    EXPECT_FALSE(returnDialog());
    tap(*wnd->cancelButton);
    advanceFrames(2);
    EXPECT_FALSE(authorisation());
    EXPECT_FALSE(returnDialog()) << "a cancelled authorisation opens nothing";

    // The row is still selected after the cancel, so the return can be started again at once.
    press(view->returnButton());
    wnd = authorisation();
    ASSERT_TRUE(wnd);
    wnd->userInput->setText(QStringLiteral("manager"));
    wnd->passwordInput->setText(QStringLiteral("manager123"));
    tap(*wnd->okButton);
    // Settles the authorisation request; its grant is what opens the dialog.
    settleCalls();
    EXPECT_FALSE(authorisation());
    auto dialog = returnDialog();
    ASSERT_TRUE(dialog) << warnings().join('|').toStdString();
    dialog->reasonList()->setSelectedIndex(2);
    dialog->quantityInput()->setText(QStringLiteral("0.5"));
    advanceFrames(3);
    // The dialog over the ordered dishes, the list still behind it.
    const QImage shot = screenshot();
    const QRectF box = screentest::stageBounds(*dialog);
    EXPECT_NEAR(box.center().x(), 512, 2);
    // One point 20 below the dialog's top edge and one 20 above it must differ, which shows that
    // the dialog is painted over the list.
    EXPECT_NE(shot.pixel(int(box.center().x()), int(box.top()) + 20), shot.pixel(int(box.center().x()), int(box.top()) - 20));
    tap(*screentest::findByName(dialog.get(), QStringLiteral("okButton")));
    settleCalls();
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_FALSE(returnDialog());
    // 64.00 and its 6.40 service less.
    EXPECT_EQ(serverCharge(), "304.43");
    // 304.43 plus the 58.00 of the held line, which the return does not touch.
    EXPECT_EQ(view->amountDisplay()->text(), "￥362.43");
    // 2 less 0.5 leaves 1.50, and 1.50 x 128.00 is 192.00.
    EXPECT_EQ(rows(*view).first(), "北京烤鸭 128.00 /份 1.50 192.00  I");
}

TEST_F(DianCaiDetailViewTest, AWineNeedsItsOwnRight)
{
    auto view = open();
    // Row 2 is the beer. The same steps on row 0 ask for RIGHT_DELETE, so the choice of the right
    // depends on the line.
    select(*view, 2);
    press(view->returnButton());
    auto wnd = authorisation();
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->authCode, DianCaiDetailView::RIGHT_WINE_DELETE);
}

TEST_F(DianCaiDetailViewTest, AManagerReturnsPartOfALineAndTheBillIsRecomputed)
{
    ASSERT_TRUE(logIn(QStringLiteral("MANAGER"), QStringLiteral("manager123")));
    // The data is synchronised again after the change of user, before the screen checks any right.
    ASSERT_TRUE(synchronise());
    auto view = open();
    select(*view, 0);
    press(view->returnButton());
    // A manager holds the right, so the dialog opens directly, with no authorisation window in
    // between.
    auto dialog = returnDialog();
    ASSERT_TRUE(dialog) << warnings().join('|').toStdString();
    EXPECT_EQ(dialog->quantityInput()->text(), "2");
    dialog->reasonList()->setSelectedIndex(0);
    dialog->quantityInput()->setText(QStringLiteral("1"));
    tap(*screentest::findByName(dialog.get(), QStringLiteral("okButton")));
    settleCalls();
    EXPECT_FALSE(returnDialog());
    EXPECT_TRUE(warnings().isEmpty());
    // 128.00 and its 12.80 service less on the bill, on the server and on screen.
    EXPECT_EQ(serverCharge(), "234.03");
    // 234.03 plus the 58.00 still held.
    EXPECT_EQ(view->amountDisplay()->text(), "￥292.03");
    EXPECT_EQ(rows(*view).first(), "北京烤鸭 128.00 /份 1.00 128.00  I");
}

TEST_F(DianCaiDetailViewTest, ChecksBeforeAReturn)
{
    // A manager is logged in so that the rights check does not come in before the checks tested
    // here.
    ASSERT_TRUE(logIn(QStringLiteral("MANAGER"), QStringLiteral("manager123")));
    ASSERT_TRUE(synchronise());
    // A set menu's main dish on the bill, and a line returned whole.
    ASSERT_NO_FATAL_FAILURE(sendHeld(accnt, QStringLiteral("A01")));
    auto whole = bill(accnt, QStringLiteral("A01"));
    ASSERT_TRUE(whole && whole->list1());
    const auto duck = (*whole->list1())[0];
    // Sent to the server directly, past the screen, to bring about a line with nothing left: 2 of
    // 2 go back.
    const auto r = call(QStringLiteral("posPluFacade"), QStringLiteral("updateCanclePlu"),
                        {Value(std::static_pointer_cast<platform::core::TypedObject>(whole->posMaster())), Value(QStringLiteral("A01")),
                         Value(QStringLiteral("0")), Value(duck->id().value_or(QString())), Value(QStringLiteral("[T01]客人不要了")), Value(QStringLiteral("2"))});
    ASSERT_FALSE(r.fault) << r.faultString.toStdString();
    auto view = open();
    // The line returned whole stays in the list with the quantity 0, so the rows keep their
    // places: 0 is the duck, 4 the line that was held in the set-up.
    ASSERT_EQ(view->lines().size(), 5u);
    struct Case {
        int row;
        const char* warning;
    };
    const Case cases[] = {
        {0, "数量小于等于0，不能进行退菜操作"},
        {4, "套餐主菜不允许使用退菜功能!"},  // the hotel bars set-menu mains from returns
    };
    for (const Case& c : cases) {
        select(*view, c.row);
        press(view->returnButton());
        // The warning comes in place of the dialog, before a reason or quantity can be entered.
        EXPECT_EQ(warnings(), QStringList({QString::fromUtf8(c.warning)})) << c.row;
        EXPECT_FALSE(returnDialog()) << c.row;
        select(*view, c.row);  // back to no selection
    }
}

TEST_F(DianCaiDetailViewTest, EachEntryStartsAfreshAndAnAbsentBillIsNotFound)
{
    // Holds only because the set-up dropped the instance of an earlier test.
    EXPECT_THROW(DianCaiDetailView::getInstance(), std::runtime_error) << "not made yet";
    auto view = open();
    EXPECT_EQ(DianCaiDetailView::getInstance(), view);
    ASSERT_EQ(view->lines().size(), 5u);
    // Another table without a bill: nothing of A01 stays, and the user is told.
    auto again = open(QStringLiteral("A02"), QStringLiteral("NOSUCHBILL"));
    // The same object is used again, so its old lines, bill and totals must be cleared by the load
    // and not by a new screen.
    EXPECT_EQ(again, view) << "one screen for the run";
    EXPECT_TRUE(view->lines().empty());
    EXPECT_FALSE(view->posMaster());
    EXPECT_EQ(view->amountDisplay()->text(), "￥0.00");
    EXPECT_EQ(view->quantityDisplay()->text(), "数量:0.00");
    EXPECT_EQ(warnings(), QStringList({DianCaiDetailView::BILL_NOT_FOUND}));
    // With no bill loaded the actions do nothing.
    const int before = int(bill(accnt, QStringLiteral("A01"))->list2()->size());
    // The button still shows, and the press must neither send nor fail. The held line of A01 would
    // go out here if the screen had kept its old bill.
    press(view->sendButton());
    EXPECT_EQ(int(bill(accnt, QStringLiteral("A01"))->list2()->size()), before);
    // While the one screen exists, a second cannot be constructed.
    EXPECT_THROW(DianCaiDetailView(), std::runtime_error);

    // A failed load leaves no bill behind either, and the fault is shown as faults are.
    view->accnt = accnt;
    view->tableNo = table;
    view->initPage();
    settleCalls();
    ASSERT_EQ(view->lines().size(), 5u);
    // Armed after a load that worked, so there are five lines that the failed one has to clear.
    armFault(QStringLiteral("getPosMasterDtoByAccnt"));
    uncaught.clear();
    view->initPage();
    settleCalls();
    EXPECT_TRUE(view->lines().empty());
    EXPECT_FALSE(view->posMaster());
    EXPECT_EQ(view->amountDisplay()->text(), "￥0.00");
    EXPECT_EQ(uncaught, QStringList({"测试注入的错误"}));

    // Two entries in a row: the answer of the first one is dropped.
    view->accnt = accnt;
    view->tableNo = QStringLiteral("A01");
    view->initPage();
    view->accnt = QStringLiteral("NOSUCHBILL");
    // Started before the first load has been answered. If that answer were still taken, the five
    // lines of A01 would appear under the other account.
    view->initPage();
    settleCalls();
    EXPECT_TRUE(view->lines().empty());
}

TEST_F(DianCaiDetailViewTest, SecondBackEndNeverDeletesAndStillChecksTheRight)
{
    // Set before the screen is opened, so the whole test runs on this back end.
    orvalen::util::LoadConfig::vostContext = QStringLiteral("dalvex");
    auto view = open();
    select(*view, 4);
    EXPECT_FALSE(screentest::isShowing(*view->deleteButton()));
    // Called directly because the button is hidden: the method itself must refuse too. The line is
    // still held afterwards.
    view->deleteHeldLine();
    settleCalls();
    EXPECT_EQ(bill(accnt, QStringLiteral("A01"))->list2()->size(), 1u);
    // Takes the selection off row 4 before row 0 is selected.
    select(*view, 4);
    select(*view, 0);
    press(view->returnButton());
    auto wnd = authorisation();
    ASSERT_TRUE(wnd) << "the same rights check as on the other back end";
    EXPECT_FALSE(returnDialog());
    wnd->userInput->setText(QStringLiteral("MANAGER"));
    wnd->passwordInput->setText(QStringLiteral("manager123"));
    tap(*wnd->okButton);
    settleCalls();
    auto dialog = returnDialog();
    ASSERT_TRUE(dialog) << warnings().join('|').toStdString();
    dialog->reasonList()->setSelectedIndex(0);
    dialog->quantityInput()->setText(QStringLiteral("1"));
    QString sentCopy;
    orvalen::service::Service::sendObserver = [&sentCopy](const orvalen::service::Service&, const QString& operation,
                                                          const std::vector<Value>& args) {
        // This back end has an operation of its own for returns. The third argument is the copy of
        // the line, and its number is caught here as sent, before the server writes it in its own
        // way.
        if (operation == QStringLiteral("updateCanclePluSimphony") && args.size() == 3)
            sentCopy = args[2].asTyped()->getProperty(QStringLiteral("number")).toString();
    };
    tap(*screentest::findByName(dialog.get(), QStringLiteral("okButton")));
    settleCalls();
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_FALSE(returnDialog());
    // This back end books the return as a copy of the line with the quantity negative.
    QStringList numbers;
    const auto after = bill(accnt, QStringLiteral("A01"));
    for (const auto& l : *after->list1())
        numbers << l->descript().value_or(QString()) + "=" + l->number().value_or(QString()) + "/" + l->cook().value_or(QString());
    // The server writes the quantity as -1, without decimals, and the reason stands in the cook
    // field of the copy.
    EXPECT_TRUE(numbers.contains(QStringLiteral("北京烤鸭=-1/客人不要了"))) << numbers.join('|').toStdString();
    EXPECT_EQ(sentCopy, "-1.00") << "the copy carries the quantity negated with two decimals";
    // 374.83 less 128.00 and its 12.80 service: the same charge as after this return on the first
    // back end.
    EXPECT_EQ(serverCharge(), "234.03");
}

TEST_F(DianCaiDetailViewTest, ARefusedCallOfAnInvalidSessionShowsAFixedMessage)
{
    auto view = open();
    // Set after the page has loaded, so the first call to be refused is the send.
    orvalen::service::Service::session_invalid = true;
    press(view->sendButton());
    EXPECT_EQ(warnings(), QStringList({FaultText::SESSION_REFUSED}));
    // Loading is refused with the same text, and the list is emptied as after any failed load.
    view->initPage();
    settleCalls();
    EXPECT_EQ(warnings(), QStringList({FaultText::SESSION_REFUSED}));
    EXPECT_TRUE(view->lines().empty());
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join('|').toStdString();
    orvalen::service::Service::session_invalid = false;
    // The refused load left no bill on the screen, and without one the send does nothing, so the
    // page is loaded first.
    view->initPage();
    settleCalls();
    press(view->sendButton());
    // The four lines of the set-up and the held one that could not be sent before.
    EXPECT_EQ(bill(accnt, QStringLiteral("A01"))->list1()->size(), 5u) << "the send works again";
}

#endif

} // namespace
