// The code-table payload path: a zlib-compressed ArrayCollection of 10,000 typed dish records
// of 40 text fields each, inflated and decoded into registered records, and the way back.
#include "UnregisteredObjectsPayload.h"

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Zlib.h"
#include "platform/core/TypedObject.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <QHash>
#include <benchmark/benchmark.h>
#include <array>

using namespace platform;
using core::Value;

namespace {

// Times the way between a tree of dish records and its compressed AMF3 bytes, in both directions
// and step by step. The first call of payload() registers the record class, builds the tree,
// encodes it and deflates the result; the benchmarks then share these three forms read-only and
// call payload() ahead of their loops. Decoding depends on that registration, since it is what
// brings the records back as BenchDish objects.
constexpr int FieldCount = benchpayloads::UnregisteredFieldCount;
constexpr int RecordCount = benchpayloads::RecordCount;

const QStringList& fieldNames() { return benchpayloads::unregisteredFieldNames(); }

// A dish record as the domain model would describe it: text fields by index.
class BenchDish final : public core::TypedObject {
public:
    // A field's place here is its place in fieldNames(), so the two must keep the same length and
    // order.
    std::array<Value, FieldCount> fields;

    // Must equal the alias that makeCollection() registers, or decoded records would not come back
    // as this class.
    QString className() const override { return QStringLiteral("com.orvalen.entity.PosPluAll"); }
    QStringList propertyNames() const override { return fieldNames(); }
    Value getProperty(const QString& name) const override
    {
        const int i = indexOf(name);
        return i < 0 ? Value() : fields[size_t(i)];
    }
    bool setProperty(const QString& name, const Value& v) override
    {
        const int i = indexOf(name);
        if (i < 0)
            return false;
        fields[size_t(i)] = v;
        return true;
    }

    // Lets a caller look a name up once and then fill many records through setPropertyAt() without
    // hashing again. An unknown name gives -1, which setPropertyAt() refuses.
    int propertyIndex(const QString& name) const override { return indexOf(name); }
    bool setPropertyAt(int index, Value value) override
    {
        if (index < 0 || index >= FieldCount)
            return false;
        fields[size_t(index)] = std::move(value);
        return true;
    }

private:
    static int indexOf(const QString& name)
    {
        // Built once, on the first lookup, and shared by all records: "price" maps to 8, "field16"
        // to 16.
        static const QHash<QString, int> index = [] {
            QHash<QString, int> h;
            for (int i = 0; i < FieldCount; ++i)
                h.insert(fieldNames()[i], i);
            return h;
        }();
        return index.value(name, -1);
    }
};

Value makeCollection()
{
    core::TypeRegistry::instance().registerClass(QStringLiteral("com.orvalen.entity.PosPluAll"), [] { return std::make_shared<BenchDish>(); });
    auto list = std::make_shared<core::Array>();
    list->kind = core::Array::Kind::Collection;
    list->dense.reserve(RecordCount);
    for (int r = 0; r < RecordCount; ++r) {
        auto d = std::make_shared<BenchDish>();
        // The text depends on r and f alone, so each run builds the same records: record 7 has
        // code P000007 and price 87.56 (10 + 7 * 11 % 300, then 7 * 8 % 100).
        for (int f = 0; f < FieldCount; ++f)
            d->fields[size_t(f)] = benchpayloads::unregisteredField(r, f);
        list->dense.emplace_back(std::move(d));
    }
    return Value(list);
}

struct Payload {
    Value collection;
    QByteArray amf;
    QByteArray compressed;
};

const Payload& payload()
{
    // A function-local static, so the work is done once, ahead of the timed loop of whichever
    // benchmark runs first.
    static const Payload p = [] {
        // The application runs with this heap policy (set at start-up); without it every
        // iteration faults the memory of the last one in again. TALVERO_BENCH_SYSTEM_HEAP=1
        // measures without it.
        if (qEnvironmentVariableIntValue("TALVERO_BENCH_SYSTEM_HEAP") != 1)
            runtime::ApplicationRuntime::keepFreedHeap();
        Payload x;
        x.collection = makeCollection();
        x.amf = *amf::Amf3Encoder::encode(x.collection);
        x.compressed = amf::Zlib::deflate(x.amf);
        return x;
    }();
    return p;
}

void BM_InflateAndDecode(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state) {
        auto raw = amf::Zlib::inflate(p.compressed);
        auto v = amf::Amf3Decoder::decode(*raw);
        // A record whose class is not registered still decodes, but as a generic object; isTyped()
        // on the first record catches that.
        if (!v || v->asArray()->dense.size() != RecordCount || !v->asArray()->dense[0].isTyped())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(v);
        // Dropping the records is the caller's cost, measured on its own below.
        state.PauseTiming();
        v = {};
        state.ResumeTiming();
    }
    state.counters["amf_bytes"] = double(p.amf.size());
    state.counters["zlib_bytes"] = double(p.compressed.size());
    // Records of one iteration times the iterations, divided by the time: 20 ms an iteration gives
    // 500,000 records/s.
    state.counters["records/s"] = benchmark::Counter(double(RecordCount), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DropDecodedRecords(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state) {
        state.PauseTiming();
        // Decoding is set-up here, so the clock stands still for it and runs for the release
        // alone.
        auto v = amf::Amf3Decoder::decode(p.amf);
        state.ResumeTiming();
        v = {};
    }
}

void BM_InflateOnly(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state)
        benchmark::DoNotOptimize(amf::Zlib::inflate(p.compressed));
    // Counts the inflated bytes, so the rate compares with those of decoding and encoding.
    state.SetBytesProcessed(state.iterations() * p.amf.size());
}

// The decoded temporary dies inside the loop, so unlike BM_InflateAndDecode this time includes
// releasing the records.
void BM_DecodeOnly(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state)
        benchmark::DoNotOptimize(amf::Amf3Decoder::decode(p.amf));
    state.SetBytesProcessed(state.iterations() * p.amf.size());
}

void BM_Encode(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state)
        benchmark::DoNotOptimize(amf::Amf3Encoder::encode(p.collection));
    state.SetBytesProcessed(state.iterations() * p.amf.size());
}

void BM_EncodeAndDeflate(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state)
        benchmark::DoNotOptimize(amf::Zlib::deflate(*amf::Amf3Encoder::encode(p.collection)));
}

} // namespace

BENCHMARK(BM_InflateAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropDecodedRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeAndDeflate)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
