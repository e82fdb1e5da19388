// The code-table payload path: a zlib-compressed ArrayCollection of 10,000 typed dish records
// of 40 text fields each, inflated and decoded into registered records, and the way back.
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

constexpr int FieldCount = 40;
constexpr int RecordCount = 10000;

const QStringList& fieldNames()
{
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("id"), QStringLiteral("hotelGroupId"), QStringLiteral("hotelId"), QStringLiteral("code"),
                         QStringLiteral("descript"), QStringLiteral("descriptEn"), QStringLiteral("sortCode"), QStringLiteral("unit"),
                         QStringLiteral("price"), QStringLiteral("price1"), QStringLiteral("price2"), QStringLiteral("flag"),
                         QStringLiteral("uidCode"), QStringLiteral("picture"), QStringLiteral("helpCode"), QStringLiteral("remark")};
        for (int i = int(n.size()); i < FieldCount; ++i)
            n << QStringLiteral("field%1").arg(i);
        return n;
    }();
    return names;
}

// A dish record as the domain model would describe it: text fields by index.
class BenchDish final : public core::TypedObject {
public:
    std::array<Value, FieldCount> fields;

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
        for (int f = 0; f < FieldCount; ++f) {
            QString v;
            switch (f) {
            case 0: v = QStringLiteral("%1").arg(quint64(r) * 2654435761u, 32, 16, QLatin1Char('0')).toUpper(); break;
            case 1: v = QStringLiteral("1"); break;
            case 2: v = QStringLiteral("%1").arg(r % 3 + 1); break;
            case 3: v = QStringLiteral("P%1").arg(r, 6, 10, QLatin1Char('0')); break;
            case 4: v = QStringLiteral("招牌菜品第%1号").arg(r); break;
            case 5: v = QStringLiteral("Signature dish no. %1").arg(r); break;
            case 8: case 9: case 10: v = QStringLiteral("%1.%2").arg(10 + (r * (f + 3)) % 300).arg((r * f) % 100, 2, 10, QLatin1Char('0')); break;
            case 11: v = QStringLiteral("00%1000000000000").arg(r % 2); break;
            default:
                // Most remaining fields carry short, partly repeating codes and texts.
                v = (f % 4 == 0) ? QStringLiteral("%1").arg(r % 50) : QStringLiteral("t%1 dish %2").arg(f).arg(r);
                break;
            }
            d->fields[size_t(f)] = v;
        }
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
    state.counters["records/s"] = benchmark::Counter(double(RecordCount), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DropDecodedRecords(benchmark::State& state)
{
    const Payload& p = payload();
    for (auto _ : state) {
        state.PauseTiming();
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
    state.SetBytesProcessed(state.iterations() * p.amf.size());
}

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
