// The menu's dish grid as the ordering screen builds it: a paged list of 5,000 dish tiles,
// 3 x 3 a page, pages side by side, flung page by page across 50 pages on a 1024 x 768 stage.
// Each tile is a cell with a rounded skin, a picture with rounded corners, the dish's two
// names and its price. Every frame is stepped by hand on a fake clock (60 frames a second)
// and timed in two parts: the frame itself (tweens, the deferred cell layout and the
// components' passes) and the render of the whole stage into an image.
//
// Counters: frames run, mean and worst frame and render times in ms, the 99th percentile of
// frame plus render, the frames over 16 ms, and the most cells the list ever held.
#include "ui/DoroZO.h"
#include "ui/component/Image.h"
#include "ui/component/ItemRenderer.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/layout/ListPageVirtualLayout.h"
#include "ui/util/Platform.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/HeadlessStage.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace pexo;
using platform::core::Value;

namespace {

std::vector<std::shared_ptr<platform::display::BitmapData>> g_pictures;

std::shared_ptr<platform::display::BitmapData> picture(int k)
{
    auto b = std::make_shared<platform::display::BitmapData>(240, 180, false, 0xFF808080);
    QPainter p(&b->image());
    QLinearGradient g(0, 0, 240, 180);
    g.setColorAt(0, QColor::fromHsv((k * 29) % 360, 160, 220));
    g.setColorAt(1, QColor::fromHsv((k * 29 + 120) % 360, 140, 140));
    p.fillRect(b->image().rect(), g);
    p.setBrush(QColor(250, 230, 200));
    p.drawEllipse(60, 40, 120, 100);
    return b;
}

// A dish tile: picture on top, Chinese and English names, the price.
class DishTile : public component::ItemRenderer {
public:
    DishTile()
    {
        setRadius(8);
        setBackgroundColor(0xFFFFFF);
    }

    void setData(const Value& value) override
    {
        component::ItemRenderer::setData(value);
        invalidateProperties();
    }

protected:
    void createChildren() override
    {
        ItemRenderer::createChildren();
        image = std::make_shared<component::Image>();
        image->setRadius(12);
        addChild(image);
        name = std::make_shared<component::Label>();
        name->setFontSize(16);
        addChild(name);
        english = std::make_shared<component::Label>();
        english->setFontSize(12);
        english->setColor(0x999999);
        addChild(english);
        price = std::make_shared<component::Label>();
        price->setFontSize(16);
        price->setColor(0xE53935);
        addChild(price);
    }
    void commitProperties() override
    {
        ItemRenderer::commitProperties();
        auto dish = _data.asObject();
        if (!dish)
            return;
        image->setSource(g_pictures[size_t(dish->get("pic").toInt()) % g_pictures.size()]);
        name->setText(dish->get("descript").toString());
        english->setText(dish->get("descriptEn").toString());
        price->setText(QString::fromUtf8("￥") + dish->get("price").toString());
    }
    void updateDisplayList() override
    {
        ItemRenderer::updateDisplayList();
        const double w = width(), h = height();
        image->setX(8);
        image->setY(8);
        image->setWidth(w - 16);
        image->setHeight(h - 80);
        for (auto* l : {name.get(), english.get(), price.get()}) {
            l->setX(8);
            l->setWidth(w - 16);
            l->setHeight(22);
        }
        name->setY(h - 70);
        english->setY(h - 48);
        price->setY(h - 26);
    }

private:
    std::shared_ptr<component::Image> image;
    std::shared_ptr<component::Label> name, english, price;
};

struct Figures {
    int frames = 0;
    double frameSum = 0, frameMax = 0, renderSum = 0, renderMax = 0, worstBoth = 0;
    int renderersMax = 0;
    std::vector<double> both; // frame plus render, per frame

    double percentile(double q)
    {
        if (both.empty())
            return 0;
        std::vector<double> sorted = both;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
    }
};

struct DishGrid {
    platform::core::FakeClock clock;
    platform::runtime::HeadlessStage driver{1024, 768, false};
    std::shared_ptr<core::Application> root = std::make_shared<core::Application>();
    std::shared_ptr<component::List> list = std::make_shared<component::List>();
    std::shared_ptr<layout::ListPageVirtualLayout> layout = std::make_shared<layout::ListPageVirtualLayout>();
    QImage image{1024, 768, QImage::Format_ARGB32_Premultiplied};

    DishGrid()
    {
        DoroZO::resetToDefaults();
        util::Platform::setProbeTexts(QStringLiteral("LNX 4,0,8,0"), QStringLiteral("Linux 6.1"), QStringLiteral("Desktop"));
        if (g_pictures.empty())
            for (int k = 0; k < 12; ++k)
                g_pictures.push_back(picture(k));
        auto dishes = std::make_shared<QList<Value>>();
        for (int i = 0; i < 5000; ++i)
            dishes->append(Value::object({{"descript", QString::fromUtf8("宫保鸡丁 %1").arg(i + 1)},
                                          {"descriptEn", QStringLiteral("Kung Pao Chicken %1").arg(i + 1)},
                                          {"price", QStringLiteral("%1.00").arg(18 + i % 40)},
                                          {"pic", i % 12}}));
        driver.stage().addChild(root);
        list->setX(220);
        list->setY(80);
        list->setWidth(780);
        list->setHeight(660);
        list->setItemRendererColumnCount(3);
        list->setItemRendererRowCount(3);
        list->setVerticalAlign("justify");
        list->setGap(10);
        list->setPadding(5);
        list->setHorizontalScrollEnabled(true);
        list->setVerticalScrollEnabled(false);
        list->setItemRendererClass(component::ItemRendererClass::of<DishTile>());
        layout->setPageRowCount(1);
        list->setVirtualLayout(layout);
        list->setDataProvider(dishes);
        root->addChild(list);
        driver.stepFrames(2);
    }
    ~DishGrid()
    {
        driver.stage().removeChild(root.get());
        platform::core::Scheduler::instance().clear();
    }

    void frame(Figures& f)
    {
        clock.advance(17); // ~60 frames a second while an animation runs
        const auto t0 = std::chrono::steady_clock::now();
        driver.stepFrames(1);
        const auto t1 = std::chrono::steady_clock::now();
        image.fill(Qt::white);
        {
            QPainter p(&image);
            driver.paint(p);
        }
        const auto t2 = std::chrono::steady_clock::now();
        const double step = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double render = std::chrono::duration<double, std::milli>(t2 - t1).count();
        ++f.frames;
        f.frameSum += step;
        f.renderSum += render;
        f.frameMax = std::max(f.frameMax, step);
        f.renderMax = std::max(f.renderMax, render);
        f.worstBoth = std::max(f.worstBoth, step + render);
        f.both.push_back(step + render);
        f.renderersMax = std::max(f.renderersMax, list->numChildren());
    }

    // One fling to the next page and the frames of its 500 ms page turn.
    void fling(Figures& f)
    {
        const double x = 220 + 390, y = 80 + 330;
        driver.press(x, y);
        for (int i = 1; i <= 4; ++i) {
            clock.advance(10);
            driver.move(x - 15 * i, y);
        }
        driver.release(x - 60, y);
        for (int i = 0; i < 32; ++i)
            frame(f);
    }
};

void BM_FlingAcross50Pages(benchmark::State& state)
{
    Figures f;
    int pagesReached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DishGrid grid;
        state.ResumeTiming();
        for (int page = 0; page < 50; ++page)
            grid.fling(f);
        pagesReached = grid.layout->page();
    }
    state.counters["frames"] = f.frames;
    state.counters["frame_mean_ms"] = f.frameSum / std::max(f.frames, 1);
    state.counters["frame_max_ms"] = f.frameMax;
    state.counters["render_mean_ms"] = f.renderSum / std::max(f.frames, 1);
    state.counters["render_max_ms"] = f.renderMax;
    state.counters["worst_frame_plus_render_ms"] = f.worstBoth;
    state.counters["p99_frame_plus_render_ms"] = f.percentile(0.99);
    state.counters["frames_over_16ms"] = double(std::count_if(f.both.begin(), f.both.end(), [](double v) { return v > 16; }));
    state.counters["renderers_max"] = f.renderersMax;
    state.counters["page_reached"] = pagesReached;
}
BENCHMARK(BM_FlingAcross50Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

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
