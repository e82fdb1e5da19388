// The code-table synchronisation of a large menu into an empty cache (10,000 dishes and 2,000
// cooking methods, timer pauses excluded: the clock is a fake one moved by hand), and the
// menu queries the ordering screens run on that cache: a category page, the recommended list
// and a price-variant list.
#include "localdb/SyncTestSupport.h"

#include "localdb/EntityManager.h"
#include "localdb/LocalSQLConnection.h"
#include "localdb/PosIpUtil.h"
#include "localdb/SessionScope.h"
#include "localdb/SyncDBUtil.h"

#include "entity/PosConddtl.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvalen::localdb;
using namespace orvalen::entity;
using platform::core::Value;

namespace {

constexpr int kDishes = 10000;
constexpr int kMethods = 2000;
constexpr int kCategories = 100;
const QString E = QStringLiteral("com.orvalen.entity.");

QString cat(int i) { return QStringLiteral("S%1").arg(i % kCategories, 3, 10, QLatin1Char('0')); }

std::shared_ptr<localdbtest::FakeCodeCacheSource> makeSource()
{
    auto src = std::make_shared<localdbtest::FakeCodeCacheSource>();
    std::vector<std::shared_ptr<Record>> dishes, methods, categories;
    for (int i = 0; i < kDishes; ++i) {
        auto d = PosPluAll::create();
        const QString n = QString::number(i);
        d->setId("d" + n);
        d->setHotelGroupId(QStringLiteral("1"));
        d->setHotelId(QStringLiteral("1"));
        d->setCode("P" + n);
        d->setSortCode(cat(i));
        d->setDescript("宫保鸡丁" + n);
        d->setDescriptEn("Kung Pao Chicken " + n);
        d->setPrice(QStringLiteral("38.00"));
        d->setUnit(QStringLiteral("份"));
        d->setFlag(i % 10 == 0 ? QStringLiteral("00000100000000000") : QStringLiteral("00000000000000000"));
        // Every 20th dish heads a group of itself and the two dishes after it.
        const int head = i - i % 20;
        d->setUidCode(i % 20 < 3 ? "P" + QString::number(head) : QString());
        d->setListOrder(QString::number(i / kCategories));
        d->setIsHalt(QStringLiteral("F"));
        d->setModifyDatetime(QDateTime::fromMSecsSinceEpoch(1767170987123LL + i, Qt::UTC));
        dishes.push_back(d);
    }
    for (int i = 0; i < kMethods; ++i) {
        auto m = PosConddtl::create();
        const QString n = QString::number(i);
        m->setId("m" + n);
        m->setHotelGroupId(QStringLiteral("1"));
        m->setHotelId(QStringLiteral("1"));
        m->setCode("M" + n);
        m->setDescript("少辣" + n);
        m->setCondstCode("G" + QString::number(i % 50));
        m->setPrice(i % 7 == 0 ? QStringLiteral("2.00") : QStringLiteral("0"));
        m->setListOrder(n);
        m->setIsHalt(QStringLiteral("F"));
        methods.push_back(m);
    }
    for (int i = 0; i < kCategories; ++i) {
        auto c = PosSortAll::create();
        c->setId("s" + QString::number(i));
        c->setHotelGroupId(QStringLiteral("1"));
        c->setHotelId(QStringLiteral("1"));
        c->setCode(cat(i));
        c->setPluCode(QStringLiteral("N1"));
        c->setCodeType(QStringLiteral(""));
        c->setListOrder(QString::number(i));
        c->setIsHalt(QStringLiteral("F"));
        categories.push_back(c);
    }
    auto version = [](const QString& id, const QString& entity) {
        auto v = CodeCache::create();
        v->setId(id);
        v->setHotelGroupId(QStringLiteral("1"));
        v->setHotelId(QStringLiteral("1"));
        v->setEntityName(entity);
        v->setModifyDatetime(QDateTime::fromMSecsSinceEpoch(1767170987123LL, Qt::UTC));
        return std::static_pointer_cast<Record>(v);
    };
    src->versions = {version("v1", E + "PosPluAll"), version("v2", E + "PosConddtl"), version("v3", E + "PosSortAll")};
    src->payloads[E + "PosPluAll"] = Value(localdbtest::payloadOf(dishes));
    src->payloads[E + "PosConddtl"] = Value(localdbtest::payloadOf(methods));
    src->payloads[E + "PosSortAll"] = Value(localdbtest::payloadOf(categories));
    return src;
}

void freshCache(QTemporaryDir& dir)
{
    platform::core::AppPaths::setStorageDirectory(dir.path());
    EntityManager::getInstance().closeConnection();
    LocalSQLConnection::closeAll();
}

// Runs one synchronisation to its end, moving the fake clock over the timer pauses.
bool syncOnce(platform::core::FakeClock& clock, const std::shared_ptr<localdbtest::FakeCodeCacheSource>& src)
{
    auto s = SyncDBUtil::create(src);
    bool done = false, ok = false;
    s->addEventListener(SyncDBUtil::SYNC_SUCCESS, [&](platform::events::Event&) { done = ok = true; });
    s->addEventListener(SyncDBUtil::SYNC_ERROR, [&](platform::events::Event&) { done = true; });
    s->run();
    for (int i = 0; i < 100 && !done; ++i)
        clock.advance(100);
    return ok;
}

void BM_SyncIntoEmptyCache(benchmark::State& state)
{
    static const auto src = makeSource();
    platform::core::FakeClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        freshCache(dir);
        state.ResumeTiming();
        if (!syncOnce(clock, src))
            state.SkipWithError("the synchronisation failed");
        state.PauseTiming();
        EntityManager::getInstance().closeConnection();
        LocalSQLConnection::closeAll();
        state.ResumeTiming();
    }
    state.counters["rows"] = kDishes + kMethods + kCategories;
}
BENCHMARK(BM_SyncIntoEmptyCache)->Unit(benchmark::kMillisecond)->Iterations(3);

struct LoadedCache {
    QTemporaryDir dir;
    LoadedCache()
    {
        platform::core::FakeClock clock;
        freshCache(dir);
        syncOnce(clock, makeSource());
    }
};

LoadedCache& cache()
{
    static LoadedCache c;
    return c;
}

void BM_CategoryPage(benchmark::State& state)
{
    cache();
    int n = 0;
    for (auto _ : state) {
        auto page = PosIpUtil::getPosPluAllByCodePad(QStringLiteral("S040"));
        n = page ? page->length() : 0;
        benchmark::DoNotOptimize(page);
    }
    state.counters["dishes"] = n;
}
BENCHMARK(BM_CategoryPage)->Unit(benchmark::kMillisecond);

void BM_RecommendedList(benchmark::State& state)
{
    cache();
    QStringList all;
    for (int i = 0; i < kCategories; ++i)
        all << cat(i);
    int n = 0;
    for (auto _ : state) {
        auto list = PosIpUtil::getPosPluAllRecommendBySort(true, all);
        n = list ? list->length() : 0;
        benchmark::DoNotOptimize(list);
    }
    state.counters["dishes"] = n;
}
BENCHMARK(BM_RecommendedList)->Unit(benchmark::kMillisecond);

void BM_VariantList(benchmark::State& state)
{
    cache();
    int n = 0;
    for (auto _ : state) {
        auto list = PosIpUtil::getPosPluAllManyPriceInfoByAccnt(QStringLiteral("P4200"));
        n = list ? list->length() : 0;
        benchmark::DoNotOptimize(list);
    }
    state.counters["dishes"] = n;
}
BENCHMARK(BM_VariantList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SessionScope::install({[] { return platform::core::MaybeText(QStringLiteral("1")); },
                           [] { return platform::core::MaybeText(QStringLiteral("1")); }, nullptr, nullptr, nullptr, nullptr});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EntityManager::getInstance().closeConnection();
    LocalSQLConnection::closeAll();
    return 0;
}
