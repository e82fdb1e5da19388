// The confirm pop-up and the rights check with manager authorisation: layout and answers of
// the question box, and the authorisation window against the stand-in server (right held,
// manager authorises, wrong password, refused, right undefined, cancel).
#include "ShellScreenFixture.h"

#include "event/EventForApp.h"
#include "view/other/AlertView.h"
#include "view/other/AuthCheckUnifiedUtil.h"
#include "view/other/AuthorizationWnd.h"

#include "ui/component/Label.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"

using namespace apptest;
using orvalen::view::other::AlertView;
using orvalen::view::other::AuthCheckUnifiedUtil;
using orvalen::view::other::AuthorizationWnd;

namespace {

class Dialogs : public ShellScreen {
protected:
    // Message and buttons are set before the box goes on the stage, and three frames pass so that
    // its layout can be measured. With outside true, a tap beside the box closes it.
    std::shared_ptr<AlertView> openAlertView(const QString& msg, bool hideCancel, bool outside = false)
    {
        auto box = std::make_shared<AlertView>();
        box->setMsg(msg);
        box->setHideCancelButton(hideCancel);
        // Both listeners write to one list, so a repeated answer or a second, different one would
        // show there.
        box->addEventListener(orvalen::event::EventForApp::OK, [this](platform::events::Event&) { answers << "ok"; });
        box->addEventListener(orvalen::event::EventForApp::CANCEL, [this](platform::events::Event&) { answers << "cancel"; });
        pexo::manager::PopUpManager::addPopUp(box, nullptr, true, outside);
        pexo::manager::PopUpManager::centerPopUp(box);
        advanceFrames(3);
        return box;
    }
    // Looks through the whole stage and passes over windows that are in the tree but not showing.
    // Null means that nobody is being asked for authorisation.
    std::shared_ptr<AuthorizationWnd> authWindow()
    {
        for (const auto& w : screentest::findAll<AuthorizationWnd>(&stage()))
            if (screentest::isShowing(*w))
                return w;
        return nullptr;
    }
    QStringList answers;
};

} // namespace

TEST_F(Dialogs, ConfirmBoxLaysOutItsButtonsAroundTheCentreAndAnswersOnce)
{
    boot();
    auto box = openAlertView(QStringLiteral("是否确认清空已点菜?"), false);
    const QRectF b = screentest::stageBounds(*box);
    EXPECT_EQ(box->width(), AlertView::BOX_WIDTH);
    EXPECT_EQ(box->height(), AlertView::BOX_HEIGHT);
    const double centre = b.center().x();
    // Cancel ends one gap left of the centre and OK starts one gap right of it, so the space
    // between them is twice BUTTON_GAP.
    EXPECT_NEAR(screentest::stageBounds(*box->cancelButton).right(), centre - AlertView::BUTTON_GAP, 1);
    EXPECT_NEAR(screentest::stageBounds(*box->okButton).left(), centre + AlertView::BUTTON_GAP, 1);
    EXPECT_EQ(box->msgDisplay->text(), QStringLiteral("是否确认清空已点菜?"));
    const QImage shot = screenshot(QStringLiteral("Dialogs_ConfirmPopUp"));
    // The rule 70 above the bottom, 35 in from either side.
    const int ruleY = int(b.bottom() - AlertView::RULE_ABOVE_BOTTOM);
    // The strip starts 40 in, inside the rule's own 35, and is three pixels high to allow for
    // rounding. It is the width less 80 long, and more than the width less 100 must match, so a
    // single unbroken line of pixels is enough.
    EXPECT_GT(screentest::countColour(shot, QRect(int(b.left() + 40), ruleY - 1, int(b.width() - 80), 3), AlertView::RULE_COLOR, 20),
              int(b.width() - 100));

    tap(*box->okButton);
    tap(*box->okButton);
    tap(*box->cancelButton);
    EXPECT_EQ(answers, QStringList{"ok"}) << "a double press sends the answer once";

    // A message changed while shown is shown; the box alone with OK centres it.
    box->setMsg(QStringLiteral("下单成功！"));
    box->setHideCancelButton(true);
    advanceFrames(2);
    EXPECT_EQ(box->msgDisplay->text(), QStringLiteral("下单成功！"));
    EXPECT_FALSE(box->cancelButton->visible());
    EXPECT_NEAR(screentest::stageBounds(*box->okButton).center().x(), centre, 1);
}

TEST_F(Dialogs, ConfirmBoxClosedByATapOutsideAnswersNothing)
{
    boot();
    auto box = openAlertView(QStringLiteral("营业点变更,是否要清空已点菜?"), false, true);
    // A point near the left edge, clear of the centred box.
    driver->click(40, 700);
    advanceFrames(2);
    EXPECT_EQ(box->stage(), nullptr);
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(Dialogs, RightsCheckGoesOnOnlyWhenHeldOrAuthorisedByAManager)
{
    ASSERT_TRUE(loginAsWaiter());
    int granted = 0;
    auto check = [&](const QString& code) {
        // The comparison is made first and its result added, so granted goes up by 1 for the
        // answer "1" and by 0 for another answer.
        AuthCheckUnifiedUtil::checkUserPosAuthByCode2(code, nullptr, [&](const QString& r) { granted += r == QLatin1String("1"); });
        advanceFrames(3);
    };

    // Held through the waiter's role: on at once, no window.
    check(QStringLiteral("pos!posOrder!create"));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(authWindow(), nullptr);

    // Not defined locally: the refusal text, nothing else.
    check(QStringLiteral("pos!posOrder!unknown"));
    EXPECT_TRUE(alertShown(QStringLiteral("权限未定义,请联系工程师检查!")));
    EXPECT_EQ(authWindow(), nullptr);
    closeAllAlerts();

    // Authorisable: the window asks for a manager.
    check(QStringLiteral("pos!posOrder!delete"));
    auto wnd = authWindow();
    ASSERT_TRUE(wnd);
    settle();
    const QImage shot = screenshot(QStringLiteral("Dialogs_AuthorizationWindow"));
    // A window that was not painted would show hardly more than one colour.
    EXPECT_GT(screentest::distinctColours(shot, screentest::stageBounds(*wnd).toRect()), 20);
    // Pairs of the user code and the right asked for, one for each authorisation request that goes
    // out.
    std::vector<std::pair<QString, QString>> sent;
    orvalen::service::Service::sendObserver = [&](const orvalen::service::Service&, const QString& op, const auto& args) {
        if (op == QLatin1String("saveLogAndAuthorization"))
            sent.emplace_back(pexo::util::ItemData::propertyText(args.at(0), QStringLiteral("code")), args.at(1).toString());
    };

    // One window serves all five cases, so the one that closes it has to come last.
    const struct {
        const char* name;
        const char* user;
        const char* password;
        bool grants;
    } cases[] = {
        {"empty fields: nothing sent", "", "", false},
        {"blank text counts as empty", "MANAGER", "null", false},
        {"wrong password: shown, window stays", "manager", "nope", false},
        {"a waiter cannot authorise", "waiter", "waiter123", false},
        {"the manager authorises", "manager", "manager123", true},
    };
    size_t expectedSends = 0;
    for (const auto& c : cases) {
        wnd->userInput->setText(QString::fromUtf8(c.user));
        wnd->passwordInput->setText(QString::fromUtf8(c.password));
        wnd->ok_clickHandler();
        // The second press comes while the first request is under way and must not send another.
        wnd->ok_clickHandler();
        // The first two cases send nothing: one has no user, the other the password "null", which
        // counts as blank. The other three bring expectedSends to 3.
        const bool sends = !QString::fromUtf8(c.user).isEmpty() && QString::fromUtf8(c.password) != QLatin1String("null");
        if (!sends) {
            advanceFrames(2);
            EXPECT_EQ(sent.size(), expectedSends) << c.name;
            continue;
        }
        ++expectedSends;
        // Waits for the answer itself instead of a fixed number of frames, since the server
        // decides how long it takes.
        ASSERT_TRUE(pump([&] { return !wnd->isAsking(); })) << c.name;
        ASSERT_EQ(sent.size(), expectedSends) << c.name << ": one request for a double press";
        // The user code goes out in capitals: "manager" is sent as "MANAGER".
        EXPECT_EQ(sent.back().first, QString::fromUtf8(c.user).toUpper()) << c.name;
        EXPECT_EQ(sent.back().second, QStringLiteral("pos!posOrder!delete")) << c.name;
        if (c.grants) {
            // One grant came from the right held at the start, the second from the manager.
            EXPECT_EQ(granted, 2) << c.name;
            EXPECT_EQ(authWindow(), nullptr) << c.name;
        } else {
            EXPECT_TRUE(pump([&] { return !alerts().empty(); })) << c.name;
            EXPECT_NE(alertTexts().first(), AuthorizationWnd::GRANTED) << c.name;
            // The very same window stays, so the user can try again in it.
            EXPECT_EQ(authWindow(), wnd) << c.name;
            EXPECT_EQ(granted, 1) << c.name;
            closeAllAlerts();
        }
    }
    // The observer is static but refers to sent, a local of this test, so it is taken off when the
    // cases are done.
    orvalen::service::Service::sendObserver = nullptr;

    // Cancelled: closed, the operation does not go on.
    check(QStringLiteral("pos!posOrder!wineDelete"));
    ASSERT_TRUE(authWindow());
    tap(*authWindow()->cancelButton);
    advanceFrames(2);
    EXPECT_EQ(authWindow(), nullptr);
    // Still the 2 from before: a cancelled window never calls back with "1".
    EXPECT_EQ(granted, 2);
}
