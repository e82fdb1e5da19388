// Sending a 20-line cart to an open bill against the stand-in server on loopback, through the
// table map as the user drives it, on a 1024 x 768 stage whose frames run on a fake clock.
//
//   BM_SendTwentyLines  a tap on the occupied table to "下单成功！" shown, with two counters:
//                       tap_to_question_ms  the tap to the confirm box (the bill-state query)
//                       ok_to_ordered_ms    "确定" to the success box (cache the lines, read the
//                                           bill back, turn them into order lines, empty the
//                                           cart table and the cart)
//
// Real time is measured; the screens' own timer pauses do not count (the fake clock only moves
// to run frames while the replies come).
#include "LoopbackServer.h"

#include "component/ButtonWithBlackBackground.h"
#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "localdb/EntityManager.h"
#include "localdb/LocalDataHooks.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalSQLConnection.h"
#include "localdb/LocalUser.h"
#include "localdb/PosIpUtil.h"
#include "localdb/ServiceCodeCacheSource.h"
#include "localdb/SyncDBUtil.h"
#include "renderer/ItemRendererForTable.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "ui/DoroZO.h"
#include "ui/component/Button.h"
#include "ui/component/List.h"
#include "ui/component/ViewNavigator.h"
#include "ui/core/Application.h"
#include "ui/util/ItemData.h"
#include "ui/util/Platform.h"
#include "util/ExceptUtil.h"
#include "util/LoginUtil.h"
#include "util/RpcClassAliasUtil.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/diancai/CartEditor.h"
#include "view/home/HomeView.h"
#include "view/login/LoginSession.h"
#include "view/other/AlertView.h"
#include "support/TempStorage.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/HeadlessStage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace orvalen;
using platform::core::Value;
using Clock = std::chrono::steady_clock;

namespace {

// The most lines fillCart puts in the cart; it stops earlier when its four categories hold fewer
// dishes.
constexpr int kLines = 20;

// The client logged in and synchronised once; each run then orders on the same session.
struct Client {
    // Members are built in this order and destroyed in reverse, so the server is already listening
    // when the constructor body asks for its port, and it outlives the stage and its views.
    benchapp::LoopbackServer server;
    TempStorage storage;
    platform::core::FakeClock clock;
    platform::runtime::HeadlessStage driver{1024, 768, false};
    std::shared_ptr<pexo::core::Application> root = std::make_shared<pexo::core::Application>();
    std::shared_ptr<pexo::component::ViewNavigator> navigator = std::make_shared<pexo::component::ViewNavigator>();
    // Set only as the constructor's last step. Both early returns, for login and for
    // synchronisation, leave it false, and the benchmark then skips instead of ordering without a
    // session.
    bool ready = false;

    Client()
    {
        pexo::DoroZO::resetToDefaults();
        pexo::util::Platform::setProbeTexts(QStringLiteral("LNX 4,0,8,0"), QStringLiteral("Linux 6.1"), QStringLiteral("Desktop"));
        theme::AssetsBitmapData::initBitmapData();
        driver.start();
        driver.stage().addChild(root);
        navigator->setWidth(1024);
        navigator->setHeight(768);
        root->addChild(navigator);

        service::Service::resetForTests();
        // The server listens on port 0, so the system picks the port and the endpoint can only be
        // put together once the server is up.
        service::RemoteConn::endpoint = QStringLiteral("http://127.0.0.1:%1/pos/messagebroker/amf").arg(server.server->port());
        util::RpcClassAliasUtil::init();
        util::ExceptUtil::start();
        localdb::LocalDataHooks::install();
        util::LoginUtil login(QStringLiteral("1"), QStringLiteral("WAITER"), QStringLiteral("waiter123"), QStringLiteral("TLV01"),
                              QStringLiteral("LOGIN_TYPE_HOTEL"), QStringLiteral("VELTRA"));
        std::shared_ptr<dto::UserDto> user;
        bool failed = false;
        // The listeners write to this constructor's locals by reference, which holds because the
        // pump calls below wait in the same scope.
        login.addEventListener(event::LoginEvent::LOGIN_SUCCESS,
                               [&](platform::events::Event& e) { user = static_cast<event::LoginEvent&>(e).userDto; });
        login.addEventListener(event::LoginEvent::LOGIN_FAILED, [&](platform::events::Event&) { failed = true; });
        login.startLogin();
        // The wait ends on either outcome, so a refused login does not run to the cap. A
        // LOGIN_FAILED makes pump return true with user still null, and the second test catches
        // that; a timeout is caught by the first.
        if (!pump([&] { return user || failed; }) || !user)
            return;
        view::login::LoginSession::takeUser(user);
        service::UserManager::setCashier(QStringLiteral("1"));
        auto sync = localdb::SyncDBUtil::create(std::make_shared<localdb::ServiceCodeCacheSource>());
        bool synced = false;
        sync->addEventListener(localdb::SyncDBUtil::SYNC_SUCCESS, [&](platform::events::Event&) { synced = true; });
        sync->addEventListener(localdb::SyncDBUtil::SYNC_ERROR, [&](platform::events::Event&) { failed = true; });
        sync->run();
        if (!pump([&] { return synced || failed; }) || !synced)
            return;
        localdb::LocalUser::pccode = QStringLiteral("10");
        localdb::LocalUser::pccodeDesc = QStringLiteral("中餐厅");
        navigator->pushView<view::home::HomeView>();
        ready = true;
    }

    // Runs the client until done() holds and returns true, or returns false after 60 s. The
    // condition is tested first, so one that already holds costs no frame. There is no sleep
    // between turns: a screen pause of 500 ms is over after 30 turns (30 x 17 = 510 ms of fake
    // time), however little real time they take.
    bool pump(const std::function<bool()>& done)
    {
        // Real time, not the fake clock: the fake one moves as fast as the loop turns and could
        // not bound a wait for a reply.
        QElapsedTimer cap;
        cap.start();
        while (!done()) {
            if (cap.elapsed() > 60000)
                return false;
            // main never enters app.exec(), so queued Qt events, network replies among them, are
            // handled here between frames.
            QCoreApplication::processEvents();
            clock.advance(17);
            driver.stepFrames(1);
        }
        return true;
    }

    // Takes dishes category by category until kLines are added. With 8 dishes in each category it
    // would take 8, 8 and 4 and none from the last. Quantities follow the index within the
    // category: 1, 2, 3, 1, 2 and so on. A category without a list is passed over.
    void fillCart()
    {
        int added = 0;
        for (const QString& category : {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")}) {
            const auto dishes = localdb::PosIpUtil::getPosPluAllByCodePad(category);
            for (int i = 0; dishes && i < dishes->length() && added < kLines; ++i, ++added)
                view::diancai::CartEditor::setDishQuantity(*dishes->at(i), platform::core::Decimal(1 + i % 3), platform::core::Decimal(0));
        }
    }

    // Searches the whole display tree for an alert. With done true it matches the one named
    // "doneAlert", with false an alert of any other name. The walk does not stop at a hit, so the
    // last match in child order wins; null means none is up, which lets pump wait for a box to
    // come or to go.
    std::shared_ptr<view::other::AlertView> box(bool done) const
    {
        std::shared_ptr<view::other::AlertView> found;
        std::function<void(platform::display::DisplayObject&)> walk = [&](platform::display::DisplayObject& o) {
            if (auto a = std::dynamic_pointer_cast<view::other::AlertView>(o.sharedFromThis()); a && a->stage() &&
                                                                                                  (a->name() == "doneAlert") == done)
                found = a;
            if (auto* c = o.asContainer())
                for (const auto& child : c->children())
                    walk(*child);
        };
        walk(driver.stage());
        return found;
    }

    // Presses and releases at the centre of the object's bounds, then steps one frame so that the
    // screen can react. It does not advance the fake clock itself; only pump does.
    void tap(const platform::display::DisplayObject& o)
    {
        const QPointF p = o.getBounds(nullptr).center();
        driver.press(p.x(), p.y());
        driver.release(p.x(), p.y());
        driver.stepFrames(1);
    }
};

// Built at the first call, so after main has made the QGuiApplication. The benchmark calls it
// ahead of its loop, which keeps login and synchronisation out of the measured time.
Client& client()
{
    static Client c;
    return c;
}

// Finds a table's row by its code. While the rows are not loaded, or hold no such code, it gives a
// default Value, which the benchmark's wait recognises through isNullish().
Value tableRow(const view::canweitu::CanWeiTuView& map, const QString& code)
{
    for (const Value& row : map.rows())
        if (pexo::util::ItemData::propertyText(row, QStringLiteral("code")) == code)
            return row;
    return Value();
}

void BM_SendTwentyLines(benchmark::State& state)
{
    Client& c = client();
    if (!c.ready) {
        state.SkipWithError("login or synchronisation failed");
        return;
    }
    double question = 0, ordered = 0;
    for (auto _ : state) {
        // Filling the cart and loading a new table map are preparation and stay off the clock.
        state.PauseTiming();
        c.fillCart();
        auto map = c.navigator->pushView<view::canweitu::CanWeiTuView>();
        map->setFlag(view::canweitu::CanWeiTuView::SEND);
        map->initData();
        // Both conditions matter: the row is what gets tapped, and idle() keeps the measurement
        // from starting while the map is still busy.
        c.pump([&] { return !tableRow(*map, QStringLiteral("A03")).isNullish() && map->idle(); });
        const Value a03 = tableRow(*map, QStringLiteral("A03"));
        state.ResumeTiming();

        const auto t0 = Clock::now();
        // The map's tap handler is called directly with the row; the alert buttons further down
        // are pressed through the stage's pointer input.
        map->tableTapped(a03);
        c.pump([&] { return c.box(false) != nullptr; });
        const auto t1 = Clock::now();
        c.tap(*c.box(false)->okButton);
        const bool done = c.pump([&] { return c.box(true) != nullptr; });
        const auto t2 = Clock::now();

        state.PauseTiming();
        // The success box alone is not enough: a sent order also leaves the cart empty, and lines
        // left over would add to the next iteration's cart.
        if (!done || localdb::LocalPlu::list()->length() != 0)
            state.SkipWithError("the order did not go through");
        question += std::chrono::duration<double, std::milli>(t1 - t0).count();
        ordered += std::chrono::duration<double, std::milli>(t2 - t1).count();
        // The box must be gone before the next iteration. Otherwise box(true) would find the old
        // one at once, and the next ok_to_ordered_ms would be measured against it.
        c.tap(*c.box(true)->okButton);
        c.pump([&] { return c.box(true) == nullptr; });
        state.ResumeTiming();
    }
    // Both counters are means: 20 iterations adding up to 600 ms are reported as 30 ms.
    state.counters["tap_to_question_ms"] = question / double(state.iterations());
    state.counters["ok_to_ordered_ms"] = ordered / double(state.iterations());
}
// The fixed count keeps the library from rerunning the function to find a count of its own.
BENCHMARK(BM_SendTwentyLines)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which chooses its platform plugin as it is constructed;
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
