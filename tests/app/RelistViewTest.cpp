// The change of user against the stand-in catering server: the checks of "确定", a refused
// sign-in, and a successful one that books the shift and keeps the cart.
#include "ShellScreenFixture.h"

#include "app/PexoLog.h"
#include "component/ButtonWithBlackBackground.h"
#include "entity/PosOrder.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalUser.h"
#include "localdb/StaticVar.h"
#include "service/UserManager.h"
#include "view/diancai/DianCaiView.h"
#include "view/home/HomeView.h"
#include "view/login/CashierSelectView.h"
#include "view/login/ItemRendererForCashier.h"
#include "view/login/RelistView.h"
#include "service/PosTableFacade.h"
#include "view/login/WorkStationPanel.h"
#include "view/login/WorkStationView.h"

#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen;
using orvalen::service::UserManager;
using orvalen::view::login::RelistView;

namespace {

// Drives the change-of-user dialog through the shell, with every test starting from a signed-in
// WAITER by way of loginToOutlets(). The tests then set the dialog's inputs and list row, press a
// button or call confirm(), and read the outcome from the static session state in UserManager,
// LocalUser and StaticVar, from the alert texts and from the log records. Server answers arrive
// while the event loop runs, so a test pumps until a condition holds and only then reads the
// state.
class RelistViewTest : public apptest::ShellScreen {
protected:
    // Logged in as WAITER on TLV01 with shift 1, at the outlet choice.
    void loginToOutlets()
    {
        boot();
        fill(QStringLiteral("TLV01"), QStringLiteral("WAITER"), QStringLiteral("waiter123"));
        pressLogin();
        ASSERT_TRUE(pump([&] { return current<view::login::CashierSelectView>() != nullptr; }, 30000));
        settle();
        auto shifts = current<view::login::CashierSelectView>();
        // Without a row here, at(0) on the next line would read past the end of the list.
        ASSERT_FALSE(shifts->list->dataProvider()->isEmpty());
        shifts->chooseShift(shifts->list->dataProvider()->at(0));
        // Either screen may follow the shift choice, depending on whether the workstation already
        // has its description, so the wait accepts both.
        ASSERT_TRUE(pump([&] { return current<view::home::HomeView>() != nullptr || current<view::login::WorkStationView>() != nullptr; }))
            << qPrintable(alertTexts().join("|"));
        if (auto station = current<view::login::WorkStationView>()) {
            // The demo workstation has no description yet: give it one, as a first start does.
            settle();
            station->panel->descriptInput->setText(QStringLiteral("吧台点菜机"));
            station->panel->phoneInput->setText(QStringLiteral("021-5550123"));
            station->panel->ok_clickHandler();
            ASSERT_TRUE(pump([&] { return current<view::home::HomeView>() != nullptr; }));
        }
        settle();
        // Alerts left over from signing in would otherwise turn up in the alert checks of the test
        // that follows.
        closeAllAlerts();
    }
    std::shared_ptr<RelistView> open()
    {
        auto dialog = RelistView::open();
        settle();
        return dialog;
    }
    // Returns the first row whose code matches, passing over rows that are not objects. The result
    // -1 for "not found" is also the list index for "nothing selected", so callers check for >= 0
    // before they compare or select.
    int rowWithCode(const std::shared_ptr<RelistView>& d, const QString& code)
    {
        const auto& rows = *d->cashierList->dataProvider();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].asObject() && rows[i].asObject()->get(QStringLiteral("code")).toString() == code)
                return i;
        return -1;
    }
    // Counts the records that contain the text, not its occurrences: a record holding it twice
    // still adds one.
    static int logCount(const QString& text)
    {
        int n = 0;
        for (const QString& r : app::PexoLog::records())
            n += r.contains(text) ? 1 : 0;
        return n;
    }
};

TEST_F(RelistViewTest, OpensWithTheSessionsUserAndShift)
{
    loginToOutlets();
    auto dialog = open();
    EXPECT_EQ(dialog->userInput->text(), QStringLiteral("WAITER"));
    // The password is left blank although the session still holds it in LocalUser::passWord.
    EXPECT_EQ(dialog->passwordInput->text(), QString());
    // This check has to come first: with no selection and no matching row, both sides of the next
    // comparison would be -1 and it would pass.
    ASSERT_GE(dialog->cashierList->selectedIndex(), 0);
    EXPECT_EQ(dialog->cashierList->selectedIndex(), rowWithCode(dialog, UserManager::getCashier().value_or(QString())));
    EXPECT_EQ(dialog->width(), 400);
    EXPECT_EQ(dialog->height(), 420);
    const QImage shot = screenshot();
    // The list's white rows and the two dark buttons inside the panel.
    EXPECT_GT(screentest::countColour(shot, screentest::stageBounds(*dialog->cashierList).toRect(), 0xFFFFFF, 8), 8000);
    EXPECT_TRUE(screentest::isShowing(*dialog->okButton));
    // Both rectangles are in stage coordinates, so the whole of the cancel button must lie left of
    // the OK button, without touching it.
    EXPECT_LT(screentest::stageBounds(*dialog->cancelButton).right(), screentest::stageBounds(*dialog->okButton).left());
}

TEST_F(RelistViewTest, TheMenuScreensUserLabelOpensIt)
{
    loginToOutlets();
    view::diancai::DianCaiView menu;
    // The menu view is built on its own and never put on the stage; only its openChangeOfUser hook
    // is needed, and that must be set before it can be called.
    ASSERT_TRUE(menu.openChangeOfUser);
    menu.openChangeOfUser();
    settle();
    auto dialogs = screentest::findAll<RelistView>(&stage());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->userInput->text(), QStringLiteral("WAITER"));
    tap(*dialogs[0]->cancelButton);
    settle();
    // The vector still owns the dialog after it has left the screen, so it can be asked for its
    // stage, which is now null.
    EXPECT_EQ(dialogs[0]->stage(), nullptr) << "取消 removes it";
}

TEST_F(RelistViewTest, ChecksComeInOrderAndStopBeforeAnyRequest)
{
    loginToOutlets();
    auto dialog = open();
    const auto user = UserManager::getUserCode();
    struct Case {
        const char* label;
        std::function<void()> arrange;
        QString expected;
    };
    const auto withShift = [&](int index) { dialog->cashierList->setSelectedIndex(index); };
    // The cases share one dialog and build on each other, so their order matters. The first leaves
    // the password blank; the second clears the user and types "x"; the third restores the user,
    // keeps "x" and drops the shift; the last two need both the user and the password from before.
    // Each thus gets past the earlier checks and stops at its own.
    const Case cases[] = {
        {"no password", [&] { dialog->userInput->setText(QStringLiteral("MANAGER")); withShift(1); }, QStringLiteral("请输入密码！")},
        {"no user", [&] { dialog->userInput->setText(QString()); dialog->passwordInput->setText(QStringLiteral("x")); }, QStringLiteral("请输入用户名！")},
        {"no shift", [&] { dialog->userInput->setText(QStringLiteral("MANAGER")); withShift(-1); }, QStringLiteral("请选择班次！")},
        {"a shift without code",
         [&] {
             // Works on a copy of the rows and hands that to the list, leaving the original
             // provider unchanged. The new row is the last one, hence size() - 1 below. It is
             // selected but has an empty code, which must count as no shift at all.
             auto rows = std::make_shared<QList<platform::core::Value>>(*dialog->cashierList->dataProvider());
             rows->append(platform::core::Value::object({{QStringLiteral("code"), QString()}, {QStringLiteral("descript"), QStringLiteral("无码班")}}));
             dialog->cashierList->setDataProvider(rows);
             withShift(int(rows->size()) - 1);
         },
         QStringLiteral("请选择班次！")},
        {"the placeholder address",
         [&] {
             // A valid shift is selected again so that only the address can stop the sign-in. The
             // changed address stays stored, which is why this case comes last.
             withShift(0);
             localdb::EncryptedLocalStoreUtil::setItem(QStringLiteral("pos_url"), QStringLiteral("WACKY"));
         },
         QStringLiteral("请设置服务器地址！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.arrange();
        advanceFrames(2);
        dialog->confirm();
        EXPECT_TRUE(alertShown(c.expected)) << qPrintable(alertTexts().join("|"));
        // Two cases in a row expect the same text, so an alert left open would let the second pass
        // without showing its own.
        closeAllAlerts();
        EXPECT_EQ(UserManager::getUserCode(), user);
        EXPECT_NE(dialog->stage(), nullptr);
    }
    // The text names MANAGER, so the sign-in of WAITER in loginToOutlets() cannot be counted.
    EXPECT_EQ(logCount(QStringLiteral("开始登录 TLV01 MANAGER")), 0);
}

TEST_F(RelistViewTest, RefusedSignInKeepsTheOldSession)
{
    loginToOutlets();
    auto dialog = open();
    dialog->userInput->setText(QStringLiteral("manager"));
    dialog->passwordInput->setText(QStringLiteral("wrong-password"));
    advanceFrames(2);
    tap(*dialog->okButton);
    ASSERT_TRUE(pump([&] {
        // Only the prefix is compared; the reason that follows it may vary.
        for (const QString& t : alertTexts())
            if (t.startsWith(QStringLiteral("登录失败: ")))
                return true;
        return false;
    }));
    screenshot();
    closeAllAlerts();
    // User code and password belong together: after a refusal both must still be the waiter's, not
    // one old and one new.
    EXPECT_EQ(UserManager::getUserCode(), QStringLiteral("WAITER"));
    EXPECT_EQ(localdb::LocalUser::passWord, QStringLiteral("waiter123"));
    EXPECT_NE(dialog->stage(), nullptr);
    EXPECT_FALSE(dialog->isRunning());
    // The waiter's session still answers: the failed sign-in did not take its user header.
    bool answered = false, failed = false;
    // The callbacks write to locals by reference, so the wait below keeps them in scope until one
    // has run. Watching the failure as well ends the wait at once on an error.
    orvalen::service::PosTableFacade::getPosPccode([&](const auto&) { answered = true; }, [&](const auto*) { failed = true; });
    ASSERT_TRUE(pump([&] { return answered || failed; }));
    EXPECT_TRUE(answered);
}

TEST_F(RelistViewTest, AnotherUserTakesOverWithTheChosenShiftAndTheCartStays)
{
    loginToOutlets();
    // One line goes into the cart before the change, so the length of 1 at the end shows that it
    // was neither emptied nor added to.
    localdb::LocalPlu::list()->addItem(entity::PosOrder::create());
    auto dialog = open();
    // Typed in lower case, while the session and the log are expected to hold "MANAGER".
    dialog->userInput->setText(QStringLiteral("manager"));
    dialog->passwordInput->setText(QStringLiteral("manager123"));
    // Shift 2 differs from the one chosen in loginToOutlets(), so finding "2" afterwards proves
    // that the dialog's choice was booked.
    const int second = rowWithCode(dialog, QStringLiteral("2"));
    ASSERT_GE(second, 0);
    dialog->cashierList->setSelectedIndex(second);
    advanceFrames(2);
    tap(*dialog->okButton);
    // The second press follows without waiting for an answer, so it falls into the running sign-in
    // and must not start another.
    tap(*dialog->okButton);
    // The dialog removes itself once the server has booked the shift.
    ASSERT_TRUE(pump([&] { return dialog->stage() == nullptr; }, 30000)) << qPrintable(alertTexts().join("|"));
    settle();
    EXPECT_EQ(UserManager::getUserCode(), QStringLiteral("MANAGER"));
    EXPECT_EQ(UserManager::getCashier(), QStringLiteral("2"));
    EXPECT_TRUE(UserManager::bizDate().has_value());
    EXPECT_EQ(localdb::StaticVar::cashierCode, QStringLiteral("2"));
    EXPECT_EQ(localdb::LocalUser::passWord, QStringLiteral("manager123"));
    EXPECT_NE(current<view::home::HomeView>(), nullptr);
    EXPECT_EQ(localdb::LocalPlu::list()->length(), 1) << "the next user finds the cart as it was";
    EXPECT_EQ(logCount(QStringLiteral("开始登录 TLV01 MANAGER")), 1) << "a double press signs in once";
    // The typed password must not appear in any log record.
    EXPECT_EQ(logCount(QStringLiteral("manager123")), 0);
}

} // namespace
