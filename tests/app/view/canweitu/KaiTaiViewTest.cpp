// Opening a table against the stand-in server: the bill saved with its guest count and
// statistics code, the right and the compulsory code refusing before anything is sent, the
// chooser offering the outlet's codes, and a double tap or a failed save never opening two
// bills.
#ifdef TALVERO_WITH_CATERING_SERVER
#include "app/support/OrderingServerFixture.h"

#include "view/canweitu/KaiTaiView.h"
#include "view/canweitu/StaticingSelectView.h"

#include "component/AlertWithIcon.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/ItemRendererForNote.h"
#include "component/NumericStepperForCus.h"
#include "component/TextInputWithIcon.h"
#include "component/IconButton.h"
#include "event/EventForApp.h"
#include "service/UserManager.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"
#include "platform/util/DateFormatter.h"

#include <QJsonArray>

using namespace screentest;
using orvalen::service::UserManager;
using orvalen::view::canweitu::KaiTaiView;
using orvalen::view::canweitu::StaticingSelectView;
using pexo::manager::PopUpManager;
using pexo::util::ItemData;
using platform::core::Value;

namespace {

// Expectations compare property values as text, so a guest count of three is checked as "3".
QString prop(const Value& v, const char* name) { return ItemData::propertyText(v, QString::fromLatin1(name)); }

// GoogleTest builds a new fixture object for each test, so the two counters at the end start from
// zero every time, while static state has to be reset by hand.
class KaiTaiViewTest : public apptest::OrderingServerFixture {
protected:
    // The base setup runs first, then the root is made, and only then the backdrop is added. The
    // picture check in the first test compares against this same backdrop colour, so the two
    // values must change together.
    void SetUp() override
    {
        OrderingServerFixture::SetUp();
        pexo::DoroZO::fontSize = 15;
        makeRoot();
        addBackdrop(0x2D2C35);
    }

    // The chooser is one shared instance reached through getInstance, so without this reset its
    // entries and selection could carry over from one test into the next.
    void resetAppState() override
    {
        OrderingServerFixture::resetAppState();
        StaticingSelectView::resetForTests();
    }

    // A user whose role holds no right at all.
    void editDemo(QJsonObject& demo) override
    {
        // toArray returns a copy, so the extended array has to be assigned back into demo or the
        // new role is lost. The users below work the same way.
        QJsonArray roles = demo["roles"].toArray();
        roles.append(QJsonObject{{"code", "TRAINEE"}, {"descript", "实习生"}, {"descriptEn", "Trainee"}, {"rights", QJsonArray{}}});
        demo["roles"] = roles;
        QJsonArray users = demo["users"].toArray();
        // The account refers to the role by its code and has an empty grants list of its own, so
        // neither source gives it a right.
        users.append(QJsonObject{{"id", "109"}, {"code", "TRAINEE"}, {"name", "实习生"}, {"nameEn", "Trainee"},
                                 {"password", "trainee123"}, {"state", "normal"}, {"roles", QJsonArray{"TRAINEE"}},
                                 {"grants", QJsonArray{}}});
        demo["users"] = users;
    }

    // Table, outlet and listeners are in place before initData runs, and the frames afterwards let
    // the dialog settle before a test reads or taps it.
    std::shared_ptr<KaiTaiView> open(const QString& table, const QString& pccode)
    {
        auto view = std::make_shared<KaiTaiView>();
        view->setTableNo(table);
        view->setPccode(pccode);
        view->setPcCodeDesc(QStringLiteral("中餐厅"));
        // Counting the events, instead of setting a flag, lets a test tell one confirmation from
        // two.
        view->addEventListener(orvalen::event::EventForApp::OK, [this](platform::events::Event&) { ++oks; });
        view->addEventListener(orvalen::event::EventForApp::CANCEL, [this](platform::events::Event&) { ++cancels; });
        PopUpManager::addPopUp(view, nullptr, true);
        PopUpManager::centerPopUp(view);
        view->initData();
        advanceFrames(3);
        return view;
    }

    // The ASSERT needs a void function and leaves only this helper, so after a missing name the
    // calling test carries on with a recorded failure.
    void tapNamed(pexo::core::UIComponent& under, const char* name)
    {
        auto target = findByName(&under, QString::fromLatin1(name));
        ASSERT_TRUE(target) << name;
        tap(*target);
    }

    // The table as the server's map shows it now.
    Value tableOnServer(const QString& code)
    {
        // Asking the server again for the current business date checks what was really stored,
        // independently of what the dialog believes.
        const auto reply = call("posResFacade", "getTableMap2",
                                {Value(*UserManager::getHotelGroupId()), Value(*UserManager::getHotelId()),
                                 Value(platform::util::DateFormatter::format(*UserManager::bizDate(), "YYYY-MM-DD")),
                                 Value("1"), Value("all"), Value("all")});
        // ASSERT macros cannot be used in a function that returns a value, hence EXPECT here. A
        // table code that is not in the map ends in the empty Value below.
        EXPECT_FALSE(reply.fault) << qPrintable(reply.faultString);
        if (auto rows = reply.result.asArray())
            for (const Value& row : rows->dense)
                if (prop(row, "code") == code)
                    return row;
        return Value();
    }

    // Works in two steps: the table's row on the map supplies the account number, and that number
    // fetches the bill.
    Value billOf(const QString& table)
    {
        const Value row = tableOnServer(table);
        const auto reply = call("posMasterFacade", "getPosMasterDtoByAccnt", {Value(prop(row, "accnt")), Value(table), Value("I")});
        EXPECT_FALSE(reply.fault);
        // A reply without posMaster gives an empty Value, so asTyped is dereferenced only when the
        // property is there.
        return ItemData::hasProperty(reply.result, "posMaster") ? reply.result.asTyped()->getProperty("posMaster") : Value();
    }

    std::vector<std::shared_ptr<orvalen::component::AlertWithIcon>> alerts()
    {
        return findAll<orvalen::component::AlertWithIcon>(root.get());
    }
    // Gives the text of the last alert found under the root, or an empty string when there is none
    // or it has no text.
    QString lastAlertText()
    {
        const auto shown = alerts();
        return shown.empty() ? QString() : shown.back()->text().value_or(QString());
    }

    // Hidden cells are passed over even if they hold the wanted name, because the result is meant
    // to be tapped. No match gives a null pointer.
    std::shared_ptr<orvalen::component::ItemRendererForNote> codeTile(const QString& name)
    {
        for (const auto& cell : findAll<orvalen::component::ItemRendererForNote>(root.get()))
            if (cell->visible() && cell->nameDisplay()->text() == name)
                return cell;
        return nullptr;
    }

    int oks = 0;
    int cancels = 0;
};

} // namespace

TEST(KaiTaiViewRules, OpeningRulesMakeTheCodeCompulsoryOnlyAtPositionThree)
{
    // Positions count from zero. "00010" has its 1 at position three and makes the code
    // compulsory, "11101" has a 0 there and does not, and the six-character "000100" is kept
    // whole. The empty and four-character options become "00000".
    const struct {
        QString option;
        QString effective;
        bool required;
    } rows[] = {
        {"", "00000", false},       {"0001", "00000", false}, {"1111", "00000", false}, {"00010", "00010", true},
        {"00000", "00000", false},  {"11101", "11101", false}, {"00011", "00011", true}, {"000100", "000100", true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(KaiTaiView::effectiveItemLimit(r.option), r.effective) << qPrintable(r.option);
        // The rule is applied to the effective limit, not the raw option: "0001" also has a 1 at
        // position three, but it has become "00000" by then, so no code is required.
        EXPECT_EQ(KaiTaiView::codeRequired(KaiTaiView::effectiveItemLimit(r.option)), r.required) << qPrintable(r.option);
    }
}

TEST_F(KaiTaiViewTest, OpensTheBillWithTheGuestCountOnceHoweverOftenConfirmed)
{
    auto view = open("A01", "10");
    // The table must start in state "0", otherwise the "2" expected after saving would prove
    // nothing.
    ASSERT_EQ(prop(tableOnServer("A01"), "sta"), "0");
    EXPECT_EQ(view->tableInput()->text(), "A01");
    EXPECT_EQ(view->guestStepper()->value(), 1);
    EXPECT_EQ(view->itemLimit(), "00000");
    // The stepper starts at 1, so two taps give 3, the count looked for again in the table's row
    // after the save.
    tap(*view->guestStepper()->incrementIconButton());
    tap(*view->guestStepper()->incrementIconButton());
    advanceFrames(2);
    const QImage shot = screenshot();
    EXPECT_EQ(view->guestStepper()->value(), 3);
    // The dialog on screen: its panel picture over the backdrop, the title and both buttons.
    const QPoint corner = stagePoint(*view, 0, 0);
    EXPECT_FALSE(isPlain(shot, QRect(corner.x() + 20, corner.y() + 60, 300, 40), 0x2D2C35, 10));
    EXPECT_EQ(view->title(), "开台");
    // Matching text alone is not enough; the label must also be showing, so a hidden title does
    // not pass.
    bool titled = false;
    for (const auto& label : findAll<pexo::component::Label>(view.get()))
        titled = titled || (label->text() == "开台" && isShowing(*label));
    EXPECT_TRUE(titled);
    for (const char* name : {"okButton", "cancelButton"})
        EXPECT_TRUE(isShowing(*findByName(view.get(), QString::fromLatin1(name)))) << name;

    tapNamed(*view, "okButton");
    tapNamed(*view, "okButton");  // before the answer: nothing more goes out
    ASSERT_TRUE(serve([&] { return oks > 0; }));
    // A third tap after the answer covers the other moment for a repeat. The frames served next
    // give a second save time to answer, so the count of one is meaningful.
    tapNamed(*view, "okButton");
    serveFrames(10);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(view->doType(), "2");
    const Value row = tableOnServer("A01");
    EXPECT_EQ(prop(row, "sta"), "2");
    EXPECT_EQ(prop(row, "gsts"), "3");
    const Value bill = billOf("A01");
    EXPECT_EQ(prop(bill, "pccode"), "10");
    EXPECT_EQ(prop(bill, "createUser"), "WAITER");
    EXPECT_EQ(prop(bill, "shift"), "1");
    EXPECT_TRUE(uncaught.isEmpty()) << qPrintable(uncaught.join("; "));
}

TEST_F(KaiTaiViewTest, AGuestCountOfZeroIsSentAsZero)
{
    auto view = open("A02", "10");
    // Typed over the whole entry, and "确定" tapped while the entry still has the focus.
    auto entry = view->guestStepper()->entry();
    // The entry begins with 1. Selecting its whole text makes the typed 0 replace that digit
    // instead of joining it.
    tap(*entry);
    entry->setSelection(0, entry->text().size());
    advanceFrames(1);
    driver->typeText("0");
    advanceFrames(1);
    ASSERT_EQ(entry->text(), "0");
    tapNamed(*view, "okButton");
    ASSERT_TRUE(serve([&] { return oks > 0; }));
    EXPECT_EQ(prop(billOf("A02"), "gsts"), "0");
}

TEST_F(KaiTaiViewTest, AUserWithoutTheRightIsToldWhyAndNoBillIsSaved)
{
    // Logging in comes before the dialog is opened, so it works under the account without rights
    // from the start.
    ASSERT_TRUE(logIn("TRAINEE", "trainee123"));
    auto view = open("A01", "10");
    tapNamed(*view, "okButton");
    serveFrames(20);
    EXPECT_EQ(lastAlertText(), "您的权限不足！\n权限代码：pos!posOrder!create 权限描述：开台点菜");
    EXPECT_EQ(alerts().back()->title(), "提示信息:");
    // Refusal is checked from three sides: no OK event, a doType still empty where a successful
    // opening leaves "2", and an unchanged table on the server.
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(view->doType(), "");
    EXPECT_EQ(prop(tableOnServer("A01"), "sta"), "0");
}

TEST_F(KaiTaiViewTest, AFailedSaveIsShownAndTheDialogStaysForAnotherTry)
{
    // The fault hits only the first save: the second attempt below succeeds without anything being
    // disarmed.
    armFault("savePosMaster", "数据库忙，请稍后再试");
    auto view = open("A04", "10");
    tapNamed(*view, "okButton");
    // The failure surfaces in the uncaught list and no OK event follows it, so that list is what
    // the wait has to watch.
    ASSERT_TRUE(serve([&] { return !uncaught.isEmpty(); }));
    EXPECT_TRUE(uncaught.back().startsWith("数据库忙，请稍后再试")) << qPrintable(uncaught.back());
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(prop(tableOnServer("A04"), "sta"), "0");
    // The same dialog opens the table on the next "确定".
    tapNamed(*view, "okButton");
    ASSERT_TRUE(serve([&] { return oks > 0; }));
    EXPECT_EQ(prop(tableOnServer("A04"), "sta"), "2");
}

TEST_F(KaiTaiViewTest, CancelAnswersCancelAndSendsNothing)
{
    auto view = open("A01", "10");
    tapNamed(*view, "cancelButton");
    // Serving some frames gives a request sent by mistake time to reach the server before the
    // table is checked.
    serveFrames(10);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(prop(tableOnServer("A01"), "sta"), "0");
}

namespace {

// Runs the dialog with the option that makes a statistics code compulsory, while the rest of the
// demo data stays as in the parent fixture.
class KaiTaiViewCodeRequiredTest : public KaiTaiViewTest {
protected:
    void editDemo(QJsonObject& demo) override
    {
        KaiTaiViewTest::editDemo(demo);
        QJsonObject tables = demo["codeTables"].toObject();
        QJsonArray options = tables["SysOption"].toArray();
        // Each level of the JSON is a copy, so the change is written back step by step: option
        // into the array, array into the tables, tables into demo.
        for (int i = 0; i < options.size(); ++i) {
            QJsonObject o = options[i].toObject();
            if (o["item"] == "open_item_limit") {
                o["setValue"] = "00010";
                options[i] = o;
            }
        }
        tables["SysOption"] = options;
        demo["codeTables"] = tables;
    }
};

} // namespace

TEST_F(KaiTaiViewCodeRequiredTest, WithoutACodeNothingIsSentAndTheChosenCodeGoesOnTheBill)
{
    auto view = open("A01", "10");
    // Confirms that the edited option reached the dialog; without it the refusal below would have
    // no known cause.
    EXPECT_EQ(view->itemLimit(), "00010");
    tapNamed(*view, "okButton");
    serveFrames(10);
    EXPECT_EQ(lastAlertText(), "必须选择统计码！");
    EXPECT_EQ(prop(tableOnServer("A01"), "sta"), "0");
    // Old alerts are taken away so that they no longer lie over the dialog. The loop runs over the
    // list alerts() returned, so removing pop-ups does not disturb it.
    for (const auto& a : alerts())
        PopUpManager::removePopUp(a);

    // The chooser offers the codes of outlet 10 and of no outlet, in the server's order.
    tap(*view->codeInput());
    auto chooser = StaticingSelectView::getInstance();
    // The codes come from the server, so the test waits for all four, then advances frames so the
    // tiles exist before one is looked up.
    ASSERT_TRUE(serve([&] { return chooser->entries()->size() == 4; }));
    advanceFrames(3);
    QStringList names;
    for (const Value& e : *chooser->entries())
        names << prop(e, "descript");
    EXPECT_EQ(names, QStringList({"散客", "会议餐", "婚宴", "住店客人"}));
    auto wedding = codeTile("婚宴");
    ASSERT_TRUE(wedding);
    tap(*wedding);
    advanceFrames(2);
    screenshot();
    EXPECT_TRUE(isShowing(*findByName(chooser.get(), "okButton")));
    tapNamed(*chooser, "okButton");
    advanceFrames(2);
    // No parent means the chooser has left the screen. The input then shows the code's name while
    // the bill keeps the code itself, "03" for "婚宴".
    EXPECT_FALSE(chooser->parent());
    EXPECT_EQ(view->codeInput()->text(), "婚宴");
    EXPECT_EQ(view->posMaster()->type3(), "03");

    tapNamed(*view, "okButton");
    ASSERT_TRUE(serve([&] { return oks > 0; }));
    serveFrames(10);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(prop(billOf("A01"), "type3"), "03");
}

// Walks one dialog through choosing, cancelling and confirming with nothing selected, so each step
// starts from the code the previous one left.
TEST_F(KaiTaiViewCodeRequiredTest, ConfirmingTheChooserWithoutASelectionClearsTheCode)
{
    auto view = open("C01", "30");
    tap(*view->codeInput());
    auto chooser = StaticingSelectView::getInstance();
    // Outlet 30 is in no code's list: only the codes offered everywhere.
    ASSERT_TRUE(serve([&] { return chooser->entries()->size() == 2; }));
    advanceFrames(3);
    tap(*codeTile("住店客人"));
    tapNamed(*chooser, "okButton");
    advanceFrames(2);
    EXPECT_EQ(view->posMaster()->type3(), "04");

    tap(*view->codeInput());
    advanceFrames(3);
    tapNamed(*chooser, "cancelButton");  // leaves the code alone
    advanceFrames(2);
    EXPECT_EQ(view->posMaster()->type3(), "04");

    // The reload brings the same two codes, so the size cannot show that it has finished. A
    // different list object does.
    const auto shownBefore = chooser->entries();
    tap(*view->codeInput());
    ASSERT_TRUE(serve([&] { return chooser->entries() != shownBefore; }));
    advanceFrames(3);
    tapNamed(*chooser, "okButton");  // nothing selected after the reload
    advanceFrames(2);
    EXPECT_EQ(view->posMaster()->type3(), "");
    EXPECT_EQ(view->codeInput()->text(), "");
    // The emptied code counts as missing again, so the save is refused just as if none had ever
    // been chosen.
    tapNamed(*view, "okButton");
    serveFrames(10);
    EXPECT_EQ(lastAlertText(), "必须选择统计码！");
}
#endif
