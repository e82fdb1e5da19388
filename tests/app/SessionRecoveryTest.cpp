// Session recovery on the main view against the stand-in server: a session the server
// declares invalid reconnects after OK; after the idle lock the reconnect asks for the
// signed-in user's password first; a call refused while invalid offers the reconnect again,
// one offer at a time; a failed reset says why and keeps the session invalid.
#include "ShellScreenFixture.h"

#include "FaultInjector.h"

#include "localdb/LocalUser.h"
#include "service/PosTableFacade.h"
#include "service/UserManager.h"
#include "view/other/SessionUnlockWnd.h"

#include "ui/component/TextInput.h"

using namespace apptest;
using orvalen::app::MainView;
using orvalen::service::Service;
using orvalen::view::other::SessionUnlockWnd;

namespace {

class SessionRecovery : public ShellScreen {
protected:
    void armSessionInvalid(const QString& operation)
    {
        catering::Injection in;
        in.kind = catering::Injection::Kind::Fault;
        in.destination = QStringLiteral("posTableFacade");
        in.operation = operation;
        in.faultCode = QStringLiteral("Server.Processing");
        in.faultString = QStringLiteral("session invalid");
        in.faultDetail = QStringLiteral("SESSION_INVALID");
        in.business = false;
        server->server().faults().arm(in);
    }
    // An outlet list call, as the next screen makes it; answers whether it came back.
    std::shared_ptr<bool> callOutlets()
    {
        auto answered = std::make_shared<bool>(false);
        orvalen::service::PosTableFacade::getPosPccode([answered](const auto&) { *answered = true; }, [](const auto*) {});
        return answered;
    }
    std::shared_ptr<SessionUnlockWnd> unlockWindow()
    {
        for (const auto& w : screentest::findAll<SessionUnlockWnd>(&stage()))
            if (screentest::isShowing(*w))
                return w;
        return nullptr;
    }
};

} // namespace

TEST_F(SessionRecovery, ServerDeclaredInvalidReconnectsAfterOk)
{
    ASSERT_TRUE(loginAsWaiter());
    ASSERT_TRUE(chooseFirstShift());
    armSessionInvalid(QStringLiteral("getPosPccode"));
    callOutlets();
    ASSERT_TRUE(alertShown(MainView::RECONNECT_TEXT));
    EXPECT_TRUE(Service::session_invalid);
    EXPECT_EQ(unlockWindow(), nullptr) << "no idle lock: no password asked";
    std::vector<QString> sent;
    Service::sendObserver = [&](const Service&, const QString& op, const auto&) { sent.push_back(op); };
    pressAlertButton();
    ASSERT_TRUE(alertShown(MainView::RECONNECTED_TEXT));
    EXPECT_FALSE(Service::session_invalid);
    EXPECT_EQ(sent, (std::vector<QString>{QStringLiteral("resetSession"), QStringLiteral("setCashier")}));
    Service::sendObserver = nullptr;
    closeAllAlerts();
    auto answered = callOutlets();
    EXPECT_TRUE(pump([&] { return *answered; }));
}

// A screen that handles its own call's fault (here the shift list's booking) leaves a session
// declared invalid to the reconnect: the waiter reads the offer, not the session's bare code
// in an error alert on top of it.
TEST_F(SessionRecovery, AScreensOwnCallOffersOnlyTheReconnect)
{
    ASSERT_TRUE(loginAsWaiter());
    armSessionInvalid(QStringLiteral("setCashier"));
    auto shifts = current<orvalen::view::login::CashierSelectView>();
    ASSERT_TRUE(shifts);
    shifts->chooseShift(shifts->list->dataProvider()->first());
    ASSERT_TRUE(alertShown(MainView::RECONNECT_TEXT));
    settle();
    EXPECT_EQ(alertTexts(), QStringList{MainView::RECONNECT_TEXT});
    pressAlertButton();
    ASSERT_TRUE(alertShown(MainView::RECONNECTED_TEXT));
    closeAllAlerts();
    // The booking goes through on the next tap.
    shifts->chooseShift(shifts->list->dataProvider()->first());
    EXPECT_TRUE(pump([&] { return current<orvalen::view::login::CashierSelectView>() == nullptr; }));
}

TEST_F(SessionRecovery, AfterTheIdleLockThePasswordOfTheSignedInUserIsAsked)
{
    ASSERT_TRUE(loginAsWaiter());
    ASSERT_TRUE(chooseFirstShift());
    advance(Service::LOCK_MS + 1000);
    callOutlets();
    ASSERT_TRUE(pump([&] { return unlockWindow() != nullptr; }));
    auto wnd = unlockWindow();
    EXPECT_TRUE(alertTexts().isEmpty()) << "the plain OK offer is not shown";
    settle();
    const QImage shot = screenshot(QStringLiteral("SessionRecovery_PasswordAsked"));
    EXPECT_GT(screentest::countColour(shot, screentest::stageBounds(*wnd).toRect().adjusted(10, 10, -10, -10), 0xFFFFFF, 4), 10000);

    std::vector<QString> sent;
    Service::sendObserver = [&](const Service&, const QString& op, const auto&) { sent.push_back(op); };
    const struct {
        const char* typed;
        bool unlocks;
    } cases[] = {{"", false}, {"waiter12", false}, {"WAITER123", false}, {"waiter123", true}};
    for (const auto& c : cases) {
        wnd->passwordInput->setText(QString::fromUtf8(c.typed));
        tap(*wnd->okButton);
        advanceFrames(2);
        if (!c.unlocks) {
            EXPECT_TRUE(sent.empty()) << c.typed;
            EXPECT_EQ(unlockWindow(), wnd) << c.typed;
            EXPECT_EQ(wnd->messageDisplay->text(), SessionUnlockWnd::WRONG_PASSWORD) << c.typed;
        }
    }
    ASSERT_TRUE(alertShown(MainView::RECONNECTED_TEXT));
    EXPECT_EQ(unlockWindow(), nullptr);
    EXPECT_EQ(sent.front(), QStringLiteral("resetSession"));
    Service::sendObserver = nullptr;
    closeAllAlerts();
    auto answered = callOutlets();
    EXPECT_TRUE(pump([&] { return *answered; }));
}

TEST_F(SessionRecovery, RefusedCallsOfferTheReconnectAgainOneOfferAtATime)
{
    ASSERT_TRUE(loginAsWaiter());
    Service::session_invalid = true;
    callOutlets();
    callOutlets();
    ASSERT_TRUE(alertShown(MainView::RECONNECT_TEXT));
    EXPECT_EQ(alertTexts().count(MainView::RECONNECT_TEXT), 1);
    EXPECT_TRUE(mainView()->reconnectOffered());
    pressAlertButton();
    // No shift was chosen yet: nothing to book again, and no error after a reconnect that worked.
    ASSERT_TRUE(alertShown(MainView::RECONNECTED_TEXT));
    EXPECT_EQ(alertTexts(), QStringList{MainView::RECONNECTED_TEXT});
}

TEST_F(SessionRecovery, FailedResetSaysWhyAndStaysInvalidUntilOfferedAgain)
{
    ASSERT_TRUE(loginAsWaiter());
    Service::session_invalid = true;
    catering::Injection refuse;
    refuse.destination = QStringLiteral("ssoAppFacadeService");
    refuse.operation = QStringLiteral("resetSession");
    refuse.faultCode = QStringLiteral("Server.Processing");
    refuse.faultString = QStringLiteral("会话无法恢复");
    refuse.faultDetail = QStringLiteral("RESET_REFUSED");
    refuse.business = false;
    server->server().faults().arm(refuse);
    callOutlets();
    ASSERT_TRUE(alertShown(MainView::RECONNECT_TEXT));
    pressAlertButton();
    ASSERT_TRUE(alertShown(QStringLiteral("Server.Processing\nRESET_REFUSED\n会话无法恢复\n")));
    EXPECT_TRUE(Service::session_invalid);
    closeAllAlerts();
    // The next refused call offers the reconnect again instead of doing nothing.
    callOutlets();
    EXPECT_TRUE(alertShown(MainView::RECONNECT_TEXT));
}

TEST_F(SessionRecovery, NothingIsOfferedBeforeTheFirstLogin)
{
    boot();
    callOutlets();
    advanceFrames(5);
    EXPECT_TRUE(alertTexts().isEmpty());
    EXPECT_FALSE(mainView()->reconnectOffered());
}

TEST_F(SessionRecovery, ServerUnreachableOnReconnectSaysWhyAndKeepsTheScreen)
{
    ASSERT_TRUE(loginAsWaiter());
    ASSERT_TRUE(chooseFirstShift());
    auto before = mainView()->currentView();
    Service::session_invalid = true;
    server.reset();
    callOutlets();
    ASSERT_TRUE(alertShown(MainView::RECONNECT_TEXT));
    pressAlertButton();
    ASSERT_TRUE(pump([&] { return !alerts().empty(); }, 30000));
    const QString text = alertTexts().first();
    // Code, detail and string of the fault, each followed by a line feed.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 3) << qPrintable(text);
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(Service::session_invalid);
    EXPECT_EQ(mainView()->currentView(), before);
}
