#pragma once
// The shell's screens against the stand-in catering server in this process: a temporary
// installation (descriptor, configuration pointing at the server, the installed pictures),
// the root on the headless stage, and helpers to wait for the screens while the loopback
// replies come in and the fake clock moves frame by frame.
#include "ServerTestSupport.h"
#include "support/AppScreenFixture.h"
#include "support/EventLoopWait.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/MainView.h"
#include "app/MySin.h"
#include "app/Talvero.h"
#include "component/AlertWithIcon.h"
#include "localdb/LocalDataHooks.h"
#include "service/Service.h"
#include "util/ExceptUtil.h"
#include "util/LoadConfig.h"
#include "view/login/CashierSelectView.h"
#include "view/login/LoginPanel.h"
#include "view/login/LoginView.h"

#include "component/TextInputWithIcon.h"
#include "ui/component/Button.h"
#include "ui/component/Image.h"
#include "ui/component/List.h"
#include "platform/core/Clock.h"
#include "platform/fs/Files.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace apptest {

class ShellScreen : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        server = std::make_unique<catering::test::ServerFixture>(true);
        installFiles(server->baseUrl(), QStringLiteral("1.0.0"));
        orvalen::localdb::LocalDataHooks::install();
        platform::runtime::ApplicationRuntime::install();
        resetShell();
    }
    void TearDown() override
    {
        resetShell();
        AppScreenFixture::TearDown();
        server.reset();
        platform::runtime::ApplicationRuntime::reload();
    }
    static void resetShell()
    {
        orvalen::service::Service::resetForTests();
        orvalen::util::ExceptUtil::resetForTests();
        orvalen::util::LoadConfig::resetForTests();
        orvalen::app::AppDataManager::resetForTests();
        orvalen::app::MySin::getInstance().updateHost = [] { return QString(); };
        orvalen::app::Talvero::openSettings = nullptr;
    }

    void installFiles(const QString& serverUrl, const QString& version)
    {
        const QString app = storage->appPath();
        platform::fs::Files::writeText(app + "/application.xml",
                                       QStringLiteral("<application><id>talvero</id><versionNumber>%1</versionNumber></application>").arg(version));
        writeConfig(serverUrl);
        platform::fs::Files::writeText(app + "/version.json", QStringLiteral("{\"profileVersion\":\"2024\"}"));
        QDir().mkpath(app + "/assets");
        const QDir installed(QStringLiteral(TALVERO_INSTALL_DIR "/assets"));
        for (const QString& name : installed.entryList(QDir::Files))
            QFile::copy(installed.filePath(name), app + "/assets/" + name);
        platform::runtime::ApplicationRuntime::reload();
    }
    void writeConfig(const QString& serverUrl)
    {
        platform::fs::Files::writeText(storage->appPath() + "/config.xml",
                                       QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vostPlatformURL>%1</vostPlatformURL>"
                                                      "<vostServerURL>%1</vostServerURL><vostContext>pos</vostContext>"
                                                      "<vostLoginContext>pos</vostLoginContext><vostFileService>fileService</vostFileService>"
                                                      "<updateHost></updateHost></config>")
                                           .arg(serverUrl));
    }

    // The root on the stage and the login screen shown (200 ms after start).
    std::shared_ptr<orvalen::app::Talvero> boot()
    {
        auto app = makeRoot<orvalen::app::Talvero>(false);
        talvero = app;
        EXPECT_TRUE(pump([&] { return current<orvalen::view::login::LoginView>() != nullptr; }));
        settle();
        return app;
    }

    orvalen::app::MainView* mainView() const { return orvalen::app::AppViewMananger::mainView.get(); }
    template <class T>
    std::shared_ptr<T> current() const
    {
        auto* main = mainView();
        return main ? std::dynamic_pointer_cast<T>(main->currentView()) : nullptr;
    }
    std::shared_ptr<orvalen::view::login::LoginPanel> panel() const
    {
        auto view = current<orvalen::view::login::LoginView>();
        return view ? view->loginPanel : nullptr;
    }

    // Frames on the fake clock and the event loop for the loopback replies, until `done`.
    // While a request is out the fake clock does not run ahead of the real time waited: the
    // client's own limits run on it (the 4 s server probe before a login, a loader's idle
    // limit), and a loopback reply that a loaded machine delivers late must not look like a
    // silent server. With nothing out, frames run as fast as the loop polls.
    bool pump(const std::function<bool()>& done, int capMs = 15000)
    {
        QElapsedTimer real;
        real.start();
        const qint64 start = platform::core::Clock::monotonic();
        qint64 runFreely = 0;
        return waitUntil(
            [&] {
                const qint64 before = platform::core::Clock::monotonic();
                if (!requestOut()) {
                    advanceFrames(1);
                    runFreely += platform::core::Clock::monotonic() - before;
                } else if (before - start - runFreely < real.elapsed()) {
                    advanceFrames(1);
                }
                return done();
            },
            capMs);
    }
    // A remote call or an HTTP reply of the process's network access under way.
    static bool requestOut()
    {
        if (orvalen::service::Service::num() > 0)
            return true;
        for (auto* network : QCoreApplication::instance()->findChildren<QNetworkAccessManager*>(Qt::FindDirectChildrenOnly))
            for (auto* reply : network->findChildren<QNetworkReply*>())
                if (reply->isRunning())
                    return true;
        return false;
    }
    // Lets running view changes, pending passes and the calls under way end. While a call runs
    // the busy mask takes every tap, and on a loaded machine a reply can come many frames
    // later than alone: a tap made before then would be lost by design.
    void settle()
    {
        advance(1200);
        pump([] { return orvalen::service::Service::num() == 0; });
        advanceFrames(3);
    }

    std::vector<std::shared_ptr<orvalen::component::AlertWithIcon>> alerts()
    {
        std::vector<std::shared_ptr<orvalen::component::AlertWithIcon>> out;
        for (const auto& a : screentest::findAll<orvalen::component::AlertWithIcon>(&stage()))
            if (screentest::isShowing(*a))
                out.push_back(a);
        return out;
    }
    QStringList alertTexts()
    {
        QStringList out;
        for (const auto& a : alerts())
            out << a->text().value_or(QString());
        return out;
    }
    bool alertShown(const QString& text)
    {
        return pump([&] { return alertTexts().contains(text); });
    }
    // Presses the button of that label on the topmost alert.
    void pressAlertButton(const QString& label = QStringLiteral("确定"))
    {
        auto shown = alerts();
        ASSERT_FALSE(shown.empty());
        for (const auto& b : screentest::findAll<pexo::component::Button>(shown.back().get()))
            if (b->label() == label) {
                tap(*b);
                advanceFrames(2);
                return;
            }
        FAIL() << "no button " << qPrintable(label);
    }
    void closeAllAlerts()
    {
        for (int i = 0; i < 10 && !alerts().empty(); ++i)
            pressAlertButton();
    }

    void fill(const QString& hotel, const QString& user, const QString& password)
    {
        auto p = panel();
        ASSERT_TRUE(p);
        p->hotelCodeInput->setText(hotel);
        p->userNameInput->setText(user);
        p->passwordInput->setText(password);
        advanceFrames(2);
    }
    void pressLogin()
    {
        tap(*panel()->loginButton);
        advanceFrames(1);
    }

    // Boots and logs in; true once the shift list shows.
    bool loginAsWaiter(const QString& user = QStringLiteral("WAITER"), const QString& password = QStringLiteral("waiter123"))
    {
        if (!current<orvalen::view::login::LoginView>())
            boot();
        fill(QStringLiteral("TLV01"), user, password);
        pressLogin();
        const bool shown = pump([&] { return current<orvalen::view::login::CashierSelectView>() != nullptr; }, 30000);
        settle();
        return shown;
    }

    // Books the first shift of the list; true once the next screen shows.
    bool chooseFirstShift()
    {
        auto shifts = current<orvalen::view::login::CashierSelectView>();
        if (!shifts || !shifts->list->dataProvider() || shifts->list->dataProvider()->isEmpty())
            return false;
        shifts->chooseShift(shifts->list->dataProvider()->first());
        const bool left = pump([&] { return current<orvalen::view::login::CashierSelectView>() == nullptr; });
        settle();
        return left;
    }

    std::unique_ptr<catering::test::ServerFixture> server;
    std::shared_ptr<orvalen::app::Talvero> talvero;
};

} // namespace apptest
