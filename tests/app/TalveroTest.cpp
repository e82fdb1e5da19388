// The root's two services: the busy mask driven by application events, and the display of
// uncaught errors (the mask closed first, the reason first in the alert, then the settings).
#include "ShellScreenFixture.h"

#include "app/BusyMask.h"
#include "app/ResourceHooks.h"
#include "component/LoadingView.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "util/IntSocketUtil.h"

#include "ui/component/Alert.h"

#include "platform/core/Scheduler.h"
#include "support/LoopbackHttpServer.h"

using namespace apptest;
using orvalen::event::AppEvent;

namespace {

// Boots the whole shell and checks what its root does on its own: it turns application events into
// the busy mask, uncaught errors and hook calls into alerts, elapsed time into garbage collection
// requests, and an update reply into a notice. Tests set their static hooks after SetUp(), because
// resetShell() runs there and clears some of them. Most then call boot(), trigger one cause, let
// frames pass and read the alerts or the mask.
class TalveroRoot : public ShellScreen {
protected:
    void TearDown() override
    {
        // The mask is reached through a process-wide instance, so one left open by a test would
        // still cover the next.
        orvalen::component::LoadingView::getInstance()->close();
        ShellScreen::TearDown();
    }
    // The defaults make a bare event: no text and a value of -1, which the mask then reports as
    // its own text() and value().
    void send(const QString& type, const QString& text = QString(), double value = -1)
    {
        AppEvent e(type, text, value);
        orvalen::event::AppEventDispatcher::getInstance().dispatchEvent(e);
        advanceFrames(2);
    }
};

} // namespace

TEST_F(TalveroRoot, BusyMaskFollowsTheApplicationEvents)
{
    boot();
    auto mask = orvalen::component::LoadingView::getInstance();
    send(AppEvent::MASK_ADD, QStringLiteral("Assets Downloading"), 42);
    EXPECT_TRUE(mask->isOpen());
    EXPECT_EQ(mask->text(), QStringLiteral("Assets Downloading"));
    // A second add on an open mask replaces the text and value instead of keeping the old ones.
    // The adds are not counted either: the one remove below closes the mask after two of them.
    send(AppEvent::MASK_ADD);
    EXPECT_TRUE(mask->isOpen());
    EXPECT_EQ(mask->text(), QString());
    EXPECT_EQ(mask->value(), -1);
    send(AppEvent::MASK_REMOVE);
    EXPECT_FALSE(mask->isOpen());
}

TEST_F(TalveroRoot, UncaughtErrorClosesTheMaskShowsTheReasonFirstThenTheSettings)
{
    boot();
    int settingsOpened = 0;
    orvalen::app::Talvero::openSettings = [&] { ++settingsOpened; };
    send(AppEvent::MASK_ADD);
    // Without an open mask here, the closed mask expected after the error would prove nothing.
    ASSERT_TRUE(orvalen::app::BusyMask::isOpen());
    // An error escaping a delayed call, as a network handler's would.
    platform::core::Scheduler::instance().callLater(1, [] { throw std::runtime_error("班次[9]不存在"); });
    advanceFrames(2);
    EXPECT_FALSE(orvalen::app::BusyMask::isOpen()) << "the mask is closed before the alert";
    ASSERT_EQ(alerts().size(), 1u);
    const QString text = alertTexts().first();
    // The alert reads reason, carriage return, then the details: the exception's type and where it
    // escaped from.
    EXPECT_TRUE(text.startsWith(QStringLiteral("班次[9]不存在\r"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("runtime_error"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("delayed call"))) << qPrintable(text);
    settle();
    const QImage shot = screenshot(QStringLiteral("TalveroRoot_ErrorAlert"));
    EXPECT_GT(screentest::countColour(shot, screentest::stageBounds(*alerts().front()).toRect(), 0xFFFFFF, 4), 40000);
    // Still zero with the alert up: the settings open on the button press, not when the error is
    // shown.
    EXPECT_EQ(settingsOpened, 0);
    pressAlertButton();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_TRUE(current<orvalen::view::login::LoginView>()) << "the screen stack stays as it was";
}

TEST_F(TalveroRoot, TheInterfaceServerLinksAlertReachesTheScreen)
{
    boot();
    orvalen::app::ResourceHooks::install();
    ASSERT_TRUE(orvalen::util::IntSocketUtil::showAlert) << "the running client hands the link a way to the screen";
    orvalen::util::IntSocketUtil::showAlert(QStringLiteral("请检查Dravik服务是否开启"));
    // This hook is static and resetShell() has no line for it, so the test clears it itself.
    orvalen::util::IntSocketUtil::showAlert = nullptr;
    advanceFrames(2);
    // This message comes on a plain Alert, which alertTexts() does not list. It is not dismissed,
    // yet the exact comparison further down still finds only the warning card.
    QStringList shown;
    for (const auto& a : screentest::findAll<pexo::component::Alert>(&stage()))
        if (screentest::isShowing(*a))
            shown << a->text().value_or(QString());
    EXPECT_EQ(shown, QStringList({QStringLiteral("请检查Dravik服务是否开启")}));

    ASSERT_TRUE(orvalen::util::IntSocketUtil::showCusAlert);
    orvalen::util::IntSocketUtil::showCusAlert(QStringLiteral("数据中禁止使用\"|\"符号，请先检查，或联系系统管理员!"), QString());
    orvalen::util::IntSocketUtil::showCusAlert = nullptr;
    advanceFrames(2);
    EXPECT_EQ(alertTexts(), QStringList({QStringLiteral("数据中禁止使用\"|\"符号，请先检查，或联系系统管理员!")}))
        << "a refused command is told on a warning card";
}

TEST_F(TalveroRoot, LongReasonKeepsItsStartInTheAlert)
{
    boot();
    // 280 characters of three UTF-8 bytes each make an 840-byte message, so a cut anywhere in it
    // would break the startsWith() below.
    const QString reason = QString(280, QChar(u'错'));
    platform::core::Scheduler::instance().callLater(1, [reason] { throw std::runtime_error(reason.toStdString()); });
    advanceFrames(2);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(alertTexts().first().startsWith(reason));
}

TEST_F(TalveroRoot, GarbageCollectionIsAskedEveryThirtySeconds)
{
    boot();
    // Only the difference counts, since the counter may already stand above zero after the boot.
    const int before = platform::runtime::ApplicationRuntime::gcRequests();
    advance(orvalen::app::Talvero::GC_INTERVAL_MS * 3);
    EXPECT_EQ(platform::runtime::ApplicationRuntime::gcRequests() - before, 3);
}

TEST_F(TalveroRoot, UpdateNoticeComesAboveTheLoginAndItsOkOpensTheDownloadPage)
{
    LoopbackHttpServer updates;
    // The 1.0.0 in the path is the version SetUp() writes into application.xml; if the two differ,
    // the route is not hit and no notice comes.
    updates.route("/update/talvero/1.0.0/version.json", [](const auto&) {
        return LoopbackHttpServer::Response::text(
            200, R"({"appVersion":"1.1.0","profileVersion":"2024","descript":"修复若干问题","navigateURL":"http://dl.talvero.test/app"})");
    });
    orvalen::app::MySin::getInstance().updateHost = [&] { return updates.url(QString()); };
    QList<QUrl> opened;
    // Records the address in place of opening a browser. It captures a local, so it is taken out
    // again at the end of the test.
    platform::runtime::ApplicationRuntime::setUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    boot();
    ASSERT_TRUE(alertShown(QStringLiteral("当前版本:1.0.0\r\n更新版本:1.1.0\r\n修复若干问题")));
    EXPECT_TRUE(current<orvalen::view::login::LoginView>()) << "the login screen came regardless";
    EXPECT_EQ(alerts().front()->title(), QStringLiteral("版本更新"));
    pressAlertButton();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://dl.talvero.test/app"))});
    platform::runtime::ApplicationRuntime::setUrlOpener(nullptr);
}
