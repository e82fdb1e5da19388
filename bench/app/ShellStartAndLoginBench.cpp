// The shell on a headless stage against the stand-in server in this process, each case from a
// fresh storage folder:
//   BM_StartToLoginDrawn    root made -> login screen shown and drawn
//   BM_LoginPressToShifts   "登 录" pressed -> shift list shown (probe, version check, login,
//                           15 code tables synchronised, shift list fetched)
// The shell's own timer pauses (200 ms before the login screen, 500 ms before the
// synchronisation and its steps) are excluded: the clock is a fake one moved as fast as the
// work allows; what remains is work and loopback I/O.
#include "LoopbackServer.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/MainView.h"
#include "app/MySin.h"
#include "app/Talvero.h"
#include "component/TextInputWithIcon.h"
#include "localdb/EntityManager.h"
#include "localdb/LocalDataHooks.h"
#include "localdb/LocalSQLConnection.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "util/ExceptUtil.h"
#include "util/LoadConfig.h"
#include "view/login/CashierSelectView.h"
#include "view/login/LoginPanel.h"
#include "view/login/LoginView.h"

#include "event/AppEventDispatcher.h"
#include "event/EventLocator.h"
#include "theme/AssetsBitmapData.h"
#include "ui/DoroZO.h"
#include "ui/manager/PopUpManager.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/fs/Files.h"
#include "platform/runtime/ApplicationRuntime.h"
#include "platform/runtime/HeadlessStage.h"
#include "platform/store/EncryptedLocalStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHostAddress>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using orvalen::app::AppViewMananger;

// One server serves the whole process. Each Run gets new client folders but talks to this same
// server, whose data therefore carries over from one run to the next.
benchapp::LoopbackServer& server()
{
    static benchapp::LoopbackServer s;
    return s;
}

// A fresh installation and storage folder, and the shell's state as at a first start.
struct Run {
    // Declared first, so the folders are removed last, after the destructor body has closed the
    // stores inside them.
    QTemporaryDir storage, app;
    platform::core::FakeClock clock;
    // Held by pointer so that the stage is made only after the constructor's resets and can be
    // dropped at a chosen point in the destructor.
    std::unique_ptr<platform::runtime::HeadlessStage> stage;
    std::shared_ptr<orvalen::app::Talvero> root;

    Run()
    {
        // The paths are switched before anything else, so that what follows works on this run's
        // folders and not on those of an earlier run.
        platform::core::AppPaths::setStorageDirectory(storage.path());
        platform::core::AppPaths::setApplicationDirectory(app.path());
        const QString a = app.path();
        platform::fs::Files::writeText(a + "/application.xml",
                                       QStringLiteral("<application><id>talvero</id><versionNumber>1.0.0</versionNumber></application>"));
        // One arg() call fills both places, because QString::arg replaces every occurrence of the
        // lowest-numbered marker. Platform and server URL thus both lead to the loopback server.
        platform::fs::Files::writeText(a + "/config.xml",
                                       QStringLiteral("<config><vostPlatformURL>%1</vostPlatformURL><vostServerURL>%1</vostServerURL>"
                                                      "<vostContext>pos</vostContext><vostLoginContext>pos</vostLoginContext>"
                                                      "<vostFileService>fileService</vostFileService></config>")
                                           .arg(server().url()));
        QDir().mkpath(a + "/assets");
        // The install folder is a string literal macro set by the build, joined to "/assets" at
        // compile time. Only files directly in that folder are copied, not its subfolders.
        const QDir installed(QStringLiteral(TALVERO_INSTALL_DIR "/assets"));
        for (const QString& name : installed.entryList(QDir::Files))
            QFile::copy(installed.filePath(name), a + "/assets/" + name);
        platform::runtime::ApplicationRuntime::reload();
        // These objects are process-wide and outlive a Run. Without the resets, a user or
        // listeners left by the previous iteration would still be there, and the next start would
        // not be a first one.
        orvalen::service::Service::resetForTests();
        orvalen::service::UserManager::resetForTests();
        orvalen::util::ExceptUtil::resetForTests();
        orvalen::util::LoadConfig::resetForTests();
        orvalen::app::AppDataManager::resetForTests();
        orvalen::event::EventLocator::getInstance().resetForTests();
        orvalen::event::AppEventDispatcher::getInstance().removeAllEventListeners();
        pexo::manager::PopUpManager::reset();
        pexo::DoroZO::resetToDefaults();
        orvalen::app::MySin::getInstance().updateHost = [] { return QString(); };
        stage = std::make_unique<platform::runtime::HeadlessStage>(1024, 768, false);
        stage->start();
    }
    // Takes things down from the top: the root leaves the stage and is released, then the stage
    // goes, then pending scheduler work is dropped so that none of it runs against destroyed
    // views. The databases and the encrypted store are closed before the temporary folders are
    // deleted.
    ~Run()
    {
        // root is null when start() was never called.
        if (root)
            stage->stage().removeChild(root.get());
        root.reset();
        stage.reset();
        platform::core::Scheduler::instance().clear();
        orvalen::localdb::EntityManager::getInstance().closeConnection();
        orvalen::localdb::LocalSQLConnection::closeAll();
        platform::store::EncryptedLocalStore::closeAll();
        platform::core::AppPaths::setStorageDirectory(QString());
        platform::core::AppPaths::setApplicationDirectory(QString());
    }
    // Frames on the fake clock, the loop for the loopback replies, until `done`.
    bool pump(const std::function<bool()>& done)
    {
        // The cap counts real time, since the fake clock runs ahead with every turn of the loop.
        QElapsedTimer cap;
        cap.start();
        while (!done()) {
            if (cap.elapsed() > 60000)
                return false;
            QCoreApplication::processEvents();
            // At 42 ms a turn, the 200 ms pause is over after 5 turns (210 ms) and a 500 ms one
            // after 12 (504 ms).
            clock.advance(42);
        }
        return true;
    }
    // The view now shown, if it is a T. It gives null both when another view is up and when the
    // shell has not made its main view yet, so it can be polled right from the start.
    template <class T>
    std::shared_ptr<T> current() const
    {
        auto* main = AppViewMananger::mainView.get();
        return main ? std::dynamic_pointer_cast<T>(main->currentView()) : nullptr;
    }
    void start()
    {
        root = std::make_shared<orvalen::app::Talvero>();
        stage->stage().addChild(root);
        // The outcome is not passed on; BM_StartToLoginDrawn asks current() again to learn whether
        // the screen came.
        pump([&] { return current<orvalen::view::login::LoginView>() != nullptr; });
        stage->stepFrames(2);
        // The rendered result is not used, so DoNotOptimize keeps the compiler from treating the
        // drawing as unneeded.
        benchmark::DoNotOptimize(stage->render());
    }
};

void BM_StartToLoginDrawn(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The inner block ends the Run while timing is still paused, so neither building the
            // folders nor tearing everything down is counted. Only start() is.
            auto run = std::make_unique<Run>();
            state.ResumeTiming();
            run->start();
            state.PauseTiming();
            if (!run->current<orvalen::view::login::LoginView>())
                state.SkipWithError("the login screen did not show");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToLoginDrawn)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LoginPressToShifts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto run = std::make_unique<Run>();
            // Here the start is preparation and runs off the clock, unlike in the case above.
            run->start();
            // Let the login screen's fade end first.
            run->clock.advance(1200);
            run->stage->stepFrames(2);
            auto view = run->current<orvalen::view::login::LoginView>();
            auto panel = view->loginPanel;
            panel->hotelCodeInput->setText(QStringLiteral("TLV01"));
            panel->userNameInput->setText(QStringLiteral("WAITER"));
            panel->passwordInput->setText(QStringLiteral("waiter123"));
            state.ResumeTiming();
            // The button's handler is called directly, without a pointer press, so the time begins
            // with the login work itself.
            panel->login_clickHandler();
            // Only the shift list ends this wait. A failure at any step before it shows up as the
            // 60 s cap and then as the error below.
            const bool shown = run->pump([&] { return run->current<orvalen::view::login::CashierSelectView>() != nullptr; });
            state.PauseTiming();
            if (!shown)
                state.SkipWithError("the shift list did not show");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoginPressToShifts)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // This and the next two calls are made once for the process; Run's constructor resets other
    // state but does not repeat them.
    platform::runtime::ApplicationRuntime::install();
    orvalen::localdb::LocalDataHooks::install();
    orvalen::theme::AssetsBitmapData::initBitmapData();
    // Builds the server now that the application object exists, before the first Run needs its URL
    // for config.xml.
    server();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
