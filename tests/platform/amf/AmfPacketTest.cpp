// The AMF0 layer and the packet envelope: AMF0 values with their own reference table, the
// switch into AMF3, a remoting request and reply as a peer writes them, and broken packets.
#include "platform/amf/Amf0Decoder.h"
#include "platform/amf/Amf0Encoder.h"
#include "platform/amf/AmfPacket.h"
#include "platform/amf/Zlib.h"
#include "support/QtPrint.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace platform;
using core::Value;

namespace {
// Spaces are taken out before decoding, so rows can group bytes by field: "07 00 01" gives three
// bytes.
QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }
} // namespace

TEST(Amf0Codec, ValuesRoundTripInPlainAmf0)
{
    const amf::Amf0Encoder::Options plain{amf::Amf0Encoder::Mode::Amf0};
    auto shared = Value::object({{QStringLiteral("a"), Value(1.0)}});
    auto mixed = std::make_shared<core::Array>();
    mixed->dense = {Value(1.0)};
    mixed->assoc = {{QStringLiteral("k"), Value("v")}};
    // AMF0 has one number type, a double, hence 1.0 and 2.5 here. The 70000-character text exceeds
    // the 65535 that a 16-bit length can hold, so it needs the long string form. The array holds
    // shared twice to make the reader resolve a reference.
    const Value values[] = {
        Value(), Value::null(), Value(true), Value(2.5), Value(""), Value("文本"),
        Value(QString(70000, QLatin1Char('x'))),
        Value(QDateTime::fromMSecsSinceEpoch(1000, QTimeZone::utc())),
        Value(core::Xml{QStringLiteral("<x/>"), true}),
        Value::array({Value(1.0), Value("b"), shared, shared}),
        Value::object({{QStringLiteral("n"), Value(3.0)}}, QStringLiteral("com.test.Anything")),
        Value(QByteArray("bytes")),
    };
    for (const Value& v : values) {
        SCOPED_TRACE(core::debugString(v).toStdString());
        auto bytes = amf::Amf0Encoder::encode(v, plain);
        ASSERT_TRUE(bytes.ok());
        auto back = amf::Amf0Decoder::decode(*bytes);
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_EQ(*back, v);
    }
    // An ECMA array comes back as the associative part of an array.
    auto ecma = amf::Amf0Decoder::decode(*amf::Amf0Encoder::encode(Value(mixed), plain));
    ASSERT_TRUE(ecma.ok());
    // One dense and one named item go in, and 1 + 1 = 2 named ones come back. The split between
    // the parts is lost, so mixed cannot stand in the table above, which demands an equal value.
    EXPECT_EQ(ecma->asArray()->assoc.size(), 2u);

    // The second use of an object is an AMF0 reference (0x07 index).
    auto list = amf::Amf0Encoder::encode(Value::array({shared, shared}), plain);
    // Index 1, not 0: the outer array takes the first place in the table and shared the second.
    EXPECT_TRUE(list->endsWith(hex("07 00 01")));
}

TEST(Amf0Codec, MalformedInputGivesADecodeError)
{
    struct Row { const char* name; QByteArray bytes; };
    // Declared sizes must be held against the bytes present: the long string and the strict array
    // both claim 0x7fffffff = 2147483647 with one byte left. In the AMF3 row, 11 switches over, 06
    // marks a string and 07 is 3 x 2 + 1, an inline length of 3, yet one byte follows.
    const Row rows[] = {
        {"truncated number", hex("00 3f f0")},
        {"string longer than the data", hex("02 00 05 61")},
        {"long string longer than the data", hex("0c 7f ff ff ff 61")},
        {"object without end", hex("03 00 01 61 05")},
        {"empty name without end marker", hex("03 00 00 05")},
        {"reference past the table", hex("07 00 03")},
        {"strict array count larger than the data", hex("0a 7f ff ff ff 05")},
        {"movie clip", hex("04")},
        {"record set", hex("0e")},
        {"stray object end", hex("09")},
        {"broken AMF3 inside", hex("11 06 07 61")},
        {"unknown marker", hex("20")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(amf::Amf0Decoder::decode(r.bytes).ok());
    }
}

TEST(AmfPacket, RemotingRequestHasTheLayoutPeersExpect)
{
    amf::AmfPacket p;
    p.headers.push_back({QStringLiteral("h"), true, Value("v")});
    p.bodies.push_back({QStringLiteral("null"), QStringLiteral("/1"), Value::array({Value::object({{QStringLiteral("x"), Value(1)}})})});
    auto bytes = p.encode();
    ASSERT_TRUE(bytes.ok());
    // version 3, one header "h" must-understand, length 4, switched AMF3 string "v".
    EXPECT_TRUE(bytes->startsWith(hex("00 03 00 01 00 01 68 01 00 00 00 04 11 06 03 76")));
    // One body: "null", "/1", then a strict array of one switched AMF3 object.
    EXPECT_TRUE(bytes->contains(hex("00 01 00 04") + "null" + hex("00 02") + "/1"));
    // After the count, 11 switches to AMF3 and 0a opens an object. 0b stands for inline, dynamic
    // traits with no sealed members, 01 for the empty class name, 03 78 for the key "x", 04 01 for
    // the integer 1, and the last 01 is the empty key that closes the object.
    EXPECT_TRUE(bytes->contains(hex("0a 00 00 00 01 11 0a 0b 01 03 78 04 01 01")));

    auto back = amf::AmfPacket::decode(*bytes);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_EQ(back->version, 3);
    ASSERT_EQ(back->headers.size(), 1u);
    EXPECT_TRUE(back->headers[0].mustUnderstand);
    EXPECT_EQ(back->headers[0].value, Value("v"));
    ASSERT_EQ(back->bodies.size(), 1u);
    EXPECT_EQ(back->bodies[0].responseUri, QStringLiteral("/1"));
    EXPECT_EQ(back->bodies[0].value, p.bodies[0].value);
}

TEST(AmfPacket, EachBodyHasItsOwnReferenceTables)
{
    amf::AmfPacket p;
    p.bodies.push_back({QStringLiteral("/1/onResult"), QStringLiteral("null"), Value("same")});
    p.bodies.push_back({QStringLiteral("/2/onResult"), QStringLiteral("null"), Value("same")});
    auto bytes = p.encode();
    ASSERT_TRUE(bytes.ok());
    // Both bodies spell the string out; neither refers into the other.
    EXPECT_EQ(bytes->count("same"), 2);
    auto back = amf::AmfPacket::decode(*bytes);
    ASSERT_TRUE(back.ok());
    // The second body is the one that would suffer from a table kept across bodies, as the first
    // has nothing earlier to refer to.
    EXPECT_EQ(back->bodies[1].value, Value("same"));
}

TEST(AmfPacket, BrokenPacketsGiveADecodeError)
{
    amf::AmfPacket p;
    p.bodies.push_back({QStringLiteral("/1/onResult"), QStringLiteral("null"), Value::array({Value("x")})});
    const QByteArray good = *p.encode();
    struct Row { const char* name; QByteArray bytes; };
    // Both oversized counts are 0xffff = 65535. The last two rows are cut from or added to a
    // packet that decodes, as the final check confirms, so the missing three bytes or the one
    // extra byte must be what fails them.
    const Row rows[] = {
        {"empty", QByteArray()},
        {"version only", hex("00 03")},
        {"unknown version", hex("00 07 00 00 00 00")},
        {"header count larger than the data", hex("00 03 ff ff 00 00")},
        {"body count larger than the data", hex("00 03 00 00 ff ff")},
        {"cut in the middle", good.left(good.size() - 3)},
        {"trailing garbage", good + "x"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(amf::AmfPacket::decode(r.bytes).ok());
    }
    EXPECT_TRUE(amf::AmfPacket::decode(good).ok());
}

TEST(Zlib, InflatesWhatItDeflatedAndRefusesBrokenOrOversizedStreams)
{
    const QByteArray data = QByteArray(100000, 'a') + "tail";
    const QByteArray z = amf::Zlib::deflate(data);
    auto back = amf::Zlib::inflate(z);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_EQ(*back, data);
    EXPECT_FALSE(amf::Zlib::inflate(z.left(z.size() / 2)).ok());
    EXPECT_FALSE(amf::Zlib::inflate(QByteArray("not zlib at all")).ok());
    // The stream would inflate to 100004 bytes, over the limit of 1000, and the call fails instead
    // of handing back the first 1000.
    EXPECT_FALSE(amf::Zlib::inflate(z, 1000).ok());
    // Empty data is a valid result, told apart from a failure by ok().
    auto empty = amf::Zlib::inflate(amf::Zlib::deflate(QByteArray()));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->isEmpty());
}
