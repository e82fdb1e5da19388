// Making the built-in pictures at start-up: every icon, face, background and tile drawn once,
// as the application class does before its first screen. Counter: the pictures' memory in KiB.
#include "theme/AssetsBitmapData.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using orvalen::theme::AssetsBitmapData;

// Each iteration times one full initBitmapData() run; the size of the pictures is worked out once
// afterwards, outside the timed loop, so it adds nothing to the result.
void BM_InitBitmapData(benchmark::State& state)
{
    for (auto _ : state) {
        AssetsBitmapData::initBitmapData();
        // Handing one picture's pointer to DoNotOptimize keeps the result observable, so the
        // compiler can't treat the drawing as dead work.
        benchmark::DoNotOptimize(AssetsBitmapData::tableBg.get());
    }
    qint64 bytes = 0;
    // The list holds addresses of the class's static pointers, hence the double dereference below.
    // A picture counts at four bytes a pixel, so one of 100 by 50 adds 20000 bytes, and a new
    // picture counts only once it is listed here.
    for (const auto* b : {&AssetsBitmapData::alertOk, &AssetsBitmapData::alertError, &AssetsBitmapData::alertWarn,
                          &AssetsBitmapData::leftArrowIcon, &AssetsBitmapData::panelBg, &AssetsBitmapData::panelBgSmall,
                          &AssetsBitmapData::searchIcon, &AssetsBitmapData::buttonNormalBg,
                          &AssetsBitmapData::buttonSelectedBg, &AssetsBitmapData::buttonBg2,
                          &AssetsBitmapData::pageSelectedIcon, &AssetsBitmapData::pageNormaldIcon,
                          &AssetsBitmapData::decrementIcon, &AssetsBitmapData::incrementIcon,
                          &AssetsBitmapData::decrementIcon1, &AssetsBitmapData::incrementIcon1,
                          &AssetsBitmapData::loginhotelicon, &AssetsBitmapData::loginusericon,
                          &AssetsBitmapData::loginpasswordicon, &AssetsBitmapData::loginviewDownIcon,
                          &AssetsBitmapData::loginviewSettingIcon, &AssetsBitmapData::stationCodeIcon,
                          &AssetsBitmapData::stationNameIcon, &AssetsBitmapData::stationDesIcon,
                          &AssetsBitmapData::stationPhoneIcon, &AssetsBitmapData::noIcon, &AssetsBitmapData::jobIcon,
                          &AssetsBitmapData::hotelIcon, &AssetsBitmapData::timeIcon, &AssetsBitmapData::hotIcon,
                          &AssetsBitmapData::topIcon, &AssetsBitmapData::foodNoneIcon,
                          &AssetsBitmapData::shoppingCart2Icon, &AssetsBitmapData::shoppingCartIconIcon,
                          &AssetsBitmapData::weiZhiIcon, &AssetsBitmapData::tableBg1, &AssetsBitmapData::tableBg,
                          &AssetsBitmapData::reserveIcon, &AssetsBitmapData::occupyIcon})
        bytes += qint64((*b)->width()) * (*b)->height() * 4;
    // A plain counter rather than a rate, so it isn't divided by time or iterations: 2097152 bytes
    // show as 2048.
    state.counters["pictures_KiB"] = double(bytes) / 1024;
}
BENCHMARK(BM_InitBitmapData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which chooses its platform plugin while it is
    // built. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes the arguments it knows out of argv here, and the benchmark library then parses what
    // is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
