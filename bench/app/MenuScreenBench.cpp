// The menu screen on a large cached menu: 5,000 dishes in 50 categories of one outlet, each
// dish with its own thumbnail picture in the local picture folder, 3 x 3 tiles a page on a
// 1024 x 768 stage. Frames are stepped by hand on a fake clock (60 a second) and each is
// timed as its step plus the render of the whole stage into an image.
//
//   BM_CategorySwitch   a tap on a category row to the first frame of its dishes rendered
//                       (the local query, the grid's layout and the render)
//   BM_FlingEveryPage   "所有" flung page by page through all its pages: p99 and worst frame,
//                       frames over 16.7 ms, and the process's peak resident memory after a
//                       quarter, half and all of the pages (it must stop growing)
//   BM_PlusToBadge      a tap on a tile's "+" to the badge showing the new count, the cart
//                       table written on the way (/0 as configured, /1 with a write-ahead log)
#include "support/TempStorage.h"

#include "view/diancai/CartAmounts.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/DianCaiViewList.h"
#include "view/diancai/ShoppingCart.h"

#include "component/IconButton.h"
#include "component/NumericStepperForCus.h"
#include "entity/CodeBase.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "layout/ListPageVirtualLayoutForIndicator.h"
#include "localdb/BaseDaoImpl.h"
#include "localdb/EntityManager.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalSQLConnection.h"
#include "localdb/LocalUser.h"
#include "localdb/SessionScope.h"
#include "renderer/ItemRendererForCategory.h"
#include "renderer/ItemRendererForFood.h"
#include "theme/AssetsBitmapData.h"
#include "ui/DoroZO.h"
#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/util/Platform.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/HeadlessStage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace orvalen;
using platform::core::Value;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kDishes = 5000, kCategories = 50;

double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

template <class T>
void save(const QString& id, const std::vector<std::pair<QString, Value>>& fields)
{
    auto r = T::create();
    r->setProperty(QStringLiteral("id"), Value(id));
    r->setProperty(QStringLiteral("hotelGroupId"), Value(QStringLiteral("G1")));
    r->setProperty(QStringLiteral("hotelId"), Value(QStringLiteral("H1")));
    r->setProperty(QStringLiteral("isHalt"), Value(QStringLiteral("F")));
    for (const auto& [k, v] : fields)
        r->setProperty(k, v);
    localdb::BaseDaoImpl().save(*r);
}

// The cached menu and its thumbnails, made once per process.
struct BigMenu {
    TempStorage storage;
    BigMenu()
    {
        localdb::SessionScope::install({[] { return QStringLiteral("G1"); }, [] { return QStringLiteral("H1"); },
                                        [] { return QStringLiteral("U1"); }, {}, {}, {}});
        localdb::BaseDaoImpl dao;
        dao.begin();
        save<entity::CodeBase>("n1", {{"parentCode", "pos_note"}, {"code", "N1"}, {"descript", "全部"}, {"listOrder", "1"}});
        save<entity::PosPccodeNote>("l1", {{"pccode", "10"}, {"noteCode", "N1"}});
        for (int c = 0; c < kCategories; ++c)
            save<entity::PosSortAll>(QStringLiteral("s%1").arg(c), {{"code", QStringLiteral("S%1").arg(c, 2, 10, QLatin1Char('0'))},
                                                                   {"pluCode", "N1"}, {"codeType", ""}, {"listOrder", c},
                                                                   {"descript", QStringLiteral("类别%1").arg(c + 1)},
                                                                   {"descriptEn", QStringLiteral("Category %1").arg(c + 1)}});
        const QString folder = storage.storagePath() + QStringLiteral("/assets/middlePic");
        QDir().mkpath(folder);
        QImage pic(160, 120, QImage::Format_RGB32);
        for (int i = 0; i < kDishes; ++i) {
            const QString code = QStringLiteral("D%1").arg(i, 4, 10, QLatin1Char('0'));
            save<entity::PosPluAll>(QStringLiteral("d%1").arg(i),
                                    {{"code", code}, {"sortCode", QStringLiteral("S%1").arg(i % kCategories, 2, 10, QLatin1Char('0'))},
                                     {"descript", QStringLiteral("招牌菜%1").arg(i + 1)}, {"helpcode", QStringLiteral("ZPC%1").arg(i)},
                                     {"price", QStringLiteral("%1.50").arg(18 + i % 60)}, {"unit", "份"},
                                     {"flag", i % 7 == 0 ? "000001000" : "000000000"}, {"listOrder", i}, {"uidCode", ""}});
            pic.fill(QColor::fromHsv((i * 37) % 360, 150, 210));
            QPainter(&pic).fillRect(40, 30, 80, 60, QColor(250, 235, 210));
            pic.save(folder + QLatin1Char('/') + code + QStringLiteral(".JPG"), "JPG", 80);
        }
        dao.commit();
    }
};

BigMenu& bigMenu()
{
    static BigMenu menu;
    return menu;
}

struct MenuScreen {
    platform::core::FakeClock clock;
    platform::runtime::HeadlessStage driver{1024, 768, false};
    std::shared_ptr<pexo::core::Application> root = std::make_shared<pexo::core::Application>();
    std::shared_ptr<view::diancai::DianCaiView> view;
    QImage image{1024, 768, QImage::Format_ARGB32_Premultiplied};
    std::vector<double> frames;

    MenuScreen()
    {
        bigMenu();
        pexo::DoroZO::resetToDefaults();
        pexo::util::Platform::setProbeTexts(QStringLiteral("LNX 4,0,8,0"), QStringLiteral("Linux 6.1"), QStringLiteral("Desktop"));
        theme::AssetsBitmapData::initBitmapData();
        driver.stage().addChild(root);
        localdb::LocalUser::pccode = QStringLiteral("10");
        localdb::LocalUser::pccodeDesc = QStringLiteral("中餐厅");
        view = std::make_shared<view::diancai::DianCaiView>();
        view->setWidth(1024);
        view->setHeight(768);
        root->addChild(view);
        view->pccode = QStringLiteral("10");
        view->pccodeDesc = QStringLiteral("中餐厅");
        view->doafter();
        settle(30);
    }
    ~MenuScreen()
    {
        driver.stage().removeChild(root.get());
        view::diancai::ShoppingCart::resetForTests();
        localdb::LocalPlu::list()->removeAll();
        localdb::BaseDaoImpl().bulkUpdate(QStringLiteral("DELETE FROM PosOrder"));
        platform::core::Scheduler::instance().clear();
    }
    double frame()
    {
        clock.advance(17);
        const auto t0 = Clock::now();
        driver.stepFrames(1);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            driver.paint(p);
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        frames.push_back(ms);
        return ms;
    }
    void settle(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
        frames.clear();
    }
    QPointF centre(const platform::display::DisplayObject& o) const { return o.getBounds(nullptr).center(); }
    void tapAt(QPointF p)
    {
        driver.press(p.x(), p.y());
        driver.release(p.x(), p.y());
    }
    std::shared_ptr<renderer::ItemRendererForCategory> row(int index)
    {
        const auto& list = view->categoryList();
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto r = std::dynamic_pointer_cast<renderer::ItemRendererForCategory>(list->getChildAt(i)))
                if (r->visible() && r->index() == index)
                    return r;
        return nullptr;
    }
    std::shared_ptr<renderer::ItemRendererForFood> firstTile()
    {
        std::shared_ptr<renderer::ItemRendererForFood> best;
        const auto& grid = view->dishList();
        for (int i = 0; i < grid->numChildren(); ++i)
            if (auto t = std::dynamic_pointer_cast<renderer::ItemRendererForFood>(grid->getChildAt(i)))
                if (t->visible() && t->dish() && (!best || t->index() < best->index()))
                    best = t;
        return best;
    }
    void fling()
    {
        const QPointF from = centre(*view->dishList());
        driver.press(from.x(), from.y());
        for (int i = 1; i <= 4; ++i) {
            clock.advance(10);
            driver.move(from.x() - 15 * i, from.y());
        }
        driver.release(from.x() - 60, from.y());
        for (int i = 0; i < 32; ++i)
            frame();
    }
    double percentile(double q) const
    {
        if (frames.empty())
            return 0;
        auto sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
    }
};

void BM_CategorySwitch(benchmark::State& state)
{
    MenuScreen screen;
    std::vector<double> times;
    int index = 2;
    for (auto _ : state) {
        auto r = screen.row(index);
        if (!r) {
            state.SkipWithError("no category row");
            break;
        }
        const auto t0 = Clock::now();
        screen.tapAt(screen.centre(*r));
        screen.frame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        state.PauseTiming();
        screen.settle(3);
        index = index == 2 ? 3 : 2;
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    state.counters["switch_mean_ms"] = times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    state.counters["switch_max_ms"] = times.empty() ? 0 : times.back();
    state.counters["dishes_shown"] = double(screen.view->menu().shown().size());
}
BENCHMARK(BM_CategorySwitch)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FlingEveryPage(benchmark::State& state)
{
    for (auto _ : state) {
        MenuScreen screen;
        screen.tapAt(screen.centre(*screen.row(1)));  // 所有
        screen.settle(5);
        auto layout = std::dynamic_pointer_cast<layout::ListPageVirtualLayoutForIndicator>(screen.view->dishList()->virtualLayout());
        const int pages = layout ? layout->pageCount() : 0;
        for (int page = 1; page < pages; ++page) {
            screen.fling();
            if (page == pages / 4)
                state.counters["rss_peak_mb_quarter"] = peakResidentMb();
            if (page == pages / 2)
                state.counters["rss_peak_mb_half"] = peakResidentMb();
        }
        state.counters["rss_peak_mb_all"] = peakResidentMb();
        state.counters["pages"] = pages;
        state.counters["page_reached"] = layout ? layout->page() : 0;
        state.counters["frames"] = double(screen.frames.size());
        state.counters["p99_frame_ms"] = screen.percentile(0.99);
        state.counters["worst_frame_ms"] = screen.frames.empty() ? 0 : *std::max_element(screen.frames.begin(), screen.frames.end());
        state.counters["frames_over_16_7ms"] =
            double(std::count_if(screen.frames.begin(), screen.frames.end(), [](double v) { return v > 16.7; }));
    }
}
BENCHMARK(BM_FlingEveryPage)->Unit(benchmark::kMillisecond)->Iterations(1);

// state.range(0) = 1: the cache database in write-ahead-log mode with normal syncing, to show
// what the default rollback journal with full syncing costs each cart write.
void BM_PlusToBadge(benchmark::State& state)
{
    MenuScreen screen;
    if (state.range(0) == 1) {
        auto db = localdb::EntityManager::getInstance().sqlConnection();
        db.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        db.execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    screen.tapAt(screen.centre(*screen.row(2)));
    screen.settle(5);
    std::vector<double> times;
    auto badge = view::diancai::ShoppingCart::getInstance();
    for (auto _ : state) {
        auto tile = screen.firstTile();
        if (!tile) {
            state.SkipWithError("no tile");
            break;
        }
        const auto before = badge->num();
        const auto t0 = Clock::now();
        screen.tapAt(screen.centre(*tile->stepper()->incrementIconButton()));
        screen.frame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (!(badge->num() > before))
            state.SkipWithError("the badge did not count the dish");
        state.PauseTiming();
        if (badge->num() >= platform::core::Decimal(90)) {
            tile->stepper()->setValue(1);
            localdb::LocalPlu::list()->removeAll();
            localdb::BaseDaoImpl().bulkUpdate(QStringLiteral("DELETE FROM PosOrder"));
            badge->showCart();
            screen.view->refrshPage();
        }
        screen.settle(2);
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    state.counters["tap_to_badge_mean_ms"] = times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    state.counters["tap_to_badge_max_ms"] = times.empty() ? 0 : times.back();
}
BENCHMARK(BM_PlusToBadge)->Unit(benchmark::kMillisecond)->Iterations(50)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
