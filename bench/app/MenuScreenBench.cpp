// The menu screen on a large cached menu: 5,000 dishes in 50 categories of one outlet, each
// dish with its own thumbnail picture in the local picture folder, 3 x 3 tiles a page on a
// 1024 x 768 stage. Frames are stepped by hand on a fake clock (60 a second) and each is
// timed as its step plus the render of the whole stage into an image. Every tap and drag goes
// through the stage's pointer input, as a finger's would.
//
//   BM_CategorySwitch   a tap on a category row to the first frame of its dishes rendered
//                       (the local query, the grid's layout, the pictures of the first page
//                       decoded and the render), each of the 50 categories in turn
//   BM_FlingEveryPage   "所有" flung page by page through all its pages, then back to the
//                       first: fastest, median, p99 and worst frame, frames over 16.7 ms,
//                       the frame split into its step and its render, the processor time of
//                       each frame (all threads) beside its wall time, and the process's peak
//                       resident memory after a quarter, half and all of the pages and after
//                       the way back (it must stop growing)
//   BM_PlusToBadge      a tap on a tile's "+" to the badge showing the new count, the cart
//                       table written on the way
//
// The machine is shared: the figures that matter are the fastest and the median of each
// case's samples; the worst ones are kept to show what a busy machine does to a frame.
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
#include "renderer/DishPictureCache.h"
#include "renderer/ItemRendererForCategory.h"
#include "renderer/ItemRendererForFood.h"
#include "theme/AssetsBitmapData.h"
#include "ui/DoroZO.h"
#include "ui/component/Image.h"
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
#include <ctime>

using namespace orvalen;
using platform::core::Value;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kDishes = 5000, kCategories = 50;

// "VmHWM" (the peak) or "VmRSS" (now) of this process, in MiB.
double residentMb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
double peakResidentMb() { return residentMb("VmHWM"); }

// The processor time of all this process's threads (the painter hands large fills to a pool):
// a frame whose wall time is well above it waited for a processor the machine's other work
// held.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Fastest, median, p99 and worst of a case's samples, as counters named `<name>_<figure>_ms`.
void report(benchmark::State& state, const std::string& name, std::vector<double> samples)
{
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))]; };
    state.counters[name + "_fastest_ms"] = samples.front();
    state.counters[name + "_median_ms"] = at(0.5);
    state.counters[name + "_p99_ms"] = at(0.99);
    state.counters[name + "_worst_ms"] = samples.back();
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
    std::vector<double> frames, steps, paints, cpus;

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
        // Room for every frame of the longest case up front, so that the samples' own growth
        // does not show in the resident memory measured.
        for (auto* samples : {&frames, &steps, &paints, &cpus})
            samples->reserve(40000);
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
        const double c0 = processCpuMs();
        const auto t0 = Clock::now();
        driver.stepFrames(1);
        const auto t1 = Clock::now();
        image.fill(Qt::white);
        {
            QPainter p(&image);
            driver.paint(p);
        }
        const auto t2 = Clock::now();
        cpus.push_back(processCpuMs() - c0);
        steps.push_back(ms(t1 - t0));
        paints.push_back(ms(t2 - t1));
        frames.push_back(ms(t2 - t0));
        return frames.back();
    }
    void settle(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
        frames.clear();
        steps.clear();
        paints.clear();
        cpus.clear();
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
    // A quick swipe of 60 px, leftwards (the next page) or rightwards, and the frames of the
    // page animation that follows.
    void fling(int direction = +1)
    {
        const QPointF from = centre(*view->dishList());
        driver.press(from.x(), from.y());
        for (int i = 1; i <= 4; ++i) {
            clock.advance(10);
            driver.move(from.x() - direction * 15 * i, from.y());
        }
        driver.release(from.x() - direction * 60, from.y());
        for (int i = 0; i < 32; ++i)
            frame();
    }
    // Scrolls the category column so that row `index` is in the middle of it. The list's
    // position is the bottom edge of its window in the content: from its height to the
    // content's.
    void scrollCategoriesTo(int index)
    {
        const auto& list = view->categoryList();
        const double low = list->minVerticalScrollPosition(), high = list->maxVerticalScrollPosition();
        list->setVerticalScrollPosition(std::clamp(low / 2 + 40.0 * index, low, high));
    }
    // The shown tiles, and how many of them show their dish's own picture.
    std::pair<int, int> tilesWithPicture()
    {
        int shown = 0, pictured = 0;
        const auto& grid = view->dishList();
        for (int i = 0; i < grid->numChildren(); ++i) {
            auto t = std::dynamic_pointer_cast<renderer::ItemRendererForFood>(grid->getChildAt(i));
            if (!t || !t->visible() || !t->dish())
                continue;
            ++shown;
            auto picture = std::dynamic_pointer_cast<pexo::component::Image>(t->getChildByName(QStringLiteral("picture")));
            if (picture && picture->bitmapdata() && picture->bitmapdata() != theme::AssetsBitmapData::foodNoneIcon)
                ++pictured;
        }
        return {shown, pictured};
    }
};

void BM_CategorySwitch(benchmark::State& state)
{
    MenuScreen screen;
    std::vector<double> times;
    int step = 0, pictured = 0, tiles = 0;
    for (auto _ : state) {
        // Rows 2.. are the categories (0 is the recommended dishes, 1 all of them); the rows
        // past the column's height are scrolled into view first, off the clock.
        const int index = 2 + step++ % kCategories;
        state.PauseTiming();
        screen.scrollCategoriesTo(index);
        screen.settle(2);
        auto r = screen.row(index);
        state.ResumeTiming();
        if (!r) {
            state.SkipWithError("no category row");
            break;
        }
        const auto t0 = Clock::now();
        screen.tapAt(screen.centre(*r));
        screen.frame();
        times.push_back(ms(Clock::now() - t0));
        state.PauseTiming();
        const auto [shown, withPicture] = screen.tilesWithPicture();
        tiles += shown;
        pictured += withPicture;
        if (screen.view->categoryList()->selectedIndex() != index)
            state.SkipWithError("the tap did not select the category");
        screen.settle(3);
        state.ResumeTiming();
    }
    report(state, "switch", times);
    state.counters["dishes_shown"] = double(screen.view->menu().shown().size());
    state.counters["tiles_shown"] = tiles;
    state.counters["tiles_with_picture"] = pictured;
}
BENCHMARK(BM_CategorySwitch)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_FlingEveryPage(benchmark::State& state)
{
    for (auto _ : state) {
        MenuScreen screen;
        screen.tapAt(screen.centre(*screen.row(1)));  // 所有
        screen.settle(5);
        auto layout = std::dynamic_pointer_cast<layout::ListPageVirtualLayoutForIndicator>(screen.view->dishList()->virtualLayout());
        // MENU_BENCH_PAGES caps the pages, for a profile on a reduced run.
        const int all = layout ? layout->pageCount() : 0;
        const int cap = qEnvironmentVariableIntValue("MENU_BENCH_PAGES");
        const int pages = cap > 0 ? std::min(cap, all) : all;
        int pictured = 0, tiles = 0;
        for (int page = 1; page < pages; ++page) {
            screen.fling();
            const auto [shown, withPicture] = screen.tilesWithPicture();
            tiles += shown;
            pictured += withPicture;
            if (page == pages / 4)
                state.counters["rss_peak_mb_quarter"] = peakResidentMb();
            if (page == pages / 2)
                state.counters["rss_peak_mb_half"] = peakResidentMb();
        }
        state.counters["rss_peak_mb_all"] = peakResidentMb();
        state.counters["page_reached"] = layout ? layout->page() : 0;
        // And back: pages released on the way out are decoded again, within the same bound.
        for (int page = pages - 1; page >= 1; --page)
            screen.fling(-1);
        state.counters["rss_peak_mb_back"] = peakResidentMb();
        state.counters["rss_now_mb"] = residentMb("VmRSS");
        state.counters["page_back"] = layout ? layout->page() : 0;
        state.counters["thumbnails_held"] = double(renderer::DishPictureCache::thumbnails().size());
        state.counters["pages"] = pages;
        state.counters["tiles_shown"] = tiles;
        state.counters["tiles_with_picture"] = pictured;
        state.counters["frames"] = double(screen.frames.size());
        report(state, "frame", screen.frames);
        report(state, "step", screen.steps);
        report(state, "render", screen.paints);
        report(state, "frame_cpu", screen.cpus);
        state.counters["frames_over_16_7ms"] =
            double(std::count_if(screen.frames.begin(), screen.frames.end(), [](double v) { return v > 16.7; }));
    }
}
BENCHMARK(BM_FlingEveryPage)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlusToBadge(benchmark::State& state)
{
    MenuScreen screen;
    screen.tapAt(screen.centre(*screen.row(2)));
    screen.settle(5);
    std::vector<double> times, cpu;
    auto badge = view::diancai::ShoppingCart::getInstance();
    for (auto _ : state) {
        auto tile = screen.firstTile();
        if (!tile) {
            state.SkipWithError("no tile");
            break;
        }
        const auto before = badge->num();
        const double c0 = processCpuMs();
        const auto t0 = Clock::now();
        screen.tapAt(screen.centre(*tile->stepper()->incrementIconButton()));
        screen.frame();
        times.push_back(ms(Clock::now() - t0));
        cpu.push_back(processCpuMs() - c0);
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
    report(state, "tap_to_badge", times);
    // Beside the wall time, the processor time of all threads, as for the frames.
    report(state, "tap_to_badge_cpu", cpu);
}
BENCHMARK(BM_PlusToBadge)->Unit(benchmark::kMillisecond)->Iterations(200);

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
