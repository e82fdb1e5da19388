// The code-table synchronisation of a large menu into an empty cache (10,000 dishes and 2,000
// cooking methods, timer pauses excluded: the clock is a fake one moved by hand), and the
// menu queries the ordering screens run on that cache: a category page, the recommended list
// and a price-variant list. Then every menu query of PosIpUtil on a cache of a 5,000-dish
// menu (100 categories of two sections linked to one outlet, 1,000 cooking methods in 50
// groups): BM_MenuQuery/<query>.
#include "localdb/SyncTestSupport.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/EntityManager.h"
#include "localdb/LocalSQLConnection.h"
#include "localdb/PosIpUtil.h"
#include "localdb/SessionScope.h"
#include "localdb/SyncDBUtil.h"

#include "entity/CodeBase.h"
#include "entity/PosCondst.h"
#include "entity/PosConddtl.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

using namespace orvalen::localdb;
using namespace orvalen::entity;
using platform::core::Value;

namespace {

// Rows are generated from an index, so these counts also fix how the rows spread: dish i falls in
// category i % 100, which gives 100 dishes per category here and 50 per category in the 5,000-dish
// menu further down.
constexpr int kDishes = 10000;
constexpr int kMethods = 2000;
constexpr int kCategories = 100;
// Prefix of the full entity names. makeSource() uses it both for the version entries and for the
// payload keys, so the two spellings match.
const QString E = QStringLiteral("com.orvalen.entity.");

// Wraps at kCategories and pads to three digits, so dish 4240 and category 40 both give "S040".
// Dishes, categories and the query arguments all take their codes from here, which keeps the joins
// between them intact.
QString cat(int i) { return QStringLiteral("S%1").arg(i % kCategories, 3, 10, QLatin1Char('0')); }

std::shared_ptr<PosPluAll> dish(int i)
{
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
    // Sets position 5, counted from 0, on every tenth dish. Since 100 is a multiple of 10, the
    // marked dishes fill whole categories: all of S000, S010 and so on up to S090, and none of the
    // others.
    d->setFlag(i % 10 == 0 ? QStringLiteral("00000100000000000") : QStringLiteral("00000000000000000"));
    // Every 20th dish heads a group of itself and the two dishes after it.
    const int head = i - i % 20;
    // Dishes 4200, 4201 and 4202 all get "P4200", while 4203 gets a null string. Neighbouring
    // indexes lie in different categories, so one group spans three of them, here S000, S001 and
    // S002.
    d->setUidCode(i % 20 < 3 ? "P" + QString::number(head) : QString());
    // Integer division numbers the dishes within their category: 40, 140 and 240 are all in S040
    // and get "0", "1" and "2". The value is stored as text.
    d->setListOrder(QString::number(i / kCategories));
    d->setIsHalt(QStringLiteral("F"));
    // One millisecond apart per dish, so no two dishes share a modification time. Dish 0 has the
    // same instant as the version entries in makeSource().
    d->setModifyDatetime(QDateTime::fromMSecsSinceEpoch(1767170987123LL + i, Qt::UTC));
    return d;
}

std::shared_ptr<PosConddtl> method(int i)
{
    auto m = PosConddtl::create();
    const QString n = QString::number(i);
    m->setId("m" + n);
    m->setHotelGroupId(QStringLiteral("1"));
    m->setHotelId(QStringLiteral("1"));
    m->setCode("M" + n);
    m->setDescript("少辣" + n);
    // Method 57 goes to "G7". The 50 must agree with the number of group rows MenuCache writes;
    // the synchronised cache receives methods but no group rows.
    m->setCondstCode("G" + QString::number(i % 50));
    // 7 and 50 have no common factor, so the priced methods are spread over all the groups instead
    // of gathering in a few.
    m->setPrice(i % 7 == 0 ? QStringLiteral("2.00") : QStringLiteral("0"));
    m->setListOrder(n);
    m->setIsHalt(QStringLiteral("F"));
    return m;
}

std::shared_ptr<PosSortAll> category(int i)
{
    auto c = PosSortAll::create();
    c->setId("s" + QString::number(i));
    c->setHotelGroupId(QStringLiteral("1"));
    c->setHotelId(QStringLiteral("1"));
    c->setCode(cat(i));
    // MenuCache overwrites this section for the odd categories; in the synchronised cache every
    // category stays in "N1".
    c->setPluCode(QStringLiteral("N1"));
    c->setCodeType(QStringLiteral(""));
    c->setListOrder(QString::number(i));
    c->setIsHalt(QStringLiteral("F"));
    return c;
}

std::shared_ptr<localdbtest::FakeCodeCacheSource> makeSource()
{
    auto src = std::make_shared<localdbtest::FakeCodeCacheSource>();
    std::vector<std::shared_ptr<Record>> dishes, methods, categories;
    for (int i = 0; i < kDishes; ++i)
        dishes.push_back(dish(i));
    for (int i = 0; i < kMethods; ++i)
        methods.push_back(method(i));
    for (int i = 0; i < kCategories; ++i)
        categories.push_back(category(i));
    // Builds one version entry per table. The cast makes the lambda return the base record
    // pointer, the same type the row vectors above hold.
    auto version = [](const QString& id, const QString& entity) {
        auto v = CodeCache::create();
        v->setId(id);
        v->setHotelGroupId(QStringLiteral("1"));
        v->setHotelId(QStringLiteral("1"));
        v->setEntityName(entity);
        v->setModifyDatetime(QDateTime::fromMSecsSinceEpoch(1767170987123LL, Qt::UTC));
        return std::static_pointer_cast<Record>(v);
    };
    // Each entity named here has its rows in payloads under the same full name. A further table
    // needs an entry in both places.
    src->versions = {version("v1", E + "PosPluAll"), version("v2", E + "PosConddtl"), version("v3", E + "PosSortAll")};
    src->payloads[E + "PosPluAll"] = Value(localdbtest::payloadOf(dishes));
    src->payloads[E + "PosConddtl"] = Value(localdbtest::payloadOf(methods));
    src->payloads[E + "PosSortAll"] = Value(localdbtest::payloadOf(categories));
    return src;
}

// Points storage at the caller's directory first and then drops the open connections, so that
// later work starts on new ones instead of continuing with the previous cache. The caller owns the
// directory and must keep it for as long as the cache is used.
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
    // Both listeners are attached before run(), so an event raised during run() itself is not
    // missed. Success sets both flags; an error sets only done, which ends the loop below and
    // makes the result false.
    s->addEventListener(SyncDBUtil::SYNC_SUCCESS, [&](platform::events::Event&) { done = ok = true; });
    s->addEventListener(SyncDBUtil::SYNC_ERROR, [&](platform::events::Event&) { done = true; });
    s->run();
    // Gives up after 100 steps of 100, that is 10,000 clock units. If neither event has come by
    // then, ok is still false and the caller sees a failure instead of an endless loop.
    for (int i = 0; i < 100 && !done; ++i)
        clock.advance(100);
    return ok;
}

void BM_SyncIntoEmptyCache(benchmark::State& state)
{
    // Built once, before the timed loop, and shared by all iterations, so generating the 12,100
    // rows does not count as synchronisation time.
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
        // The connections must be closed before dir goes out of scope at the end of the iteration,
        // because its destructor deletes the directory holding the cache.
        EntityManager::getInstance().closeConnection();
        LocalSQLConnection::closeAll();
        state.ResumeTiming();
    }
    state.counters["rows"] = kDishes + kMethods + kCategories;
}
// A fixed count keeps the library from choosing the number of iterations by elapsed time.
BENCHMARK(BM_SyncIntoEmptyCache)->Unit(benchmark::kMillisecond)->Iterations(3);

// Owns the directory together with the cache in it; the fake clock is needed only while the
// constructor synchronises.
struct LoadedCache {
    QTemporaryDir dir;
    LoadedCache()
    {
        platform::core::FakeClock clock;
        freshCache(dir);
        syncOnce(clock, makeSource());
    }
};

// Loads on the first call only. Later calls do not point the storage back at this directory, so
// the benchmarks using it have to run before menuCache() is first called. Registration order sees
// to that: they are registered statically, the menu queries only in main().
LoadedCache& cache()
{
    static LoadedCache c;
    return c;
}

void BM_CategoryPage(benchmark::State& state)
{
    // Called ahead of the loop so that the one-time load stays out of the measured time. The
    // counter below keeps the length from the last iteration, with a null list counted as 0.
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
    // The list of all 100 category codes is prepared outside the loop, so only the query itself is
    // timed.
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
        // P4200 heads a group: dishes 4200 to 4202 carry its code as their uidCode.
        auto list = PosIpUtil::getPosPluAllManyPriceInfoByAccnt(QStringLiteral("P4200"));
        n = list ? list->length() : 0;
        benchmark::DoNotOptimize(list);
    }
    state.counters["dishes"] = n;
}
BENCHMARK(BM_VariantList)->Unit(benchmark::kMillisecond);

// ---- every menu query on a 5,000-dish menu ----------------------------------------------

constexpr int kMenuDishes = 5000;
// Twenty methods for each of the 50 groups. Dishes take their method codes modulo this number, so
// each code they name exists.
constexpr int kMenuMethods = 1000;

// Writes its rows straight through the EntityManager, without a synchronisation. begin() and
// commit() bracket all the writes, so the rows are not committed one by one.
struct MenuCache {
    QTemporaryDir dir;
    MenuCache()
    {
        freshCache(dir);
        auto& em = EntityManager::getInstance();
        BaseDaoImpl dao;
        dao.begin();
        for (int i = 0; i < kMenuDishes; ++i) {
            // Starts from the same dish as the synchronised menu and changes only the fields set
            // below. As 100 is a multiple of 25, the dishes marked at flag position 8 fill the
            // whole categories S003, S028, S053 and S078; S040 and the P4200 group, which the
            // queries ask for, have none.
            auto d = dish(i);
            // Every 25th dish is not offered on the pad; every fifth names two cooking methods.
            if (i % 25 == 3)
                d->setFlag(d->flag()->left(8) + QLatin1Char('1') + d->flag()->mid(9));
            // Dish 4240 names "M240,M247". The second code wraps as well: dish 995 names
            // "M995,M2".
            d->setCondgp1(i % 5 == 0 ? "M" + QString::number(i % kMenuMethods) + ",M" + QString::number((i + 7) % kMenuMethods)
                                     : QStringLiteral(""));
            em.saveOrUpdateByKey(*d);
        }
        for (int i = 0; i < kCategories; ++i) {
            auto c = category(i);
            c->setDescript("热菜" + QString::number(i));
            // Even categories belong to N1 and odd ones to N2, 50 each, so S040 is in N1.
            c->setPluCode(i % 2 ? QStringLiteral("N2") : QStringLiteral("N1"));
            c->setCondst(QStringLiteral("M1,M2"));
            em.saveOrUpdateByKey(*c);
        }
        for (int i = 0; i < kMenuMethods; ++i)
            em.saveOrUpdateByKey(*method(i));
        for (int i = 0; i < 50; ++i) {
            auto g = PosCondst::create();
            g->setId("g" + QString::number(i));
            g->setHotelGroupId(QStringLiteral("1"));
            g->setHotelId(QStringLiteral("1"));
            g->setCode("G" + QString::number(i));
            g->setDescript("口味" + QString::number(i));
            // Odd groups, G7 among them, are tied to S040, the category the queries ask for; even
            // groups name no category.
            g->setSortCode(i % 2 ? cat(40) : QStringLiteral(""));
            g->setListOrder(QString::number(i));
            g->setIsHalt(QStringLiteral("F"));
            em.saveOrUpdateByKey(*g);
        }
        // A section code joins three tables: the categories' pluCode, the code of the CodeBase row
        // and the noteCode of the row linking it to outlet R01. All three must use the same
        // spelling.
        for (const char* section : {"N1", "N2"}) {
            auto b = CodeBase::create();
            b->setId(QStringLiteral("cb") + QLatin1String(section));
            b->setHotelGroupId(QStringLiteral("1"));
            b->setHotelId(QStringLiteral("1"));
            b->setParentCode(QStringLiteral("pos_note"));
            b->setCode(QLatin1String(section));
            b->setDescript(QStringLiteral("午市菜单"));
            b->setIsHalt(QStringLiteral("F"));
            em.saveOrUpdateByKey(*b);
            auto l = PosPccodeNote::create();
            l->setId(QStringLiteral("pn") + QLatin1String(section));
            l->setHotelGroupId(QStringLiteral("1"));
            l->setHotelId(QStringLiteral("1"));
            l->setPccode(QStringLiteral("R01"));
            l->setNoteCode(QLatin1String(section));
            l->setIsHalt(QStringLiteral("F"));
            em.saveOrUpdateByKey(*l);
        }
        dao.commit();
    }
};

// The first call moves the storage to this menu and closes the connections of whatever cache was
// open before.
MenuCache& menuCache()
{
    static MenuCache c;
    return c;
}

// Codes repeat once n exceeds kCategories, because cat() wraps; 0 gives an empty list.
QStringList categoriesUpTo(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << cat(i);
    return out;
}

// Accepts the different list pointers the queries return and counts a null one as 0.
template <class ListPtr>
int lengthOf(const ListPtr& list) { return list ? int(list->length()) : 0; }

using Query = std::function<int()>;

// The first part of each pair becomes the benchmark's name, with a suffix after the slash where
// one query runs with different arguments. The arguments refer to rows MenuCache writes: dish
// P4240, for example, is in S040 and names two methods.
const std::vector<std::pair<const char*, Query>>& menuQueries()
{
    using M = PosIpUtil::MaybeText;
    // Must stay static: main() hands the address of each query to the library, which uses it
    // later, when the benchmarks run.
    static const std::vector<std::pair<const char*, Query>> q = {
        {"getPosNotesByPccode", [] { return lengthOf(PosIpUtil::getPosNotesByPccode(M("R01"))); }},
        {"getPosSortAllByPccodePad", [] { return lengthOf(PosIpUtil::getPosSortAllByPccodePad(M("R01"))); }},
        {"getPosSortAllByPccodeNotePad", [] { return lengthOf(PosIpUtil::getPosSortAllByPccodeNotePad(M("N1,"))); }},
        {"getPosSortAll", [] { return lengthOf(PosIpUtil::getPosSortAll()); }},
        {"getPosSortAllByPccode", [] { return lengthOf(PosIpUtil::getPosSortAllByPccode(M("R01"))); }},
        {"getPosSortAllByPccodeNote", [] { return lengthOf(PosIpUtil::getPosSortAllByPccodeNote(M("N1,N2,"))); }},
        {"getPosPluAllByCodeInitPad/category", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeInitPad(QStringList{cat(40)}, M("R01"))); }},
        {"getPosPluAllByCodeInitPad/outlet", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeInitPad(std::nullopt, M("R01"))); }},
        {"getPosPluAllByCodePad", [] { return lengthOf(PosIpUtil::getPosPluAllByCodePad(M(cat(40)))); }},
        {"getPosPluAllRecommendBySort/all", [] { return lengthOf(PosIpUtil::getPosPluAllRecommendBySort(true, categoriesUpTo(kCategories))); }},
        {"getPosPluAllRecommendBySort/none", [] { return lengthOf(PosIpUtil::getPosPluAllRecommendBySort(true, std::nullopt)); }},
        {"getPosPluAllManyPriceInfoByAccnt", [] { return lengthOf(PosIpUtil::getPosPluAllManyPriceInfoByAccnt(M("P4200"))); }},
        {"getPosPluAllByCode", [] { return lengthOf(PosIpUtil::getPosPluAllByCode(M(cat(40)))); }},
        {"getPosPluAllByCodeMobile", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeMobile(M(cat(40)))); }},
        {"getPosPluAllRecommend", [] { return lengthOf(PosIpUtil::getPosPluAllRecommend(true)); }},
        {"getPosPluAllByCodeInit/category", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeInit(QStringList{cat(40)})); }},
        {"getPosPluAllByCodeInitMobile/category", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeInitMobile(QStringList{cat(40)})); }},
        {"getPosPluAllForModelByCodeInit/category", [] { return lengthOf(PosIpUtil::getPosPluAllForModelByCodeInit(QStringList{cat(40)})); }},
        {"getPosPluDetailByPluCode", [] { return lengthOf(PosIpUtil::getPosPluDetailByPluCode(M("P4200"))); }},
        {"getPpluConddtls", [] { return lengthOf(PosIpUtil::getPpluConddtls(M("P4200"))); }},
        {"getPrivateConddtlByPluCode", [] { return PosIpUtil::getPrivateConddtlByPluCode(M("P4200")) ? 1 : 0; }},
        {"getCondstRealitonSortCodeDto", [] { return int(PosIpUtil::getCondstRealitonSortCodeDto(1, M("P4240"), M(cat(40))).size()); }},
        {"getCondstDto", [] { return int(PosIpUtil::getCondstDto().size()); }},
        {"getCondst1", [] { return lengthOf(PosIpUtil::getCondst1()); }},
        {"getCondst2", [] { return lengthOf(PosIpUtil::getCondst2(M("G7"))); }},
        {"getCondst3", [] { return lengthOf(PosIpUtil::getCondst3()); }},
        // Whole-menu lists: every dish of the outlet or the hotel at once.
        {"getPosPluAllByCodeRealitionPccode/outlet", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeRealitionPccode(M("R01"))); }},
        {"getPosPluAllByCodeInit/all", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeInit(std::nullopt)); }},
        {"getPosPluAllByCodeInitMobile/all", [] { return lengthOf(PosIpUtil::getPosPluAllByCodeInitMobile(std::nullopt)); }},
        {"getPosPluAllForModelByCodeInit/all", [] { return lengthOf(PosIpUtil::getPosPluAllForModelByCodeInit(std::nullopt)); }},
    };
    return q;
}

// The query is borrowed from menuQueries(). Its "rows" figure is a list length or container size,
// except for getPrivateConddtlByPluCode, where 1 means found and 0 means not found.
void BM_MenuQuery(benchmark::State& state, const Query* query)
{
    menuCache();
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = (*query)());
    state.counters["rows"] = n;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The client's heap policy: freed heap stays for reuse, so a menu dropped and listed again
    // is not faulted in afresh each time.
    platform::runtime::ApplicationRuntime::keepFreedHeap();
    // Must be in place before the first query. The two "1" values equal the hotel group and hotel
    // ids given to the generated rows.
    SessionScope::install({[] { return platform::core::MaybeText(QStringLiteral("1")); },
                           [] { return platform::core::MaybeText(QStringLiteral("1")); }, nullptr, nullptr, nullptr, nullptr});
    // Registering only stores pointers; the 5,000-dish menu is built when the first of these
    // benchmarks runs.
    for (const auto& [name, query] : menuQueries())
        benchmark::RegisterBenchmark((std::string("BM_MenuQuery/") + name).c_str(), BM_MenuQuery, &query)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static caches delete their directories after main() returns, so the connections are
    // closed before that.
    EntityManager::getInstance().closeConnection();
    LocalSQLConnection::closeAll();
    return 0;
}
