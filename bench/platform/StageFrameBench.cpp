// A menu page on a 1024 x 768 stage: a 3 x 3 grid of dish tiles (rounded background with a
// border, a picture with rounded corners, names, price, a quantity badge, stepper buttons,
// marks), a category column, a title bar and page dots: about 300 display objects.
// Measures drawing a frame, running a frame, and pointer hit tests.
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/HeadlessStage.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

using namespace platform::display;
using platform::runtime::HeadlessStage;

namespace {

// Builds a menu page on a headless stage and times four things on it: painting it, running whole
// frames, finding the object under a point and delivering a click. Each benchmark makes its own
// MenuPage ahead of its loop, so building the tree is not timed. make() counts the display objects
// into this global, which BM_DrawMenuFrame reports beside its time.
int g_objects = 0;

template <class T> std::shared_ptr<T> make()
{
    ++g_objects;
    return std::make_shared<T>();
}

std::shared_ptr<TextField> label(const QString& text, double size, quint32 color, double x, double y)
{
    auto t = make<TextField>();
    TextFormat f;
    f.size = size;
    f.color = color;
    t->setDefaultTextFormat(f);
    t->setAutoSize("left");
    t->setText(text);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<BitmapData> picture()
{
    auto b = std::make_shared<BitmapData>(240, 180, false, 0xFF808080);
    QPainter p(&b->image());
    QLinearGradient g(0, 0, 240, 180);
    g.setColorAt(0, QColor(200, 120, 40));
    g.setColorAt(1, QColor(60, 140, 90));
    p.fillRect(b->image().rect(), g);
    p.setBrush(QColor(250, 230, 200));
    p.drawEllipse(60, 40, 120, 100);
    return b;
}

// One tile counts 24 objects: itself, the picture, three texts, the badge and its number, two
// buttons with their signs, 12 marks and the sold-out cover.
std::shared_ptr<Sprite> tile(int index, const std::shared_ptr<BitmapData>& pic)
{
    auto t = make<Sprite>();
    t->setName(QStringLiteral("tile%1").arg(index));
    auto& g = t->graphics();
    g.lineStyle(1, 0xDDDDDD, 1, true);
    g.beginFill(0xFFFFFF);
    g.drawRoundRectComplex(0, 0, 250, 210, 8, 8, 8, 8);
    g.endFill();
    auto photo = make<Shape>();
    Matrix m;
    // Squeezes the 240 x 180 picture into 230 x 120, factors of about 0.958 and 0.667, and moves
    // it to 10, 10, where the rounded rectangle below is drawn; changing one means changing the
    // other.
    m.createBox(230.0 / pic->width(), 120.0 / pic->height(), 0, 10, 10);
    photo->graphics().beginBitmapFill(pic, m, false, true);
    photo->graphics().drawRoundRect(10, 10, 230, 120, 12);
    t->addChild(photo);
    t->addChild(label(QString::fromUtf8("宫保鸡丁 %1").arg(index), 16, 0x333333, 10, 134));
    t->addChild(label(QStringLiteral("Kung Pao Chicken"), 12, 0x999999, 10, 156));
    t->addChild(label(QString::fromUtf8("￥38.00"), 16, 0xE53935, 10, 180));
    auto badge = make<Sprite>();
    badge->graphics().beginFill(0xE53935);
    badge->graphics().drawCircle(0, 0, 11);
    badge->setX(232);
    badge->setY(18);
    badge->addChild(label(QStringLiteral("%1").arg(index + 1), 12, 0xFFFFFF, -5, -9));
    t->addChild(badge);
    for (int b = 0; b < 2; ++b) {
        auto button = make<Sprite>();
        button->graphics().lineStyle(1, 0xE53935);
        button->graphics().beginFill(b ? 0xE53935 : 0xFFFFFF);
        button->graphics().drawCircle(12, 12, 12);
        button->setX(170 + b * 40);
        button->setY(176);
        button->setMouseChildren(false);
        button->addChild(label(b ? "+" : "-", 16, b ? 0xFFFFFF : 0xE53935, 6, 2));
        t->addChild(button);
    }
    // Small marks (recommended, spicy, new ...) along the picture's edge.
    for (int k = 0; k < 12; ++k) {
        auto mark = make<Shape>();
        mark->graphics().beginFill(k % 2 ? 0xFFB300 : 0x43A047, 0.9);
        mark->graphics().drawRoundRect(0, 0, 14, 14, 4);
        // The twelfth mark ends at 14 + 11 * 17 + 14 = 215, inside the picture's right edge at
        // 240.
        mark->setX(14 + k * 17);
        mark->setY(112);
        t->addChild(mark);
    }
    auto soldOut = make<Shape>();
    soldOut->graphics().beginFill(0x000000, 0.4);
    soldOut->graphics().drawRoundRect(0, 0, 250, 210, 16);
    // Built for every tile, so that all have the same number of objects, but shown on the centre
    // one alone.
    soldOut->setVisible(index == 4);
    t->addChild(soldOut);
    return t;
}

struct MenuPage {
    HeadlessStage h{1024, 768, false};
    MenuPage()
    {
        // A new page starts the count again; the library may run a benchmark function several
        // times, and the totals would add up. The page comes to 277: 9 in the title bar, 41 in the
        // categories, the grid with 9 tiles of 24, and 10 dots.
        g_objects = 0;
        auto pic = picture();
        auto title = make<Sprite>();
        title->graphics().beginGradientFill("linear", {0xB71C1C, 0xE53935}, {1, 1}, {0, 255});
        title->graphics().drawRect(0, 0, 1024, 60);
        for (int i = 0; i < 8; ++i)
            title->addChild(label(QString::fromUtf8("菜单 %1").arg(i), 16, 0xFFFFFF, 20 + i * 120, 18));
        h.stage().addChild(title);
        auto categories = make<Sprite>();
        categories->setY(60);
        // The 20 rows are 1000 high and the window 708, so rows 15 to 19 lie outside it and row 14
        // shows 8 pixels.
        categories->setScrollRect(QRectF(0, 0, 200, 708));
        for (int i = 0; i < 20; ++i) {
            auto row = make<Sprite>();
            row->graphics().beginFill(i == 0 ? 0xFFEBEE : 0xFFFFFF);
            row->graphics().drawRect(0, 0, 200, 50);
            row->setY(i * 50);
            row->setMouseChildren(false);
            row->addChild(label(QString::fromUtf8("热菜 Hot dish %1").arg(i), 15, 0x333333, 16, 14));
            categories->addChild(row);
        }
        h.stage().addChild(categories);
        auto grid = make<Sprite>();
        grid->setX(210);
        grid->setY(70);
        for (int i = 0; i < 9; ++i) {
            auto t = tile(i, pic);
            // Column from the remainder, row from the quotient: tile 5 is in column 2 of row 1, at
            // 530, 222.
            t->setX((i % 3) * 265);
            t->setY((i / 3) * 222);
            grid->addChild(t);
        }
        h.stage().addChild(grid);
        for (int i = 0; i < 10; ++i) {
            auto dot = make<Shape>();
            dot->graphics().beginFill(i == 0 ? 0xE53935 : 0xCCCCCC);
            dot->graphics().drawCircle(0, 0, 4);
            dot->setX(560 + i * 14);
            dot->setY(752);
            h.stage().addChild(dot);
        }
    }
};

void BM_DrawMenuFrame(benchmark::State& state)
{
    MenuPage page;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The page has translucent parts; without a fresh background each frame would blend onto
        // the last one.
        image.fill(Qt::white);
        QPainter p(&image);
        page.h.paint(p);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["objects"] = g_objects;
}
BENCHMARK(BM_DrawMenuFrame)->Unit(benchmark::kMillisecond);

void BM_RunFrameWithRender(benchmark::State& state)
{
    MenuPage page;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    int renders = 0;
    // Each frame invalidates the stage, which is what asks for the render event counted below.
    page.h.stage().addEventListener("enterFrame", [&](platform::events::Event&) { page.h.stage().invalidate(); });
    page.h.stage().addEventListener("render", [&](platform::events::Event&) { ++renders; });
    // Painting hangs on the frame itself, so the loop times listeners and drawing together.
    page.h.onPresent = [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        page.h.paint(p);
    };
    for (auto _ : state)
        page.h.runFrame();
    benchmark::DoNotOptimize(renders);
}
BENCHMARK(BM_RunFrameWithRender)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state)
{
    MenuPage page;
    // A fixed seed gives the same points on each run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> xs(0, 1024), ys(0, 768);
    std::vector<QPointF> points(1024);
    for (auto& p : points)
        p = {xs(rng), ys(rng)};
    size_t i = 0;
    for (auto _ : state) {
        // 1024 is a power of two, so the mask wraps the counter: 1024 gives point 0 again.
        benchmark::DoNotOptimize(page.h.stage().pointerTargetAt(points[i++ & 1023]));
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_TapDispatch(benchmark::State& state)
{
    MenuPage page;
    int clicks = 0;
    page.h.stage().addEventListener(platform::events::MouseEvent::CLICK, [&](platform::events::Event&) { ++clicks; }, true);
    // Adds up the grid, the tile and the centre of the button's circle: 210 + 265 + 222 = 697 and
    // 70 + 222 + 188 = 480, where 222 is 210 + 12 and 188 is 176 + 12. It has to follow when the
    // layout moves.
    for (auto _ : state)
        page.h.click(210 + 265 + 222, 70 + 222 + 188);  // the "+" of the centre tile
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_TapDispatch)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object, which picks its platform plugin when it is made;
    // it lets the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
