// AMF3 codec: byte fixtures written from the format's own examples, round trips of every
// type, typed records through the registry, the externalizable classes, and a table of
// malformed inputs that must each give a decode error.
#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/AmfClassNames.h"
#include "platform/core/TypedObject.h"
#include "support/QtPrint.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace platform;
using core::Value;

namespace {

// Spaces are taken out first, so a fixture can be grouped by token. A 00 byte in a fixture is the
// text "00", so it does not end the C string early.
QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }
// The length is found by looking for the first NUL, so a text with a NUL inside must be built with
// the pointer and length constructor, as the "NUL inside" row below does.
QByteArray utf(const char* s) { return QByteArray(s); }

// A small record as the domain model would register it.
class Dish final : public core::TypedObject {
public:
    QString code;
    Value price;
    QString className() const override { return QStringLiteral("com.test.Dish"); }
    // The order of this list is the order of the sealed members on the wire. The fixture with code
    // before price is compared byte for byte, so swapping the names here breaks it.
    QStringList propertyNames() const override { return {QStringLiteral("code"), QStringLiteral("price")}; }
    Value getProperty(const QString& n) const override
    {
        if (n == QLatin1String("code")) return code;
        if (n == QLatin1String("price")) return price;
        // An unknown name reads as undefined, which the codec keeps apart from null.
        return Value();
    }
    bool setProperty(const QString& n, const Value& v) override
    {
        // The member is held as text whatever type the value has, while price keeps the Value as
        // it was given.
        if (n == QLatin1String("code")) { code = v.toString(); return true; }
        if (n == QLatin1String("price")) { price = v; return true; }
        return false;
    }
};

// Registers Dish for the life of a scope. The registry is one shared instance, so the destructor
// takes the class out again even when an ASSERT leaves the test early, and later tests do not see
// it.
struct RegisterDish {
    RegisterDish() { core::TypeRegistry::instance().registerClass(QStringLiteral("com.test.Dish"), [] { return std::make_shared<Dish>(); }); }
    ~RegisterDish() { core::TypeRegistry::instance().unregisterClass(QStringLiteral("com.test.Dish")); }
};

// Decodes and records a failure without stopping the test. A failed decode returns undefined, so
// callers check the type with an ASSERT before they follow a pointer such as asString() or
// asArray().
Value decodeOk(const QByteArray& bytes)
{
    auto r = amf::Amf3Decoder::decode(bytes);
    EXPECT_TRUE(r.ok()) << r.error.toStdString() << " at " << r.offset;
    return r.ok() ? *r : Value();
}

// Encodes and records a failure without stopping the test; the empty array returned then differs
// from each expected fixture, since even undefined takes one byte.
QByteArray encodeOk(const Value& v)
{
    auto r = amf::Amf3Encoder::encode(v);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.ok() ? *r : QByteArray();
}

// Gets the variable-length integer by encoding an integer value and dropping its 04 marker: 128
// encodes as 04 81 00, which leaves 81 00. The argument must stay below 2^28, because from there
// on the encoder writes a double and the rest would be eight bytes of that.
QByteArray u29(quint32 v) { return encodeOk(Value(qint64(v))).mid(1); }

// An array of one body with `members` members (a list, or an anonymous object) followed by
// `copies` collections (or proxies) whose bodies each refer back to it: four bytes a copy.
QByteArray sharedBodies(bool proxies, int members, int copies)
{
    // Lengths and counts are shifted left by one, with the low bit set to say that the content is
    // inline. With copies = 2 the array holds 3 items, so the header is 3 << 1 | 1 = 7. The 01
    // after it is the empty name that ends the associative part.
    QByteArray b = hex("09") + u29(quint32(1 + copies) << 1 | 1) + hex("01");  // object 0
    if (proxies) {
        b += hex("0a 0b 01");  // object 1, traits 0
        // Each member is an inline name and a null value, so "m0" becomes 05, the two letters and
        // 01.
        for (int i = 0; i < members; ++i) {
            const QByteArray name = "m" + QByteArray::number(i);
            b += u29(quint32(name.size()) << 1 | 1) + name + hex("01");
        }
        // The empty name ends the dynamic members; without it the decoder would take the next
        // bytes for another member name.
        b += hex("01");
        // The header 07 means inline object, inline traits, externalizable. The anonymous body
        // took traits 0, so these traits are number 1. The body 0a 02 has its low bit clear and
        // refers to object 2 >> 1 = 1.
        b += hex("0a 07 3b") + utf("flex.messaging.io.ObjectProxy") + hex("0a 02");  // traits 1
        // Starts at 1 because the first copy was written above with its class name. In each
        // further copy 05 is an inline object with a reference to traits 1, followed by the same
        // reference to object 1.
        for (int i = 1; i < copies; ++i)
            b += hex("0a 05 0a 02");
    } else {
        // The body is a plain list of nulls, one 01 byte each. It has no traits, so the collection
        // class below gets traits 0, where the proxy case has traits 1.
        b += hex("09") + u29(quint32(members) << 1 | 1) + hex("01") + QByteArray(members, '\x01');
        b += hex("0a 07 43") + utf("flex.messaging.io.ArrayCollection") + hex("09 02");  // traits 0
        for (int i = 1; i < copies; ++i)
            b += hex("0a 01 09 02");
    }
    return b;
}

} // namespace

TEST(Amf3Codec, IntegerEdgesMatchTheFormat)
{
    // asDouble tells which type the value must come back as, since a whole number outside the
    // 29-bit range changes from an integer to a double on the wire.
    struct Row { const char* name; qint64 value; const char* bytes; bool asDouble; };
    // Each byte but the fourth carries seven bits, and its high bit says that more follow; the
    // fourth carries eight. So 128 is 81 00 and 16383 is ff 7f. Negative numbers are written as
    // their low 29 bits: minus one is all ones, ff ff ff ff, and -(2^28) has only the top bit set,
    // c0 80 80 00.
    const Row rows[] = {
        {"zero", 0, "04 00", false},
        {"one-byte max", 127, "04 7f", false},
        {"two-byte min", 128, "04 81 00", false},
        {"two-byte max", 16383, "04 ff 7f", false},
        {"three-byte min", 16384, "04 81 80 00", false},
        {"29-bit max", (1 << 28) - 1, "04 bf ff ff ff", false},
        {"minus one", -1, "04 ff ff ff ff", false},
        {"29-bit min", -(1 << 28), "04 c0 80 80 00", false},
        {"2^28 is a double", 1 << 28, "05 41 b0 00 00 00 00 00 00", true},
        {"below 29-bit min is a double", -(1 << 28) - 1, "05 c1 b0 00 00 01 00 00 00", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both directions are held against the fixture and not against each other, so a mistake
        // made alike by encoder and decoder still shows.
        EXPECT_EQ(encodeOk(Value(r.value)), hex(r.bytes));
        Value back = decodeOk(hex(r.bytes));
        if (r.asDouble) {
            ASSERT_TRUE(back.isDouble());
            EXPECT_EQ(back.toDouble(), double(r.value));
        } else {
            ASSERT_TRUE(back.isInt());
            EXPECT_EQ(back.toInt(), r.value);
        }
    }
}

TEST(Amf3Codec, ScalarsKeepNoneUndefinedAndEmptyTextApart)
{
    EXPECT_EQ(encodeOk(Value()), hex("00"));
    EXPECT_EQ(encodeOk(Value::null()), hex("01"));
    EXPECT_EQ(encodeOk(Value(QStringLiteral(""))), hex("06 01"));
    EXPECT_EQ(encodeOk(Value(false)), hex("02"));
    EXPECT_EQ(encodeOk(Value(true)), hex("03"));
    EXPECT_TRUE(decodeOk(hex("00")).isUndefined());
    EXPECT_TRUE(decodeOk(hex("01")).isNull());
    Value empty = decodeOk(hex("06 01"));
    // This must stop the test on failure, because the next lines follow the pointer from
    // asString().
    ASSERT_TRUE(empty.isString());
    EXPECT_TRUE(empty.asString()->isEmpty());
    // Qt compares a null QString equal to an empty one, so only isNull() can show that the empty
    // text did not turn into a null string.
    EXPECT_FALSE(empty.asString()->isNull());
    EXPECT_EQ(decodeOk(hex("05 3f f8 00 00 00 00 00 00")), Value(1.5));
}

TEST(Amf3Codec, DatesBytesXmlVectorsAndDictionariesHaveTheirWireForms)
{
    auto vint = std::make_shared<core::Array>();
    vint->kind = core::Array::Kind::VectorInt;
    // Vector items are four raw bytes each, not variable-length integers, so -1 appears as ff ff
    // ff ff after the fixed flag.
    vint->dense = {Value(1), Value(-1)};
    auto vuint = std::make_shared<core::Array>();
    vuint->kind = core::Array::Kind::VectorUInt;
    vuint->fixed = true;
    // Built from a qint64 so that the value stays 4294967295. The wire bytes are the same as for
    // -1 in the int vector, and only the vector's kind tells the decoder which number is meant.
    vuint->dense = {Value(qint64(UINT32_MAX))};
    auto vdouble = std::make_shared<core::Array>();
    vdouble->kind = core::Array::Kind::VectorDouble;
    vdouble->dense = {Value(1.5)};
    auto vobj = std::make_shared<core::Array>();
    vobj->kind = core::Array::Kind::VectorObject;
    vobj->typeName = QStringLiteral("x");
    vobj->dense = {Value("x"), Value::null()};  // the type name is the first string: "x" is then a reference
    auto dict = std::make_shared<core::Dictionary>();
    dict->entries = {{Value("k"), Value(7)}};

    struct Row { const char* name; Value value; QByteArray bytes; };
    // Counts carry the inline bit here too: three bytes give 07, and one dictionary entry gives
    // 03. The date is a double of milliseconds, 1000 being 40 8f 40 and zeros. The second field of
    // Xml picks the marker, 0b for false and 07 for true.
    const Row rows[] = {
        {"date", Value(QDateTime::fromMSecsSinceEpoch(1000, QTimeZone::utc())), hex("08 01 40 8f 40 00 00 00 00 00")},
        {"byte array", Value(QByteArray("\x01\x02\x03", 3)), hex("0c 07 01 02 03")},
        {"XML", Value(core::Xml{QStringLiteral("<a/>"), false}), hex("0b 09") + utf("<a/>")},
        {"XML document", Value(core::Xml{QStringLiteral("<a/>"), true}), hex("07 09") + utf("<a/>")},
        {"int vector", Value(vint), hex("0d 05 00 00 00 00 01 ff ff ff ff")},
        {"fixed uint vector", Value(vuint), hex("0e 03 01 ff ff ff ff")},
        {"double vector", Value(vdouble), hex("0f 03 00 3f f8 00 00 00 00 00 00")},
        {"object vector", Value(vobj), hex("10 05 00 03") + utf("x") + hex("06 00 01")},
        {"dictionary", Value(dict), hex("11 03 00 06 03") + utf("k") + hex("04 07")},
    };
    // Each row is a separate call to the codec, so its reference tables start empty and no row
    // depends on the one before.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(encodeOk(r.value), r.bytes);
        EXPECT_EQ(decodeOk(r.bytes), r.value);
    }
}

TEST(Amf3Codec, StringsObjectsAndTraitsAreSentOnceThenReferenced)
{
    // ["abc", "abc"]: the second string is reference 0.
    auto strings = Value::array({Value("abc"), Value("abc")});
    // 05 is a count of 2 and 07 an inline length of 3. The second text is 06 00: low bit clear,
    // index 0.
    const QByteArray s = hex("09 05 01 06 07") + utf("abc") + hex("06 00");
    EXPECT_EQ(encodeOk(strings), s);
    EXPECT_EQ(decodeOk(s), strings);

    // [o, o] with one shared anonymous object: the array is object 0, o is object 1.
    Value o = Value::object({});
    auto shared = Value::array({o, o});
    // 0b means inline object, inline traits, dynamic, no sealed members; the first 01 is the empty
    // class name and the second ends the members. The reference to object 1 is written as 1 << 1 =
    // 02.
    const QByteArray sharedBytes = hex("09 05 01 0a 0b 01 01 0a 02");
    EXPECT_EQ(encodeOk(shared), sharedBytes);
    Value back = decodeOk(sharedBytes);
    // Equality would also hold for two separate empty objects, so identity has to be checked on
    // its own.
    EXPECT_TRUE(back.asArray()->dense[0].sameReference(back.asArray()->dense[1]));

    // Two distinct anonymous objects: the second reuses traits 0.
    auto two = Value::array({Value::object({}), Value::object({})});
    // The second object starts with 0a 01: the low bit says inline object, the next bit, being
    // clear, says traits by reference, and the index is 0. The last 01 ends its members.
    const QByteArray twoBytes = hex("09 05 01 0a 0b 01 01 0a 01 01");
    EXPECT_EQ(encodeOk(two), twoBytes);
    Value twoBack = decodeOk(twoBytes);
    EXPECT_FALSE(twoBack.asArray()->dense[0].sameReference(twoBack.asArray()->dense[1]));

    // The empty text is never put into the string table.
    auto empties = Value::array({Value(""), Value("x"), Value("x")});
    // "x" is the first text to enter the table, so its repeat is reference 0. If the empty text
    // took a place, the repeat would be 06 02 and each later index would be off by one for the
    // other side.
    EXPECT_EQ(encodeOk(empties), hex("09 07 01 06 01 06 03") + utf("x") + hex("06 00"));
}

TEST(Amf3Codec, ManyTextsAreSentOnceEachInBothDirections)
{
    // Enough distinct texts for the tables to grow several times, ASCII and not.
    std::vector<Value> items;
    // Every third text is Chinese, so both ASCII and non-ASCII texts go through the tables as they
    // grow.
    for (int i = 0; i < 3000; ++i)
        items.emplace_back(i % 3 ? QStringLiteral("code%1").arg(i) : QStringLiteral("菜品%1").arg(i));
    const size_t distinct = items.size();
    // The repeats run backwards, from the last text to the first, so a lookup cannot succeed just
    // by following the order in which the texts were added.
    for (size_t i = 0; i < distinct; ++i)
        items.push_back(items[distinct - 1 - i]);
    const Value list = Value::array(items);
    const QByteArray bytes = encodeOk(list);
    // The second half is references only: three bytes at most each.
    const QByteArray firstHalf = encodeOk(Value::array(std::vector<Value>(items.begin(), items.begin() + qsizetype(distinct))));
    // A repeat is the marker 06 and an index shifted by one. The largest is 2999 << 1 = 5998,
    // below 16384, so it takes two bytes. The array headers are equally long in both encodings
    // (12001 and 6001 each take two bytes), so the difference is the repeats alone.
    EXPECT_LE(bytes.size() - firstHalf.size(), qsizetype(distinct * 3));
    EXPECT_EQ(decodeOk(bytes), list);
}

TEST(Amf3Codec, SealedTypedObjectDecodesIntoTheRegisteredClass)
{
    RegisterDish reg;
    // Traits header 0x23: inline object, inline traits, two sealed members.
    const QByteArray fixed = hex("0a 23 1b") + utf("com.test.Dish") + hex("09") + utf("code") + hex("0b") + utf("price")
        + hex("06 03") + utf("A") + hex("04 05");
    // 0x23 is 2 << 4 | 3: two sealed members and the two inline bits. The 13 letters of the class
    // name give 13 << 1 | 1 = 0x1b. After the names come the values alone, in the same order.
    Value v = decodeOk(fixed);
    ASSERT_TRUE(v.isTyped());
    // The cast shows that the registered factory made the record and that it is not a generic
    // object bearing the class name.
    auto dish = std::dynamic_pointer_cast<Dish>(v.asTyped());
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->code, QStringLiteral("A"));
    EXPECT_EQ(dish->price, Value(5));
    EXPECT_EQ(encodeOk(v), fixed);

    // Two records of one class: the second sends a traits reference.
    auto list = Value::array({v, Value(std::make_shared<Dish>())});
    // The second record keeps its default price, so an undefined member has to survive the trip as
    // well.
    Value listBack = decodeOk(encodeOk(list));
    ASSERT_EQ(listBack.asArray()->dense.size(), 2u);
    EXPECT_TRUE(listBack.asArray()->dense[1].isTyped());
    EXPECT_EQ(listBack, list);
}

// A record that offers the positional fast path; the decoder should use it for every record
// of a class, resolving the positions once.
class FastDish final : public core::TypedObject {
public:
    // Shared by all instances, so a test must set it to zero just before the part it measures.
    static inline int indexLookups = 0;
    Value fields[2];
    QString className() const override { return QStringLiteral("com.test.FastDish"); }
    QStringList propertyNames() const override { return {QStringLiteral("code"), QStringLiteral("price")}; }
    // Reads go through propertyIndex too and so raise the counter; encoding or comparing records
    // by name can change it as well as decoding.
    Value getProperty(const QString& n) const override { int i = propertyIndex(n); return i < 0 ? Value() : fields[i]; }
    // Setting by name is a test failure here, so a decoder that falls back to the slow path is
    // noticed even if the result would be right.
    bool setProperty(const QString&, const Value&) override { ADD_FAILURE() << "decoder should set by position"; return false; }
    int propertyIndex(const QString& n) const override
    {
        ++indexLookups;
        return n == QLatin1String("code") ? 0 : n == QLatin1String("price") ? 1 : -1;
    }
    // The index is used as it comes, with no range check. It has to be one that propertyIndex
    // returned, 0 or 1, and never its -1 for an unknown name.
    bool setPropertyAt(int i, Value v) override { fields[i] = std::move(v); return true; }
};

TEST(Amf3Codec, RecordsOfOneClassAreFilledByPosition)
{
    core::TypeRegistry::instance().registerClass(QStringLiteral("com.test.FastDish"), [] { return std::make_shared<FastDish>(); });
    auto a = std::make_shared<FastDish>();
    a->fields[0] = Value("A");
    a->fields[1] = Value(1.5);
    auto b = std::make_shared<FastDish>();
    b->fields[0] = Value("B");
    // The first record appears again at the end, so the list holds two records and one object
    // reference.
    auto list = Value::array({Value(a), Value(b), Value(a)});
    const QByteArray bytes = encodeOk(list);
    // Reset after the encoding, because reading the members by name counts as lookups.
    FastDish::indexLookups = 0;
    Value back = decodeOk(bytes);
    // Unregistered before the checks, so the shared registry is clean whatever they find.
    core::TypeRegistry::instance().unregisterClass(QStringLiteral("com.test.FastDish"));
    // Checked before the comparison below, which may read members through getProperty and raise
    // the counter.
    EXPECT_EQ(FastDish::indexLookups, 2);  // once per member, not once per record
    EXPECT_EQ(back, list);
    EXPECT_TRUE(back.asArray()->dense[0].sameReference(back.asArray()->dense[2]));
}

TEST(Amf3Codec, UnknownAliasKeepsItsNameAndTravelsBackUnchanged)
{
    const QByteArray bytes = hex("0a 13 21") + utf("com.test.Unknown") + hex("07") + utf("qty") + hex("04 02");
    // No class is registered under this name, so the members go into a generic object that keeps
    // the alias. The alias is what lets the encoder write the sealed form again, byte for byte.
    Value v = decodeOk(bytes);
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(v.asObject()->className, QStringLiteral("com.test.Unknown"));
    EXPECT_EQ(v.asObject()->get(QStringLiteral("qty")), Value(2));
    EXPECT_EQ(encodeOk(v), bytes);
}

TEST(Amf3Codec, SealedMemberWithoutANameIsDropped)
{
    // Found by fuzzing: an anonymous object with a sealed member named "" could not travel
    // back (in the dynamic form the empty name ends the members).
    const QByteArray bytes = hex("0a 23 01 01 03") + utf("a") + hex("04 01 04 02");
    // The header announces two sealed members, "" with the value 1 and "a" with 2. The value of
    // the nameless one must still be read before it is dropped, or "a" would receive 1.
    Value v = decodeOk(bytes);
    ASSERT_TRUE(v.isObject());
    ASSERT_EQ(v.asObject()->properties.size(), 1u);
    EXPECT_EQ(v.asObject()->get(QStringLiteral("a")), Value(2));
    // Values are compared and not bytes, since the dropped member cannot appear in the new
    // encoding.
    EXPECT_EQ(decodeOk(encodeOk(v)), v);
}

TEST(Amf3Codec, RepeatedSealedNamesKeepTheFirstPlaceAndTheLastValue)
{
    // Traits with a repeated name and a nameless member, used by two objects (the second by a
    // traits reference); the dynamic member "a" then overrides the sealed one. The same rules
    // hold past the length where names are looked up through a hash.
    for (int extra : {0, 40}) {
        SCOPED_TRACE(extra);
        // 0x0b adds the dynamic bit to the two inline bits. With no extra members the header is 4
        // << 4 | 0x0b = 0x4b. "U", "a" and "b" take string places 0, 1 and 2, so the final 02 is a
        // reference to place 1, "a".
        QByteArray traits = hex("0a") + u29(quint32(4 + extra) << 4 | 0x0b) + hex("03") + utf("U")
            + hex("03") + utf("a") + hex("03") + utf("b") + hex("01") + hex("02");  // a, b, "", a again (a reference)
        // The values 1 to 4 belong to a, b, the nameless member and the second a, so a must end as
        // 4 and the 3 must vanish.
        QByteArray values = hex("04 01 04 02 04 03 04 04");
        for (int i = 0; i < extra; ++i) {
            // The repeats are written inline again, after "a" and "b" took their places, so the
            // reference 02 to "a" holds for both values of extra.
            const QByteArray name = "m" + QByteArray::number(i % 20);  // every name twice
            traits += u29(quint32(name.size()) << 1 | 1) + name;
            // Values count up from 10, so the two places of one name differ by 20: m0 gets 10 at i
            // = 0 and 30 at i = 20.
            values += hex("04") + u29(quint32(10 + i));
        }
        const QByteArray first = traits + values + hex("03") + utf("c") + hex("03 01");
        // 0a 01 is an inline object that reuses traits 0, so only the values follow. Then come the
        // dynamic name 02, its value 04 7f, and 01 to end the members.
        const QByteArray second = hex("0a 01") + values + hex("02 04 7f 01");  // dynamic "a" (a reference) = 127
        const QByteArray bytes = hex("09 05 01") + first + second;
        Value v = decodeOk(bytes);
        ASSERT_TRUE(v.isArray());
        ASSERT_EQ(v.asArray()->dense.size(), 2u);
        auto one = v.asArray()->dense[0].asObject();
        auto two = v.asArray()->dense[1].asObject();
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->className, QStringLiteral("U"));
        // With 40 extra members the count is a and b, the 20 different m names and the dynamic c:
        // 23. Without them it is 3.
        ASSERT_EQ(one->properties.size(), size_t(2 + (extra ? 20 : 0) + 1));
        EXPECT_EQ(one->properties[0].first, QStringLiteral("a"));
        EXPECT_EQ(one->properties[0].second, Value(4));
        EXPECT_EQ(one->properties[1].first, QStringLiteral("b"));
        EXPECT_EQ(one->properties[1].second, Value(2));
        if (extra) {
            EXPECT_EQ(one->properties[2].first, QStringLiteral("m0"));
            EXPECT_EQ(one->properties[2].second, Value(30));  // m0 is members 0 and 20: the later value
        }
        EXPECT_EQ(one->properties.back().first, QStringLiteral("c"));
        EXPECT_EQ(one->properties.back().second, Value(true));
        // One fewer, because the second object has no c; its dynamic a replaces an existing member
        // in place and adds none.
        ASSERT_EQ(two->properties.size(), one->properties.size() - 1);
        EXPECT_EQ(two->properties[0].second, Value(127));
        EXPECT_EQ(two->properties[1].second, Value(2));
        EXPECT_EQ(decodeOk(encodeOk(v)), v);
    }
}

TEST(Amf3Codec, TextsDecodeAsQtDecodesUtf8)
{
    // Each text read inline and then again by reference, against QString::fromUtf8 of its
    // bytes, valid or not.
    struct Row { const char* name; QByteArray bytes; };
    const Row rows[] = {
        {"one ASCII character", utf("F")},
        {"ASCII", utf("P000123 dish")},
        {"NUL inside", QByteArray("a\0b", 3)},
        {"two-byte", hex("c3 a9 74 c3 a9")},
        {"Chinese", utf("宫保鸡丁，少辣")},
        {"ASCII, then Chinese", utf("P000123 dish 宫保鸡丁")},
        {"ASCII, then an invalid byte", utf("P000123 dish ") + hex("ff 41")},
        {"fullwidth forms", hex("ef bc 8c ef bd 9e")},
        {"byte order mark", hex("ef bb bf 41")},
        {"four-byte", hex("f0 9f 98 80 41")},
        {"overlong three-byte", hex("e0 80 80")},
        {"overlong two-byte", hex("c0 80")},
        {"surrogate", hex("ed a0 80")},
        {"cut three-byte", hex("41 e4 b8")},
        {"lone continuation", hex("80 41")},
        {"invalid byte", hex("ff")},
        {"one non-ASCII byte", hex("e9")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The length counts bytes, not characters: c3 a9 74 c3 a9 is three characters but 5 bytes,
        // so its header is 0b. All rows are non-empty, as the empty text would not enter the table
        // and 06 00 would have nothing to refer to.
        const QByteArray bytes = hex("09 05 01 06") + u29(quint32(r.bytes.size()) << 1 | 1) + r.bytes + hex("06 00");
        Value v = decodeOk(bytes);
        ASSERT_TRUE(v.isArray());
        const QString expected = QString::fromUtf8(r.bytes);
        for (const Value& item : v.asArray()->dense) {
            ASSERT_TRUE(item.isString());
            EXPECT_EQ(*item.asString(), expected);
        }
    }

    // A one-character text written to by its holder changes only that holder's copy.
    Value f = decodeOk(hex("06 03") + utf("F"));
    // The copy shares its characters with the decoded value until the first write, when QString
    // detaches it. That holds only if the decoder hands out strings that QString knows to be
    // shared.
    QString mine = *f.asString();
    mine[0] = QLatin1Char('X');
    mine.append(QLatin1Char('Y'));
    EXPECT_EQ(mine, QStringLiteral("XY"));
    EXPECT_EQ(*f.asString(), QStringLiteral("F"));
    // A fresh decode of the same byte must also be unharmed, in case one-character texts share
    // storage between calls.
    EXPECT_EQ(*decodeOk(hex("06 03") + utf("F")).asString(), QStringLiteral("F"));
}

TEST(Amf3Codec, DynamicObjectKeepsMemberOrder)
{
    // foo has the text "bar" and a has null. The closing 01 01 is that null followed by the empty
    // name that ends the members.
    const QByteArray bytes = hex("0a 0b 01 07") + utf("foo") + hex("06 07") + utf("bar") + hex("03") + utf("a") + hex("01 01");
    Value v = decodeOk(bytes);
    ASSERT_TRUE(v.isObject());
    ASSERT_EQ(v.asObject()->properties.size(), 2u);
    EXPECT_EQ(v.asObject()->properties[0].first, QStringLiteral("foo"));
    EXPECT_EQ(v.asObject()->properties[1].second, Value::null());
    EXPECT_EQ(encodeOk(v), bytes);
}

TEST(Amf3Codec, ArrayCollectionIsAListOfKindCollection)
{
    const QByteArray bytes = hex("0a 07 43") + utf("flex.messaging.io.ArrayCollection") + hex("09 05 01 04 01 06 03") + utf("b");
    Value v = decodeOk(bytes);
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.asArray()->kind, core::Array::Kind::Collection);
    ASSERT_EQ(v.asArray()->dense.size(), 2u);
    EXPECT_EQ(v.asArray()->dense[1], Value("b"));
    // The list keeps no class name of its own; its kind alone makes the encoder write the
    // collection class around the source array.
    EXPECT_EQ(encodeOk(v), bytes);

    // A record inside, referenced twice, after the collection took object slot 0 and its
    // source array slot 1.
    RegisterDish reg;
    // The record becomes object 2, so its repeat must be written as 0a 04. If the encoder and
    // decoder counted the collection or its source differently, the reference would reach another
    // object.
    auto dish = Value(std::make_shared<Dish>());
    auto coll = std::make_shared<core::Array>();
    coll->kind = core::Array::Kind::Collection;
    coll->dense = {dish, dish};
    Value back = decodeOk(encodeOk(Value(coll)));
    EXPECT_TRUE(back.asArray()->dense[0].sameReference(back.asArray()->dense[1]));

    // A source array that two collections refer to fills both.
    Value shared = decodeOk(sharedBodies(false, 3, 2));
    // Item 0 is the shared source itself, and items 1 and 2 are the collections that refer to it,
    // so the loop starts at 1.
    ASSERT_EQ(shared.asArray()->dense.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(shared.asArray()->dense[i].asArray()->kind, core::Array::Kind::Collection);
        EXPECT_EQ(shared.asArray()->dense[i].asArray()->dense.size(), 3u);
    }
    Value proxies = decodeOk(sharedBodies(true, 3, 2));
    EXPECT_EQ(proxies.asArray()->dense[2].asObject()->properties.size(), 3u);
}

TEST(Amf3Codec, ObjectProxyWrapsAnAnonymousObject)
{
    const QByteArray bytes = hex("0a 07 3b") + utf("flex.messaging.io.ObjectProxy") + hex("0a 0b 01 03") + utf("k") + hex("04 07 01");
    Value v = decodeOk(bytes);
    ASSERT_TRUE(v.isObject());
    // The proxy becomes a flag on the wrapped object and not an extra level, so its members are
    // read directly. The encoder needs the flag to write the wrapper again.
    EXPECT_TRUE(v.asObject()->objectProxy);
    EXPECT_EQ(v.asObject()->get(QStringLiteral("k")), Value(7));
    EXPECT_EQ(encodeOk(v), bytes);
}

TEST(Amf3Codec, SmallAcknowledgeFormDecodesAsAcknowledgeMessage)
{
    // Flags: body | clientId | messageId | timestamp, then the UUID byte form of the
    // correlation id in the async level, then an empty acknowledge level.
    const QByteArray uuid = hex("0123456789abcdef0123456789abcdef");
    const QByteArray bytes = hex("0a 07 07") + utf("DSK")
        + hex("33")                              // 0x01 | 0x02 | 0x10 | 0x20
        + hex("06 05") + utf("ok")              // body
        + hex("06 07") + utf("CID")             // clientId
        + hex("06 07") + utf("MID")             // messageId
        + hex("05 42 77 10 00 00 00 00 00")     // timestamp
        + hex("02")                              // async: correlationId bytes
        + hex("0c 21") + uuid
        + hex("00");                             // acknowledge level: nothing
    Value v = decodeOk(bytes);
    ASSERT_TRUE(v.isObject());
    auto m = v.asObject();
    // The short wire alias is replaced by the name of the full message class, so a reader of the
    // message handles both forms alike.
    EXPECT_EQ(m->className, amf::AmfClassNames::AcknowledgeMessage);
    EXPECT_EQ(m->get(QStringLiteral("body")), Value("ok"));
    EXPECT_EQ(m->get(QStringLiteral("clientId")), Value("CID"));
    EXPECT_EQ(m->get(QStringLiteral("messageId")), Value("MID"));
    EXPECT_EQ(m->get(QStringLiteral("correlationId")), Value("01234567-89AB-CDEF-0123-456789ABCDEF"));
    // The small form carries the time as a plain number with marker 05, and it stays a double
    // instead of becoming a date.
    EXPECT_TRUE(m->get(QStringLiteral("timestamp")).isDouble());

    // An async message in the small form: destination and headers, a second flag byte whose
    // first bit announces the client id as UUID bytes, then the correlation id as text.
    const QByteArray async = hex("0a 07 07") + utf("DSA")
        + hex("8d 01")                                          // body | destination | headers, more; clientId bytes
        + hex("06 03") + utf("x")                              // body
        + hex("06 09") + utf("dest")                           // destination
        + hex("0a 0b 01 09") + utf("DSId") + hex("06 03") + utf("A") + hex("01")  // headers
        + hex("0c 21") + uuid                                   // clientId bytes
        + hex("01 06 03") + utf("c");                          // async: correlationId
    // The first flag byte 0x8d is 0x80 | 0x08 | 0x04 | 0x01: another flag byte follows, then
    // headers, destination and body. The fields come in order of their bits, so the body is first
    // and the client id of the second flag byte comes last.
    Value a = decodeOk(async);
    ASSERT_TRUE(a.isObject());
    EXPECT_EQ(a.asObject()->className, amf::AmfClassNames::AsyncMessage);
    EXPECT_EQ(a.asObject()->get(QStringLiteral("body")), Value("x"));
    EXPECT_EQ(a.asObject()->get(QStringLiteral("destination")), Value("dest"));
    EXPECT_EQ(a.asObject()->get(QStringLiteral("headers")).asObject()->get(QStringLiteral("DSId")), Value("A"));
    EXPECT_EQ(a.asObject()->get(QStringLiteral("clientId")), Value("01234567-89AB-CDEF-0123-456789ABCDEF"));
    EXPECT_EQ(a.asObject()->get(QStringLiteral("correlationId")), Value("c"));

    // A command in the small form carries its operation; unknown flag bits are skipped.
    const QByteArray cmd = hex("0a 07 07") + utf("DSC") + hex("00") + hex("00") + hex("03 04 05 04 09");
    // One flag byte per class level: 00 and 00 for the first two, then 03. Its low bit brings the
    // operation, 5; the other brings the value 9, which must be read and dropped, or it would be
    // left over as trailing bytes.
    Value c = decodeOk(cmd);
    EXPECT_EQ(c.asObject()->className, amf::AmfClassNames::CommandMessage);
    EXPECT_EQ(c.asObject()->get(QStringLiteral("operation")), Value(5));
}

TEST(Amf3Codec, EveryTypeRoundTrips)
{
    RegisterDish reg;
    auto dish = std::make_shared<Dish>();
    dish->code = QStringLiteral("鱼香肉丝");
    dish->price = Value(12.5);

    auto mixed = std::make_shared<core::Array>();
    // A list with both parts: named entries come beside the numbered ones, and neither may swallow
    // the other.
    mixed->dense = {Value(1), Value("two")};
    mixed->assoc = {{QStringLiteral("k"), Value(true)}};

    auto vint = std::make_shared<core::Array>();
    vint->kind = core::Array::Kind::VectorInt;
    vint->fixed = true;
    // INT32_MAX is beyond the 29-bit integer range, but items of an int vector are four bytes
    // wide, so it must come back as an integer.
    vint->dense = {Value(-5), Value(qint64(INT32_MAX))};
    auto vuint = std::make_shared<core::Array>();
    vuint->kind = core::Array::Kind::VectorUInt;
    vuint->dense = {Value(qint64(UINT32_MAX)), Value(0)};
    auto vdouble = std::make_shared<core::Array>();
    vdouble->kind = core::Array::Kind::VectorDouble;
    vdouble->dense = {Value(0.25), Value(-1e300)};
    auto vobj = std::make_shared<core::Array>();
    vobj->kind = core::Array::Kind::VectorObject;
    vobj->typeName = QStringLiteral("com.test.Dish");
    vobj->dense = {Value(dish), Value::null()};

    auto dict = std::make_shared<core::Dictionary>();
    dict->weakKeys = true;
    // Keys of different types, a text and a number, must keep their types, and the weak-keys flag
    // has to travel too.
    dict->entries = {{Value("a"), Value(1)}, {Value(2), Value::object({{QStringLiteral("x"), Value("y")}})}};

    const Value values[] = {
        Value(), Value::null(), Value(true), Value(false), Value(0), Value(-42), Value(3.25),
        Value(std::numeric_limits<double>::infinity()), Value(""), Value("中文 text"),
        Value(QDateTime::fromMSecsSinceEpoch(1767225600123, QTimeZone::utc())),
        Value(QByteArray("\x00\x01\xff", 3)), Value(core::Xml{QStringLiteral("<a b=\"1\"/>"), false}),
        Value(core::Xml{QStringLiteral("<doc/>"), true}), Value(mixed), Value(vint), Value(vuint),
        Value(vdouble), Value(vobj), Value(dict), Value(dish),
        Value::object({{QStringLiteral("n"), Value::null()}, {QStringLiteral("u"), Value()}}, QStringLiteral("com.test.Other")),
    };
    // The debug text names the failing value, since these rows have no name of their own.
    for (const Value& v : values) {
        SCOPED_TRACE(core::debugString(v).toStdString());
        Value back = decodeOk(encodeOk(v));
        EXPECT_EQ(back, v);
    }
}

TEST(Amf3Codec, MalformedInputGivesADecodeError)
{
    struct Row { const char* name; QByteArray bytes; };
    // Counts are checked against what follows: 06 ff ff ff 7f claims 268435391 bytes while two are
    // there, and 0c 7f claims 63 with one there. References point past empty tables: 06 04 is
    // string 2 and 0a 05 is traits 1. The bad date is infinity, and the cyclic array holds a
    // reference to itself, a form that the encoder writes but the decoder refuses.
    const Row rows[] = {
        {"empty input", QByteArray()},
        {"unknown marker", hex("12")},
        {"truncated integer", hex("04 81")},
        {"truncated double", hex("05 3f f8")},
        {"string longer than the data", hex("06 ff ff ff 7f") + utf("ab")},
        {"string reference past the table", hex("06 04")},
        {"object reference past the table", hex("0a 04")},
        {"traits reference past the table", hex("0a 05")},
        {"array count larger than the data", hex("09 ff ff ff 7f 01")},
        {"sealed count larger than the data", hex("0a ff ff ff 73 01")},
        {"vector count larger than the data", hex("0d ff ff ff 7f 00 00 00 00 01")},
        {"byte array longer than the data", hex("0c 7f 00")},
        {"dictionary count larger than the data", hex("11 ff 01 00 04 01")},
        {"unknown externalizable class", hex("0a 07 07") + utf("Foo") + hex("00")},
        {"collection of a text", hex("0a 07 43") + utf("flex.messaging.io.ArrayCollection") + hex("06 01")},
        // Found by fuzzing: a vector as the source of a collection.
        {"collection of an int vector", hex("0a 07 43") + utf("flex.messaging.io.ArrayCollection") + hex("0d 05 01 00 00 00 0d 11 11 00 e2")},
        {"collection of a uint vector", hex("0a 07 43") + utf("flex.messaging.io.ArrayCollection") + hex("0e 03 00 ff ff ff ff")},
        {"collection of a six-item int vector", hex("0a 07 43") + utf("flex.messaging.io.ArrayCollection")
             + hex("0d 0d 0d 0d 0d 0d 0d e8 8c 01 00 d0 60 00 00 f6 f6 f6 09 fc 09 09 09 07 07 07 07")},
        {"cyclic array", hex("09 03 01 09 00")},
        {"date out of range", hex("08 01 7f f0 00 00 00 00 00 00")},
        {"trailing bytes", hex("01 01")},
        {"dynamic object without end", hex("0a 0b 01 03") + utf("a") + hex("04 01")},
        {"array without its elements", hex("09 05 01 04 01")},
        // A few kilobytes that would copy a thousand members a thousand times over.
        {"collections copying one source by reference", sharedBodies(false, 1000, 1000)},
        {"proxies copying one object by reference", sharedBodies(true, 1000, 1000)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Called directly, because decodeOk would report the expected error as a test failure.
        auto res = amf::Amf3Decoder::decode(r.bytes);
        EXPECT_FALSE(res.ok());
        EXPECT_FALSE(res.error.isEmpty());
    }
}

TEST(Amf3Codec, DeepNestingIsAnErrorNotAStackOverflow)
{
    QByteArray deep;
    // Each 09 03 01 opens an array of one item, so the input is 100000 levels deep in about 300
    // kB. The null added after the loop makes it complete, which leaves the depth as the only
    // reason to refuse it.
    for (int i = 0; i < 100000; ++i)
        deep += hex("09 03 01");
    deep += hex("01");
    auto r = amf::Amf3Decoder::decode(deep);
    ASSERT_FALSE(r.ok());
    // The text of the error is checked so that another decode error cannot pass for the depth
    // limit.
    EXPECT_TRUE(r.error.contains(QStringLiteral("nested"))) << r.error.toStdString();

    // The encoder walks values built in memory and needs a limit of its own, which 2000 levels
    // must exceed.
    Value v = Value::null();
    for (int i = 0; i < 2000; ++i)
        v = Value::array({v});
    EXPECT_FALSE(amf::Amf3Encoder::encode(v).ok());
}

TEST(Amf3Codec, EncoderWritesACycleAsAReference)
{
    auto a = std::make_shared<core::Array>();
    a->dense.push_back(Value(a));
    auto r = amf::Amf3Encoder::encode(Value(a));
    ASSERT_TRUE(r.ok());
    // The array must take object place 0 before its items are written; only then can the item
    // inside it be 09 00, a reference to the array still being encoded. Entered later, the walk
    // would go down without end.
    EXPECT_EQ(*r, hex("09 03 01 09 00"));
    a->dense.clear();  // break the cycle so the test does not leak
}
