// A code table as it arrives after login: a zlib-compressed ArrayCollection of 10,000 dish
// records with every text field filled, inflated and decoded into the domain model's own
// records (registered under their wire names), and the way back. Then the two reference
// payloads of CodeTablePayloads.h, decode time and MB/s each:
//   bench_model_CodeTablePayloadBench --benchmark_filter=Reference
// and `--write-payloads=DIR` writes their bytes for a decoder outside this program.
#include "CodeTablePayloads.h"

#include "entity/PosPluAll.h"
#include "entity/RecordCatalog.h"
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Zlib.h"
#include "platform/core/TypedObject.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>

using namespace platform;
using core::Value;
using orvalen::entity::PosPluAll;

namespace {

constexpr int RecordCount = 10000;

QString fieldText(int r, int f, const QString& name)
{
    if (name == QLatin1String("id"))
        return QStringLiteral("%1").arg(quint64(r) * 2654435761u, 32, 16, QLatin1Char('0')).toUpper();
    if (name == QLatin1String("hotelGroupId"))
        return QStringLiteral("1");
    if (name == QLatin1String("hotelId"))
        return QStringLiteral("%1").arg(r % 3 + 1);
    if (name == QLatin1String("code"))
        return QStringLiteral("P%1").arg(r, 6, 10, QLatin1Char('0'));
    if (name == QLatin1String("descript"))
        return QStringLiteral("招牌菜品第%1号").arg(r);
    if (name == QLatin1String("descriptEn"))
        return QStringLiteral("Signature dish no. %1").arg(r);
    if (name.startsWith(QLatin1String("price")) || name.endsWith(QLatin1String("Price")))
        return QStringLiteral("%1.%2").arg(10 + (r * (f + 3)) % 300).arg((r * f) % 100, 2, 10, QLatin1Char('0'));
    if (name == QLatin1String("flag"))
        return QStringLiteral("00%1000000000000").arg(r % 2);
    // Most remaining fields carry short, partly repeating codes and texts.
    return (f % 4 == 0) ? QStringLiteral("%1").arg(r % 50) : QStringLiteral("t%1 dish %2").arg(f).arg(r);
}

struct Payload {
    Value collection;
    QByteArray amf;
    QByteArray compressed;
    int fields = 0;
};

const Payload& payload()
{
    static const Payload p = [] {
        // The application's heap policy, as set at start-up.
        runtime::ApplicationRuntime::keepFreedHeap();
        orvalen::entity::RecordCatalog::registerWireClasses();
        Payload x;
        auto list = std::make_shared<core::Array>();
        list->kind = core::Array::Kind::Collection;
        for (int r = 0; r < RecordCount; ++r) {
            auto d = std::make_shared<PosPluAll>();
            const QStringList names = d->propertyNames();
            x.fields = int(names.size());
            for (int f = 0; f < names.size(); ++f)
                d->setProperty(names[f], Value(fieldText(r, f, names[f])));  // non-text fields refuse a text and stay as they are
            list->dense.emplace_back(std::move(d));
        }
        x.collection = Value(list);
        x.amf = *amf::Amf3Encoder::encode(x.collection);
        x.compressed = amf::Zlib::deflate(x.amf);
        return x;
    }();
    return p;
}

void BM_InflateAndDecodeRecords(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state) {
        auto raw = amf::Zlib::inflate(p.compressed);
        auto v = amf::Amf3Decoder::decode(*raw);
        if (!v || v->asArray()->dense.size() != RecordCount || !std::dynamic_pointer_cast<PosPluAll>(v->asArray()->dense[0].asTyped()))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(v);
        state.PauseTiming();
        v = {};
        state.ResumeTiming();
    }
    state.counters["fields"] = p.fields;
    state.counters["amf_bytes"] = double(p.amf.size());
    state.counters["zlib_bytes"] = double(p.compressed.size());
}

// The model's share of the decode: new records from the registered factory, filled by
// position with texts as the decoder hands them over (each a text of its own, given up).
void BM_FillRecordsByPosition(benchmark::State& state)
{
    const Payload& p = payload();
    const auto factory = core::TypeRegistry::instance().factory(QStringLiteral("com.orvalen.entity.PosPluAll"));
    const QStringList names = PosPluAll::create()->propertyNames();
    std::vector<std::vector<Value>> rows(RecordCount);
    for (int r = 0; r < RecordCount; ++r) {
        const auto& src = std::static_pointer_cast<PosPluAll>(p.collection.asArray()->dense[size_t(r)].asTyped());
        for (const QString& n : names)
            rows[size_t(r)].push_back(src->getProperty(n));
    }
    std::vector<std::shared_ptr<core::TypedObject>> out;
    out.reserve(RecordCount);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::vector<Value>> given = rows;
        for (auto& row : given)
            for (Value& v : row)
                if (v.isString())
                    v = Value(QString(*v.asString()).append(QChar(u'x')).chopped(1));  // a text of its own
        state.ResumeTiming();
        for (auto& row : given) {
            auto rec = factory();
            for (size_t i = 0; i < row.size(); ++i)
                rec->setPropertyAt(int(i), std::move(row[i]));
            out.push_back(std::move(rec));
        }
        state.PauseTiming();
        out.clear();
        given.clear();
        state.ResumeTiming();
    }
}

void BM_CreateRecords(benchmark::State& state)
{
    const auto factory = (payload(), core::TypeRegistry::instance().factory(QStringLiteral("com.orvalen.entity.PosPluAll")));
    std::vector<std::shared_ptr<core::TypedObject>> out;
    out.reserve(RecordCount);
    for (auto _ : state) {
        for (int r = 0; r < RecordCount; ++r)
            out.push_back(factory());
        state.PauseTiming();
        out.clear();
        state.ResumeTiming();
    }
}

void BM_EncodeRecords(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state)
        benchmark::DoNotOptimize(amf::Amf3Encoder::encode(p.collection));
}

// 4.7 MB of generic objects: what the decoder itself costs per byte, with no record class
// behind the objects.
void BM_ReferenceDecodeUnregisteredObjects(benchmark::State& state)
{
    runtime::ApplicationRuntime::keepFreedHeap();
    const QByteArray& amf = benchpayloads::payloads().unregisteredAmf;
    for (auto _ : state) {
        auto v = amf::Amf3Decoder::decode(amf);
        if (!v || v->asArray()->dense.size() != benchpayloads::RecordCount || !v->asArray()->dense[0].isObject())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(v);
        // Dropping the objects is the caller's cost.
        state.PauseTiming();
        v = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * amf.size());
    state.counters["amf_bytes"] = double(amf.size());
}

// The menu as it travels: inflated and decoded into PosPluAll records. MB/s counts the
// inflated bytes.
void BM_ReferenceInflateAndDecodeMenu(benchmark::State& state)
{
    runtime::ApplicationRuntime::keepFreedHeap();
    const benchpayloads::Payloads& p = benchpayloads::payloads();
    for (auto _ : state) {
        auto raw = amf::Zlib::inflate(p.menuZlib);
        auto v = amf::Amf3Decoder::decode(*raw);
        if (!v || v->asArray()->dense.size() != benchpayloads::RecordCount
            || !std::dynamic_pointer_cast<PosPluAll>(v->asArray()->dense[0].asTyped()))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(v);
        state.PauseTiming();
        v = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * p.menuAmf.size());
    state.counters["amf_bytes"] = double(p.menuAmf.size());
    state.counters["zlib_bytes"] = double(p.menuZlib.size());
}

// The inflating share of the menu's time.
void BM_ReferenceInflateMenuOnly(benchmark::State& state)
{
    runtime::ApplicationRuntime::keepFreedHeap();
    const benchpayloads::Payloads& p = benchpayloads::payloads();
    for (auto _ : state)
        benchmark::DoNotOptimize(amf::Zlib::inflate(p.menuZlib));
    state.SetBytesProcessed(state.iterations() * p.menuAmf.size());
}

// The decoding share of the menu's time.
void BM_ReferenceDecodeMenuOnly(benchmark::State& state)
{
    runtime::ApplicationRuntime::keepFreedHeap();
    const benchpayloads::Payloads& p = benchpayloads::payloads();
    for (auto _ : state) {
        auto v = amf::Amf3Decoder::decode(p.menuAmf);
        benchmark::DoNotOptimize(v);
        state.PauseTiming();
        v = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * p.menuAmf.size());
}

} // namespace

// The machine is shared: with --benchmark_repetitions the fastest run is reported beside the
// median, as the figure least disturbed by other work.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
BENCHMARK(BM_ReferenceDecodeUnregisteredObjects)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReferenceInflateAndDecodeMenu)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReferenceInflateMenuOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_ReferenceDecodeMenuOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_InflateAndDecodeRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillRecordsByPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRecords)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    const QByteArray writeFlag("--write-payloads=");
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith(writeFlag)) {
            const QString dir = QString::fromLocal8Bit(arg.mid(writeFlag.size()));
            if (!benchpayloads::writePayloads(dir)) {
                std::fprintf(stderr, "cannot write the payloads into %s\n", qPrintable(dir));
                return 1;
            }
            std::printf("wrote the payloads into %s\n", qPrintable(dir));
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
