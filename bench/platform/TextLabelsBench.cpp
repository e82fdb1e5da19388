// 200 labels of mixed Chinese and Latin text in the sizes a menu page shows: laying them out
// and drawing them (new texts every frame), and drawing them with their layouts kept.
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace platform::display;

namespace {

// Times 200 text fields under one root sprite: with texts that change every round, with texts set
// once, with the same texts set again, and measured without drawing. Labels places the fields in
// its constructor, and setTexts() gives them one of eight pages of text. Comparing the drawing
// benchmarks shows what setting a text costs, be it new or unchanged.
const char* const kDishes[] = {"宫保鸡丁 Kung Pao Chicken", "麻婆豆腐 Mapo Tofu", "清蒸鲈鱼 Steamed Sea Bass",
                               "扬州炒饭 Yangzhou Fried Rice", "红烧肉 Braised Pork Belly", "酸辣汤 Hot and Sour Soup",
                               "北京烤鸭 Peking Duck", "小笼包 Soup Dumplings ×6"};

struct Labels {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<TextField>> fields;
    Labels()
    {
        for (int i = 0; i < 200; ++i) {
            auto t = std::make_shared<TextField>();
            TextFormat f;
            // i sets place and format: field 15 gets size 18, red, bold, at 750, 45. Four columns
            // of 50 rows end at 990, 759 and so fit the 1024 x 768 image; rows are 15 apart and 24
            // high, so neighbours overlap.
            f.size = 12 + (i % 4) * 2;
            f.color = i % 3 ? 0x333333 : 0xE53935;
            f.bold = i % 5 == 0;
            t->setDefaultTextFormat(f);
            t->setWidth(240);
            t->setHeight(24);
            t->setX((i % 4) * 250);
            t->setY((i / 4) * 15);
            root->addChild(t);
            fields.push_back(t);
        }
    }
    // The texts of eight pages, made beforehand so that only the fields' own work is timed.
    std::vector<std::vector<QString>> pages;
    // round must not be negative, as its remainder is used as an index. The first call builds all
    // pages, later ones pick one.
    void setTexts(int round)
    {
        if (pages.empty())
            for (int r = 0; r < 8; ++r) {
                std::vector<QString> texts;
                // Page r shifts the dishes by r while the price stays with the field: field 3
                // reads kDishes[3] at 13.00 on page 0 and kDishes[4] at 13.00 on page 1.
                for (size_t i = 0; i < fields.size(); ++i)
                    texts.push_back(QString::fromUtf8(kDishes[(i + size_t(r)) % 8]) + QStringLiteral(" ￥%1.00").arg(10 + int(i)));
                pages.push_back(std::move(texts));
            }
        const auto& texts = pages[size_t(round % 8)];
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(texts[i]);
    }
};

void BM_LayoutAndDraw200Labels(benchmark::State& state)
{
    Labels labels;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    for (auto _ : state) {
        labels.setTexts(++round);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        labels.root->render(p);
    }
}
BENCHMARK(BM_LayoutAndDraw200Labels)->Unit(benchmark::kMillisecond);

void BM_Draw200LaidOutLabels(benchmark::State& state)
{
    Labels labels;
    // Set once, outside the loop, so no text changes while the clock runs.
    labels.setTexts(0);
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        labels.root->render(p);
    }
}
BENCHMARK(BM_Draw200LaidOutLabels)->Unit(benchmark::kMillisecond);

// What the toolkit does at each commit: set the same texts again, then draw.
void BM_RecommitAndDraw200Labels(benchmark::State& state)
{
    Labels labels;
    labels.setTexts(0);
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        labels.setTexts(0);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        labels.root->render(p);
    }
}
BENCHMARK(BM_RecommitAndDraw200Labels)->Unit(benchmark::kMillisecond);

void BM_Measure200Labels(benchmark::State& state)
{
    Labels labels;
    int round = 0;
    double total = 0;
    for (auto _ : state) {
        labels.setTexts(++round);
        // Reading the sizes takes the place of drawing; the sum is used after the loop so that the
        // reads cannot be optimised away.
        for (auto& f : labels.fields)
            total += f->textWidth() + f->textHeight();
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_Measure200Labels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QGuiApplication, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
