// libFuzzer target for the AMF decoders: the first byte picks AMF3 value, AMF0 value, a
// whole packet or a zlib-compressed AMF3 value (a code-table payload); whatever decodes must
// encode again and decode to an equal value.
#include "platform/amf/Amf0Decoder.h"
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/Zlib.h"
#include "platform/core/TypedObject.h"

#include <cstdio>
#include <cstdlib>

using namespace platform;

namespace {

// A registered record, so typed decoding is exercised ("T" is a cheap alias to hit).
class Rec final : public core::TypedObject {
public:
    core::Value a, b;
    QString className() const override { return QStringLiteral("T"); }
    QStringList propertyNames() const override { return {QStringLiteral("a"), QStringLiteral("b")}; }
    core::Value getProperty(const QString& n) const override { return n == QLatin1String("a") ? a : n == QLatin1String("b") ? b : core::Value(); }
    // Returns false for a name other than a and b and leaves the record as it was.
    bool setProperty(const QString& n, const core::Value& v) override
    {
        if (n == QLatin1String("a")) { a = v; return true; }
        if (n == QLatin1String("b")) { b = v; return true; }
        return false;
    }
};

// abort() is what libFuzzer records as a crash, saving the input with it; returning from here
// would let the failure pass unnoticed.
[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// Encodes as AMF3 whichever decoder the value came from, so a value read as AMF0 is also checked
// for crossing into AMF3.
void roundTrip(const core::Value& v)
{
    auto bytes = amf::Amf3Encoder::encode(v);
    if (!bytes.ok())
        die("a decoded value does not encode");
    auto back = amf::Amf3Decoder::decode(*bytes);
    if (!back.ok())
        die("an encoded value does not decode");
    if (!(*back == v)) {
        std::fprintf(stderr, "before: %s\nafter:  %s\n", qPrintable(core::debugString(v, 8)), qPrintable(core::debugString(*back, 8)));
        die("round trip changed the value");
    }
}

} // namespace

// libFuzzer calls this once before the first input, so the alias is known to every decode.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    core::TypeRegistry::instance().registerClass(QStringLiteral("T"), [] { return std::make_shared<Rec>(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // Leaves out the selector byte. size is at least 1 here, so size - 1 can't wrap round.
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // The remainder lets any byte value pick a case: 0x07 gives 3, the compressed one, and 0x06
    // gives 2, which lands in default, the packet.
    switch (data[0] % 4) {
    case 0:
        if (auto r = amf::Amf3Decoder::decode(input))
            roundTrip(*r);
        break;
    case 1:
        if (auto r = amf::Amf0Decoder::decode(input))
            roundTrip(*r);
        break;
    case 3:
        // Input that fails to inflate or to decode is simply dropped; only a decoded value has a
        // round trip to keep.
        if (auto raw = amf::Zlib::inflate(input, qsizetype(1) << 20)) {
            if (auto r = amf::Amf3Decoder::decode(*raw))
                roundTrip(*r);
        }
        break;
    default:
        // A packet is checked for encoding and decoding again, but the two packets aren't
        // compared.
        if (auto r = amf::AmfPacket::decode(input)) {
            auto again = r->encode();
            if (!again.ok() || !amf::AmfPacket::decode(*again).ok())
                die("a decoded packet does not survive encoding");
        }
        break;
    }
    return 0;
}
