// The shift and password check in front of every hold or send, against the stand-in server:
// the signed-in waiter confirming (no server call), another user signing in (session, rights,
// password and shift taken over, the shift booked on the server), a refused sign-in that leaves
// the waiter's session working, the input checks, one answer however often "确定" is pressed,
// and how the dialog looks.
#include "BillScreenFixture.h"
#include "ShownAlerts.h"
#ifdef TALVERO_WITH_CATERING_SERVER

#include "view/login/ItemRendererForCashier.h"
#include "view/login/LoginPanel.h"
#include "view/other/VerifyShiftView.h"

#include "app/AppDataManager.h"
#include "component/TextInputWithIcon.h"
#include "event/EventForApp.h"
#include "localdb/LocalUser.h"
#include "localdb/StaticVar.h"
#include "service/PosTableFacade.h"
#include "ui/component/List.h"
#include "ui/manager/PopUpManager.h"

using orvalen::event::EventForApp;
using orvalen::localdb::LocalUser;
using orvalen::service::Service;
using orvalen::service::UserManager;
using orvalen::view::other::VerifyShiftView;

namespace {

// Opens the shift check dialog over a signed-in waiter's session and records what comes out of it:
// answers collects the dialog's ok and cancel events, booked the shift bookings sent, and sent
// counts the service calls. A test normally runs open(), fill() and pressOk(), waits with serve()
// or settleCalls(), then compares these records with the static session state in UserManager,
// LocalUser and Service. That state is shared by the process, so a test that signs in another user
// changes it for whatever runs later in the same test.
quint32 px(const QImage& image, QPoint p) { return screentest::rgbAt(image, p.x(), p.y()); }

class VerifyShiftViewTest : public screentest::BillScreenFixture {
protected:
    void SetUp() override
    {
        BillScreenFixture::SetUp();
        // The waiter's confirmation is checked locally against this stored password, which is why
        // the cases below can answer without a call.
        LocalUser::passWord = QStringLiteral("waiter123");
        UserManager::setToken(QStringLiteral("waiter-token"));  // as the login's central step leaves it
        // The dialog's rows come from the server's own shift list. The tests rely on its order:
        // row 0 is shift 1 and row 1 is shift 2.
        const auto shifts = call(QStringLiteral("posTableFacade"), QStringLiteral("getCashierData"));
        ASSERT_FALSE(shifts.fault);
        orvalen::app::AppDataManager::getInstance().cashierData = shifts.result;
        // Installed after the shift list was fetched, so that call is not in sent. A booking is
        // kept with its first argument, for example posTableFacade.setCashier(2).
        Service::sendObserver = [this](const Service& c, const QString& operation, const std::vector<Value>& args) {
            if (operation == QLatin1String("setCashier"))
                booked << c.destination() + "." + operation + "(" + (args.empty() ? QString() : args.front().toString()) + ")";
            ++sent;
        };
    }
    void TearDown() override
    {
        // The observer holds this fixture's address, so it goes before anything else is torn down.
        Service::sendObserver = nullptr;
        orvalen::app::AppDataManager::resetForTests();
        BillScreenFixture::TearDown();
    }
    // Listens before the dialog is shown and filled, so that even an immediate answer is recorded.
    std::shared_ptr<VerifyShiftView> open()
    {
        auto view = std::make_shared<VerifyShiftView>();
        for (const QString& type : {EventForApp::OK, EventForApp::CANCEL})
            view->addEventListener(type, [this](platform::events::Event& e) {
                const Value& data = static_cast<EventForApp&>(e).data;
                // An answer reads type, colon, data: ok:2 for shift 2. Null data leaves nothing
                // after the colon, as in cancel: alone.
                answers << e.type() + ":" + (data.isNullish() ? QString() : data.toString());
            });
        pexo::manager::PopUpManager::addPopUp(view, nullptr, true, false);
        pexo::manager::PopUpManager::centerPopUp(view);
        view->initData();
        advanceFrames(3);
        return view;
    }
    // The shift is a row index, not a shift code: 0 picks shift 1, and -1 leaves no row selected.
    void fill(VerifyShiftView& view, const QString& user, const QString& password, int shift)
    {
        view.userInput()->setText(user);
        view.passwordInput()->setText(password);
        view.shiftList()->setSelectedIndex(shift);
        advanceFrames(1);
    }
    // Only taps; no frame is advanced here, so a test can press twice in a row or check an answer
    // that must come at once.
    void pressOk(VerifyShiftView& view)
    {
        tap(*screentest::findByName(&view, QStringLiteral("okButton")));
    }
    QStringList alertTexts() { return apptest::shownAlertTexts(&stage()); }
    // Takes the cards off the stage without pressing their buttons, so a warning from one step is
    // not read again in the next.
    void closeAlerts()
    {
        for (const auto& a : screentest::findAll<orvalen::component::AlertWithIcon>(&stage()))
            pexo::manager::PopUpManager::removePopUp(a);
        advanceFrames(1);
    }
    // Whether the session works: a call that needs it is answered.
    bool sessionWorks()
    {
        bool answered = false, failed = false;
        orvalen::service::PosTableFacade::getPosPccode([&](const auto&) { answered = true; }, [&](const auto*) { failed = true; });
        serve([&] { return answered || failed; });
        return answered;
    }

    QStringList answers;
    QStringList booked;
    int sent = 0;
};

TEST_F(VerifyShiftViewTest, OpensOnTheSessionsShiftOrNoneWhenNoRowHasIt)
{
    struct Case {
        const char* shift;
        int selected;
    };
    for (const Case& c : {Case{"1", 0}, Case{"2", 1}, Case{"9", -1}}) {
        // Set before open(), because the dialog picks its row while it is being filled. Shift 9 is
        // in no row, so the selection must be -1 instead of falling back to the first one.
        UserManager::setCashier(QString::fromLatin1(c.shift));
        auto view = open();
        EXPECT_EQ(view->shiftList()->selectedIndex(), c.selected) << c.shift;
        EXPECT_EQ(view->userInput()->text(), "WAITER");
        EXPECT_TRUE(view->passwordInput()->text().isEmpty());
        pexo::manager::PopUpManager::removePopUp(view);
    }
}

TEST_F(VerifyShiftViewTest, TheSignedInWaiterConfirmsWithThePasswordAloneAndNothingIsSent)
{
    struct Case {
        const char* what;
        const char* user;
        const char* password;
        int shift;
        const char* answer;   // "" none
        const char* warning;  // "" none
        bool emptiedWithPrompt;
    };
    // The user name matches in either case, the password only exactly, down to a trailing blank. A
    // wrong password brings no alert: the input is emptied and its prompt tells. The missing-shift
    // warning ends in a half-width exclamation mark here, but in a full-width one on the path for
    // another user.
    const Case cases[] = {
        {"the session's shift", "WAITER", "waiter123", 0, "ok:1", "", false},
        {"user typed in lower case", "waiter", "waiter123", 0, "ok:1", "", false},
        {"another shift than the session's", "WAITER", "waiter123", 1, "ok:2", "", false},
        {"no shift chosen", "WAITER", "waiter123", -1, "", "请选择送单班次!", false},
        {"wrong password", "WAITER", "Waiter123", 0, "", "", true},
        {"password with a trailing blank", "WAITER", "waiter123 ", 0, "", "", true},
    };
    for (const Case& c : cases) {
        answers.clear();
        sent = 0;
        // A new dialog for each row, since one that has answered ignores further presses.
        auto view = open();
        fill(*view, QString::fromUtf8(c.user), QString::fromUtf8(c.password), c.shift);
        pressOk(*view);
        // Gives a call sent by mistake time to show up, so the zero expected below means
        // something.
        settleCalls();
        EXPECT_EQ(answers.join(","), QString::fromUtf8(c.answer)) << c.what;
        EXPECT_EQ(alertTexts().join(","), QString::fromUtf8(c.warning)) << c.what;
        EXPECT_EQ(sent, 0) << c.what;
        if (c.emptiedWithPrompt) {
            EXPECT_TRUE(view->passwordInput()->text().isEmpty()) << c.what;
            EXPECT_EQ(view->passwordInput()->prompt(), VerifyShiftView::WRONG) << c.what;
        }
        // Answering ok:2 only reports the chosen shift; the waiter's own confirmation does not
        // write it into the session.
        EXPECT_EQ(UserManager::getCashier(), "1") << c.what << ": the session's shift stays";
        closeAlerts();
        pexo::manager::PopUpManager::removePopUp(view);
    }
}

TEST_F(VerifyShiftViewTest, AnotherUsersMissingInputIsSaidAndNothingIsSent)
{
    struct Case {
        const char* user;
        const char* password;
        int shift;
        const char* warning;
    };
    // Each row lacks one thing. An empty name already counts as another user, so it is the name
    // that is asked for, not the waiter's password.
    const Case cases[] = {
        {"", "manager123", 0, "请输入用户名！"},
        {"MANAGER", "", 0, "请输入密码！"},
        {"MANAGER", "manager123", -1, "请选择送单班次！"},
        {" WAITER", "", 0, "请输入密码！"},  // a leading blank makes another user
    };
    for (const Case& c : cases) {
        answers.clear();
        auto view = open();
        fill(*view, QString::fromUtf8(c.user), QString::fromUtf8(c.password), c.shift);
        pressOk(*view);
        settleCalls();
        EXPECT_EQ(alertTexts(), QStringList{QString::fromUtf8(c.warning)}) << c.user << "/" << c.password;
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_EQ(UserManager::getUserCode(), "WAITER");
        closeAlerts();
        pexo::manager::PopUpManager::removePopUp(view);
    }
    // Checked once after the loop, where sent is not reset, so it covers all the rows together.
    EXPECT_EQ(sent, 0);
}

TEST_F(VerifyShiftViewTest, AnotherUserSignsInTakesTheSessionAndBooksTheShiftOnce)
{
    // Kept to show below that the sign-in put a new header in its place.
    const auto waiterHeader = Service::userDto;
    auto view = open();
    // Typed in lower case on purpose: the session must end up with MANAGER. Row 1 is shift 2,
    // which the answer, the session and the booking must all carry.
    fill(*view, QStringLiteral("manager"), QStringLiteral("manager123"), 1);
    pressOk(*view);
    pressOk(*view);  // pressed again while the sign-in runs
    ASSERT_TRUE(serve([&] { return !answers.isEmpty(); }));
    settleCalls();
    // With the press during the sign-in, this makes three in all; the single entries in answers
    // and booked show that the two extra ones did nothing.
    pressOk(*view);  // and after the answer
    settleCalls();

    EXPECT_EQ(answers, QStringList{"ok:2"});
    EXPECT_EQ(UserManager::getUserCode(), "MANAGER");
    EXPECT_EQ(LocalUser::passWord, "manager123");
    EXPECT_EQ(UserManager::getCashier(), "2");
    EXPECT_EQ(orvalen::localdb::StaticVar::cashierCode, "2");
    EXPECT_EQ(orvalen::localdb::StaticVar::cashierDescript, QStringLiteral("中班"));
    EXPECT_EQ(booked, QStringList{"posTableFacade.setCashier(2)"});
    ASSERT_TRUE(Service::userDto);
    EXPECT_NE(Service::userDto, waiterHeader);
    EXPECT_TRUE(alertTexts().isEmpty());
    // The new session must work on the server too, not just look right in the client's fields.
    EXPECT_TRUE(sessionWorks());
}

TEST_F(VerifyShiftViewTest, ARefusedSignInLeavesTheWaitersSessionWorking)
{
    // Header and token are noted before the attempt, because a sign-in that has begun must not
    // leave either of them changed once it is refused.
    const auto waiterHeader = Service::userDto;
    const auto token = UserManager::getToken();
    auto view = open();
    fill(*view, QStringLiteral("MANAGER"), QStringLiteral("wrong"), 1);
    pressOk(*view);
    ASSERT_TRUE(serve([&] { return !alertTexts().isEmpty(); }));
    EXPECT_EQ(alertTexts(), QStringList{QStringLiteral("用户名或密码错误！")});
    EXPECT_TRUE(answers.isEmpty());
    // A dialog still busy would ignore the next press, and the retry below could never answer.
    EXPECT_FALSE(view->isBusy());
    EXPECT_EQ(UserManager::getUserCode(), "WAITER");
    EXPECT_EQ(UserManager::getCashier(), "1");
    EXPECT_EQ(UserManager::getToken(), token);
    EXPECT_EQ(Service::userDto, waiterHeader);
    EXPECT_EQ(LocalUser::passWord, "waiter123");
    EXPECT_TRUE(booked.isEmpty());
    EXPECT_TRUE(sessionWorks());
    closeAlerts();

    // The dialog stays for another try, and the waiter can still confirm.
    fill(*view, QStringLiteral("WAITER"), QStringLiteral("waiter123"), 0);
    pressOk(*view);
    // No waiting is needed here: the waiter's own confirmation is answered within the tap.
    EXPECT_EQ(answers, QStringList{"ok:1"});
}

TEST_F(VerifyShiftViewTest, CancelAnswersAtOnce)
{
    auto view = open();
    tap(*screentest::findByName(view.get(), QStringLiteral("cancelButton")));
    // Checked straight after the tap, with no frame or server reply in between.
    EXPECT_EQ(answers, QStringList{"cancel:"});
}

TEST_F(VerifyShiftViewTest, LooksLikeItsDesign)
{
    auto view = open();
    // Row 0 is selected for the green check, and the wrong password brings up the red prompt.
    fill(*view, QStringLiteral("WAITER"), QStringLiteral("x"), 0);
    pressOk(*view);  // the wrong password's prompt
    advanceFrames(2);
    const QImage shot = screenshot();
    EXPECT_EQ(view->width(), 400);
    EXPECT_EQ(view->height(), 420);
    EXPECT_EQ(view->title(), VerifyShiftView::TITLE);
    EXPECT_EQ(view->shiftList()->width(), VerifyShiftView::LIST_WIDTH);
    // The list's white card, the selected row's green box, the red prompt.
    const auto list = view->shiftList();
    // Four pixels in from the lower left corner lies on the card itself, clear of the selected
    // first row.
    EXPECT_EQ(px(shot, stagePoint(*list, 4, list->height() - 4)), 0xFFFFFFu);
    const auto rows = screentest::findAll<orvalen::view::login::ItemRendererForCashier>(list.get());
    // Must stop the test when it fails, since rows[1] is read below.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(px(shot, stagePoint(*rows[0], 20, rows[0]->height() / 2)), orvalen::view::login::LoginPanel::LOGIN_GREEN);
    // The unselected row is the counter-check: green on every row would pass the line above.
    EXPECT_NE(px(shot, stagePoint(*rows[1], 20, rows[1]->height() / 2)), orvalen::view::login::LoginPanel::LOGIN_GREEN);
    EXPECT_EQ(view->passwordInput()->prompt(), VerifyShiftView::WRONG);
}

} // namespace
#endif
