/*
 * Writes a Value as AMF3 by recursion: writeValue puts out a marker, then the body through the
 * writer for that kind. Repeated strings, traits and shared bodies become numbers, so the tables
 * here must advance in step with those a decoder builds from the output. Bodies are recognised by
 * address, which makes their lifetime part of the contract until reset. Failures are thrown as
 * AmfEncodeFailure, and encode turns them into a failed result.
 */
#include "Amf3Encoder.h"

#include "AmfClassNames.h"

#include "platform/core/TypedObject.h"

#include <cmath>
#include <cstring>

namespace platform::amf {

using core::Value;

namespace {

// An integer travels in 29 bits: from -268435456 to 268435455 signed, and up to 536870911 for
// lengths and headers.
constexpr qint64 MinInt29 = -(qint64(1) << 28);
constexpr qint64 MaxInt29 = (qint64(1) << 28) - 1;
constexpr quint32 MaxU29 = (quint32(1) << 29) - 1;

} // namespace

AmfResult<QByteArray> Amf3Encoder::encode(const Value& value, const Options& options)
{
    QByteArray out;
    try {
        Amf3Encoder encoder(out, options);
        encoder.writeValue(value);
    } catch (const AmfEncodeFailure& f) {
        // The bytes written before the failure are dropped with the local buffer, so a caller of
        // encode never gets half a value.
        return AmfResult<QByteArray>::failure(f.message);
    }
    return AmfResult<QByteArray>::success(std::move(out));
}

Amf3Encoder::Amf3Encoder(QByteArray& out, const Options& options) : _out(out), _options(options) {}

// Addresses and the values kept alive go together. Releasing the values while _objects still held
// their addresses would let a new body at an old address pass for a reference.
void Amf3Encoder::reset()
{
    _strings.clear();
    _traits.clear();
    _typedNames.clear();
    _objects.clear();
    _keepAlive.clear();
    _objectCount = 0;
}

// High bits go first, seven to a byte, with the top bit saying that more follows. 300 is written
// as 0x82 0x2c: 300 >> 7 is 2, and the remainder is 44.
void Amf3Encoder::writeU29(quint32 v)
{
    if (v > MaxU29)
        throw AmfEncodeFailure{QStringLiteral("length or count %1 too large for AMF3").arg(v)};
    char buf[4];
    int n;
    if (v < 0x80) {
        buf[0] = char(v);
        n = 1;
    } else if (v < 0x4000) {
        buf[0] = char(0x80 | (v >> 7));
        buf[1] = char(v & 0x7f);
        n = 2;
    } else if (v < 0x200000) {
        buf[0] = char(0x80 | (v >> 14));
        buf[1] = char(0x80 | ((v >> 7) & 0x7f));
        buf[2] = char(v & 0x7f);
        n = 3;
    } else {
        // The fourth byte has no continuation bit and carries eight bits, hence the shifts by 22,
        // 15 and 8, and 7 + 7 + 7 + 8 = 29 bits in all.
        buf[0] = char(0x80 | (v >> 22));
        buf[1] = char(0x80 | ((v >> 15) & 0x7f));
        buf[2] = char(0x80 | ((v >> 8) & 0x7f));
        buf[3] = char(v & 0xff);
        n = 4;
    }
    _out.append(buf, n);
}

void Amf3Encoder::writeDouble(double d)
{
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    char buf[8];
    // Fills the buffer from the back with the lowest byte, so the result is big-endian on any
    // machine. 1.0 comes out as 3f f0 and six zero bytes.
    for (int i = 7; i >= 0; --i) {
        buf[i] = char(bits & 0xff);
        bits >>= 8;
    }
    _out.append(buf, 8);
}

void Amf3Encoder::writeString(const QString& s)
{
    if (s.isEmpty()) {
        // This is the header for an inline text of length 0. It bypasses the table, as the decoder
        // gives the empty text no number either.
        _out.append(char(0x01));
        return;
    }
    // A negative result means the text was not there and has just been added, so it must now be
    // written in full.
    const int index = _strings.findOrAdd(s);
    if (index >= 0) {
        writeU29(quint32(index) << 1);
        return;
    }
    writeText(s);
}

void Amf3Encoder::writeText(const QString& s)
{
    // Most texts of a payload are ASCII: write those straight into the output; convert the
    // others through UTF-8.
    const QChar* u = s.constData();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (u[i].unicode() >= 0x80) {
            writeUtf8Body(s.toUtf8());
            return;
        }
    }
    // One header bit marks the text as inline, leaving 28 bits for the length. In this branch
    // every character is one byte, so the character count is also the byte count.
    if (n > qsizetype(MaxU29 >> 1))
        throw AmfEncodeFailure{QStringLiteral("text of %1 characters too long for AMF3").arg(n)};
    writeU29((quint32(n) << 1) | 1);
    const qsizetype at = _out.size();
    _out.resize(at + n);
    char* d = _out.data() + at;
    for (qsizetype i = 0; i < n; ++i)
        d[i] = char(u[i].unicode());
}

void Amf3Encoder::writeUtf8Body(const QByteArray& utf8)
{
    writeU29((quint32(utf8.size()) << 1) | 1);
    _out.append(utf8);
}

// Returns true when a reference was written and the caller has nothing left to do. Otherwise the
// body takes the next number now, before its contents are written, matching the decoder's slot
// order. The marker must already be out.
bool Amf3Encoder::writeReference(const void* identity)
{
    auto [it, inserted] = _objects.emplace(identity, _objectCount);
    if (!inserted) {
        writeU29(quint32(it->second) << 1);
        return true;
    }
    ++_objectCount;
    return false;
}

// For bodies that fill a slot at the decoder but are never referred to from here. After a date
// with number 0, an array gets number 1, and repeating it writes 1 << 1 = 2. Without this count
// the reference would point at the date.
void Amf3Encoder::registerInline() { ++_objectCount; }

void Amf3Encoder::writeValue(const Value& v, int depth)
{
    if (depth > _options.maxDepth)
        throw AmfEncodeFailure{QStringLiteral("values nested deeper than %1").arg(_options.maxDepth)};
    using K = Value::Kind;
    switch (v.kind()) {
    case K::Undefined: _out.append(char(0x00)); return;
    case K::Null: _out.append(char(0x01)); return;
    case K::Bool: _out.append(char(v.toBool() ? 0x03 : 0x02)); return;
    case K::Int: {
        const qint64 i = v.toInt();
        // Masking keeps the two's complement bits: -1 becomes 0x1fffffff and goes out as ff ff ff
        // ff. Anything outside the range, such as 268435456, is sent as a double and is read back
        // as one.
        if (i >= MinInt29 && i <= MaxInt29) {
            _out.append(char(0x04));
            writeU29(quint32(i) & MaxU29);
        } else {
            _out.append(char(0x05));
            writeDouble(double(i));
        }
        return;
    }
    case K::Double: _out.append(char(0x05)); writeDouble(v.toDouble()); return;
    case K::String: _out.append(char(0x06)); writeString(*v.asString()); return;
    case K::Date: {
        const QDateTime d = v.toDate();
        // An invalid date becomes null. The check comes before registerInline because null takes
        // no object number.
        if (!d.isValid()) {
            _out.append(char(0x01));
            return;
        }
        _out.append(char(0x08));
        registerInline();
        writeU29(1);
        writeDouble(double(d.toMSecsSinceEpoch()));
        return;
    }
    case K::Xml: {
        const core::Xml* x = v.asXml();
        _out.append(char(x->legacyDocument ? 0x07 : 0x0b));
        registerInline();
        writeUtf8Body(x->text.toUtf8());
        return;
    }
    case K::Bytes: {
        auto b = v.bytes();
        _out.append(char(0x0c));
        if (writeReference(b.get()))
            return;
        writeU29((quint32(b->size()) << 1) | 1);
        _out.append(*b);
        return;
    }
    case K::Array: {
        auto a = v.asArray();
        writeArray(*a, a.get(), depth);
        return;
    }
    case K::Object: {
        auto o = v.asObject();
        _out.append(char(0x0a));
        if (writeReference(o.get()))
            return;
        writeObject(*o, depth);
        return;
    }
    case K::Typed: {
        auto t = v.asTyped();
        _out.append(char(0x0a));
        if (writeReference(t.get()))
            return;
        writeTyped(*t, depth);
        return;
    }
    case K::Dictionary: {
        auto d = v.asDictionary();
        _out.append(char(0x11));
        if (writeReference(d.get()))
            return;
        writeDictionary(*d, depth);
        return;
    }
    }
}

// The key decides which traits count as the same, so callers must put into it whatever makes the
// class or its member list differ. New traits with two sealed members get the header 0x23; a
// repeat of traits 1 gets 0x05.
void Amf3Encoder::writeTraits(const QString& key, const QString& className, bool externalizable, bool dynamic, const QStringList& sealed)
{
    auto it = _traits.constFind(key);
    if (it != _traits.constEnd()) {
        writeU29((quint32(*it) << 2) | 0x01);
        return;
    }
    // The number is the table's size before insertion, so traits are counted from 0 in the order
    // they are written.
    _traits.insert(key, int(_traits.size()));
    writeU29((quint32(sealed.size()) << 4) | (dynamic ? 0x08 : 0) | (externalizable ? 0x04 : 0) | 0x03);
    writeString(className);
    for (const QString& n : sealed)
        writeString(n);
}

void Amf3Encoder::writeArray(const core::Array& a, const void* identity, int depth)
{
    using AK = core::Array::Kind;
    // A collection is an externalizable object wrapped round a plain array, and uses two object
    // numbers: its own first, then one for the source array. Repeats refer to the collection's
    // number.
    if (a.kind == AK::Collection) {
        _out.append(char(0x0a));
        if (writeReference(identity))
            return;
        writeTraits(QStringLiteral("E\n") + AmfClassNames::ArrayCollection, AmfClassNames::ArrayCollection, true, false, {});
        // The source array is a fresh object of its own on the far side.
        _out.append(char(0x09));
        registerInline();
        writeArrayBody(a, depth);
        return;
    }
    if (a.kind != AK::Plain) {
        const char marker = a.kind == AK::VectorInt ? 0x0d : a.kind == AK::VectorUInt ? 0x0e : a.kind == AK::VectorDouble ? 0x0f : 0x10;
        _out.append(marker);
        if (writeReference(identity))
            return;
        writeVector(a, depth);
        return;
    }
    _out.append(char(0x09));
    if (writeReference(identity))
        return;
    writeArrayBody(a, depth);
}

void Amf3Encoder::writeArrayBody(const core::Array& a, int depth)
{
    // The dense count comes first, but the dense items come last, after the named members and
    // their end mark. An array holding just the integer 5 has the body 03 01 04 05.
    writeU29((quint32(a.dense.size()) << 1) | 1);
    for (const auto& [k, e] : a.assoc) {
        if (k.isEmpty())
            continue;  // the empty key is the end mark of the associative part
        writeString(k);
        writeValue(e, depth + 1);
    }
    _out.append(char(0x01));
    for (const Value& e : a.dense)
        writeValue(e, depth + 1);
}

// Expects marker and reference to be dealt with already. Numeric elements go out bare; only object
// vectors write a type name and full values that can nest.
void Amf3Encoder::writeVector(const core::Array& a, int depth)
{
    using AK = core::Array::Kind;
    writeU29((quint32(a.dense.size()) << 1) | 1);
    _out.append(char(a.fixed ? 1 : 0));
    auto put32 = [this](quint32 x) {
        const char buf[4] = {char(x >> 24), char(x >> 16), char(x >> 8), char(x)};
        _out.append(buf, 4);
    };
    switch (a.kind) {
    case AK::VectorInt:
        for (const Value& e : a.dense) put32(quint32(qint32(e.toInt())));
        break;
    case AK::VectorUInt:
        for (const Value& e : a.dense) put32(quint32(e.toInt()));
        break;
    case AK::VectorDouble:
        for (const Value& e : a.dense) writeDouble(e.toDouble());
        break;
    default:
        writeString(a.typeName);
        for (const Value& e : a.dense) writeValue(e, depth + 1);
        break;
    }
}

void Amf3Encoder::writeObject(const core::Object& o, int depth)
{
    if (o.objectProxy) {
        writeTraits(QStringLiteral("E\n") + AmfClassNames::ObjectProxy, AmfClassNames::ObjectProxy, true, false, {});
        // Works on a copy with the mark cleared; otherwise the nested call would take this branch
        // again without end. The inner object has a number of its own at the decoder, hence
        // registerInline.
        core::Object inner = o;
        inner.objectProxy = false;
        _out.append(char(0x0a));
        registerInline();
        writeObject(inner, depth + 1);
        return;
    }
    if (o.className.isEmpty()) {
        // Objects without a class name all share one set of traits, dynamic and without sealed
        // members, so their names travel with each object. The first one writes the header 0x0b
        // and later ones refer back to it.
        writeTraits(QStringLiteral("\n"), QString(), false, true, {});
        for (const auto& [k, e] : o.properties) {
            if (k.isEmpty())
                continue;  // an empty name would end the dynamic members early
            writeString(k);
            writeValue(e, depth + 1);
        }
        _out.append(char(0x01));
        return;
    }
    QStringList names;
    names.reserve(qsizetype(o.properties.size()));
    for (const auto& p : o.properties)
        names << p.first;
    // The member names are part of the key because two objects of the same class name may carry
    // different members. Values follow in the same order as the names, with no end mark, since the
    // traits are not dynamic.
    writeTraits(QStringLiteral("O\n") + o.className + QLatin1Char('\n') + names.join(QLatin1Char('\n')), o.className, false, false, names);
    for (const auto& p : o.properties)
        writeValue(p.second, depth + 1);
}

void Amf3Encoder::writeTyped(const core::TypedObject& t, int depth)
{
    const QString className = t.className();
    // A class lists the same members every time: ask the first record only. The class name
    // alone keys its traits (every other key contains a line feed, which no class name does).
    auto it = _typedNames.constFind(className);
    if (it == _typedNames.constEnd())
        it = _typedNames.insert(className, t.propertyNames());
    const QStringList names = *it;  // a copy: nested records may add classes meanwhile
    writeTraits(className, className, false, false, names);
    // Values must follow the order of the names written in the traits, which is how the decoder
    // matches them up.
    for (const QString& n : names) {
        // A record may build a property's array or bytes afresh on each read; keep it alive
        // so a later one cannot reuse its address and be taken for a reference to it.
        Value property = t.getProperty(n);
        _keepAlive.push_back(property);
        writeValue(property, depth + 1);
    }
}

void Amf3Encoder::writeDictionary(const core::Dictionary& d, int depth)
{
    writeU29((quint32(d.entries.size()) << 1) | 1);
    _out.append(char(d.weakKeys ? 1 : 0));
    // The key goes before its value, and both are full values that may nest or be references.
    for (const auto& [k, e] : d.entries) {
        writeValue(k, depth + 1);
        writeValue(e, depth + 1);
    }
}

} // namespace platform::amf
