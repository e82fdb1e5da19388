/*
 * Turns AMF3 bytes into Values by recursive descent: readValue reads a marker byte and picks the
 * reader for what follows, and containers call readValue again one level deeper. Strings, objects
 * and traits are each numbered in the order they arrive, and later input refers back to them by
 * number, so those tables must grow exactly as the sender's did. A body that can hold other values
 * takes its object slot before reading them and fills it when complete. Bad input ends the decode
 * through the reader's fail, which does not return.
 */
#include "Amf3Decoder.h"

#include "AmfClassNames.h"
#include "AmfReader.h"
#include "PropertyIndex.h"

#include "platform/core/TypedObject.h"
#include "platform/core/Utf8Text.h"

#include <QHash>
#include <QTimeZone>
#include <array>
#include <cmath>
#include <cstring>

// Sections: 1. entry points  2. scalars, strings and references  3. objects and traits
//           4. externalizable classes and the small message forms  5. arrays, vectors, dictionaries

namespace platform::amf {

using core::Value;

namespace {

// The byte that starts a value. readVector is handed its marker as well, since the four vector
// kinds share one reader and differ only in their elements.
enum Marker : quint8 {
    Undefined = 0x00, Null = 0x01, False = 0x02, True = 0x03, Integer = 0x04, Double = 0x05,
    String = 0x06, XmlDoc = 0x07, Date = 0x08, Array = 0x09, Object = 0x0a, Xml = 0x0b,
    ByteArray = 0x0c, VectorInt = 0x0d, VectorUInt = 0x0e, VectorDouble = 0x0f,
    VectorObject = 0x10, Dictionary = 0x11,
};

// Widest date a QDateTime round-trips; the format allows any double.
constexpr double MaxDateMs = 8.64e15;

// Made once: building a UTC zone costs more than the date it goes into.
const QTimeZone& utcZone()
{
    static const QTimeZone utc = QTimeZone::utc();
    return utc;
}

} // namespace

// ---- 1. entry points -------------------------------------------------------------------

AmfResult<Value> Amf3Decoder::decode(QByteArrayView data, const Options& options)
{
    // The decoder keeps a reference to this reader, and string slots point into the input, so both
    // must outlive the decoder.
    AmfReader reader(data);
    return decodeGuarded<Value>(reader, true, [&] {
        Amf3Decoder decoder(reader, options);
        return decoder.readValue();
    });
}

// The copy budget is whatever the reader has left at this moment, so a decoder made halfway
// through a packet gets a budget for the rest only.
Amf3Decoder::Amf3Decoder(AmfReader& reader, const Options& options)
    : _in(reader), _options(options), _registry(options.registry ? options.registry : &core::TypeRegistry::instance()),
      _copyBudget(quint64(reader.remaining()))
{
    // Large payloads are mostly short texts: start the tables near their final size instead of
    // growing them twenty times over. Bounded by the input, like every other allocation here.
    const size_t guess = size_t(reader.remaining()) / 24;
    // For example, 2400 bytes left give room for 100 strings and 12 objects. This is only a
    // starting capacity; the tables still grow when the guess is low.
    _strings.reserve(guess);
    _objects.reserve(guess / 8);
    _complete.reserve(guess / 8);
}

Amf3Decoder::~Amf3Decoder() = default;

// The tables have to be cleared together: string slots hold numbers into _stringTexts, and
// _complete is indexed like _objects.
void Amf3Decoder::reset()
{
    _strings.clear();
    _stringTexts.clear();
    _objects.clear();
    _complete.clear();
    _traits.clear();
}

Value Amf3Decoder::readValue(int depth)
{
    // Checked before the marker is consumed, and the only limit on recursion. With maxDepth 256, a
    // value at depth 256 is read and one at 257 fails. Containers must therefore pass depth + 1 to
    // whatever they hold.
    if (depth > _options.maxDepth)
        _in.fail(QStringLiteral("values nested deeper than %1").arg(_options.maxDepth));
    const quint8 marker = _in.u8();
    switch (marker) {
    case Undefined: return Value();
    case Null: return Value::null();
    case False: return Value(false);
    case True: return Value(true);
    case Integer: {
        // 29-bit two's complement: sign-extend from bit 28.
        qint32 v = qint32(_in.u29());
        // For example, 0x1fffffff is 536870911, and taking away 0x20000000 (536870912) gives -1.
        // 0x10000000 gives -268435456, the lowest value; 0x0fffffff has bit 28 clear and stays
        // 268435455.
        if (v & 0x10000000)
            v -= 0x20000000;
        return Value(qint64(v));
    }
    case Double: return Value(_in.f64());
    case String: return Value(readString());
    case XmlDoc: return readXml(true);
    case Date: return readDate();
    case Array: return readArray(depth);
    case Object: return readObject(depth);
    case Xml: return readXml(false);
    case ByteArray: return readBytes();
    case VectorInt:
    case VectorUInt:
    case VectorDouble:
    case VectorObject: return readVector(marker, depth);
    case Dictionary: return readDictionary(depth);
    default:
        _in.fail(QStringLiteral("unknown AMF3 type marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

// ---- 2. scalars, strings and references ------------------------------------------------

QString Amf3Decoder::readString() { return readStringBody(_in.u29()); }

QString Amf3Decoder::readStringBody(quint32 header)
{
    // The low bit tells a reference (0) from a text that follows (1); the other bits are the table
    // index or the length in bytes. Header 6 means entry 3, and header 7 means three bytes of
    // text.
    if (!(header & 1)) {
        const quint32 index = header >> 1;
        if (index >= _strings.size())
            _in.fail(QStringLiteral("string reference %1 past the table of %2").arg(index).arg(_strings.size()));
        StringSlot& s = _strings[index];
        // The number stored is one more than the index so that 0 can mean "not converted yet". The
        // first text converted is stored at index 0 with number 1, and later references to it skip
        // the UTF-8 conversion.
        if (!s.text) {
            _stringTexts.push_back(core::utf8Text(s.utf8, qsizetype(s.size)));
            s.text = quint32(_stringTexts.size());
        }
        return _stringTexts[s.text - 1];
    }
    const qsizetype len = qsizetype(header >> 1);
    // Returns before the table is touched. An entry for the empty text would shift the index of
    // every string after it, and readers of member names rely on the empty text as their end mark.
    if (len == 0)
        return QStringLiteral("");  // the empty text is never a reference
    const char* p = _in.take(len, "string");
    // Each non-empty inline text gets an entry, even one equal to an earlier text, because the
    // index counts texts sent and not distinct ones.
    _strings.push_back(StringSlot{p, quint32(len), 0});
    return core::utf8Text(p, len);
}

// Both vectors grow together, and the new entry is marked incomplete. Callers hold the returned
// index and not a reference, since nested reads may reallocate _objects.
size_t Amf3Decoder::reserveSlot()
{
    _objects.emplace_back();
    _complete.push_back(0);
    return _objects.size() - 1;
}

// Call once the body is fully read: from here on, references to this slot succeed.
void Amf3Decoder::fill(size_t slot, Value v)
{
    _objects[slot] = std::move(v);
    _complete[slot] = 1;
}

Value Amf3Decoder::objectReference(quint32 index)
{
    if (index >= _objects.size())
        _in.fail(QStringLiteral("object reference %1 past the table of %2").arg(index).arg(_objects.size()));
    // The slot exists but holds only a default Value. Returning it would silently put an undefined
    // value where the sender meant the enclosing object.
    if (!_complete[index])
        _in.fail(QStringLiteral("object reference %1 points back into an object still being read (cyclic graph)").arg(index));
    return _objects[index];
}

// With 1000 bytes of input, a 400-member array can be copied by reference twice, leaving 200; a
// third copy fails. Comparing before subtracting keeps the unsigned budget from wrapping round.
void Amf3Decoder::chargeCopy(size_t items, const char* what)
{
    if (items > _copyBudget)
        _in.fail(QStringLiteral("%1 bodies given by reference copy more members than the input holds").arg(QLatin1String(what)));
    _copyBudget -= items;
}

Value Amf3Decoder::readDate()
{
    // For dates the bits above the lowest carry nothing when the value is inline, so they are
    // ignored.
    const quint32 header = _in.u29();
    if (!(header & 1))
        return objectReference(header >> 1);
    const double ms = _in.f64();
    // Must come before the cast to qint64: converting NaN, an infinity or a double too large for
    // the integer type is undefined in C++. The cast then drops any fraction of a millisecond.
    if (!std::isfinite(ms) || std::fabs(ms) > MaxDateMs)
        _in.fail(QStringLiteral("date out of range"));
    Value v(QDateTime::fromMSecsSinceEpoch(qint64(ms), utcZone()));
    fill(reserveSlot(), v);
    return v;
}

// Both XML markers have the same layout. The flag is kept in the value so that the encoder can
// choose the same marker again.
Value Amf3Decoder::readXml(bool legacy)
{
    const quint32 header = _in.u29();
    if (!(header & 1))
        return objectReference(header >> 1);
    const qsizetype len = qsizetype(header >> 1);
    const char* p = _in.take(len, "XML");
    Value v(core::Xml{QString::fromUtf8(p, len), legacy});
    // Even an empty XML text takes an object slot, unlike an empty string in the string table. XML
    // text never enters the string table.
    fill(reserveSlot(), v);
    return v;
}

Value Amf3Decoder::readBytes()
{
    const quint32 header = _in.u29();
    if (!(header & 1))
        return objectReference(header >> 1);
    const qsizetype len = qsizetype(header >> 1);
    const char* p = _in.take(len, "byte array");
    // The QByteArray copies the bytes, so the value does not depend on the input buffer staying
    // alive.
    Value v(std::make_shared<QByteArray>(p, len));
    fill(reserveSlot(), v);
    return v;
}

// ---- 3. objects and traits -------------------------------------------------------------

Value Amf3Decoder::readObject(int depth)
{
    // The low bits of the header are read in turn: bit 0 says inline object, bit 1 inline traits,
    // bit 2 externalizable, bit 3 dynamic, and the rest is the sealed count. For example, 0x23 is
    // an inline object with new traits and two sealed members, and 0x05 is an inline object using
    // traits 1.
    const quint32 header = _in.u29();
    if (!(header & 1))
        return objectReference(header >> 1);

    Traits* traits = nullptr;
    if (!(header & 2)) {
        const quint32 index = header >> 2;
        if (index >= _traits.size())
            _in.fail(QStringLiteral("traits reference %1 past the table of %2").arg(index).arg(_traits.size()));
        traits = &_traits[index];
    } else {
        Traits t;
        t.externalizable = header & 4;
        t.dynamic = header & 8;
        const quint32 sealedCount = header >> 4;
        t.className = readString();
        // Each name takes at least its header byte, so a count beyond the bytes left cannot be
        // true. Checking first keeps a false count from causing a huge reserve.
        _in.needItems(sealedCount, 1, "sealed member");
        t.sealed.reserve(sealedCount);
        for (quint32 i = 0; i < sealedCount; ++i)
            t.sealed.push_back(readString());
        // Externalizable traits skip this because readExternal goes by the class name alone and
        // does not use the sealed list.
        if (!t.externalizable)
            layOutMembers(t);
        _traits.push_back(std::move(t));
        traits = &_traits.back();
    }

    // Taken before any member is read, so an outer object has a lower number than what it
    // contains. An object 0 holding an inline array makes that array number 1. Reserving later
    // would break every reference after it.
    const size_t slot = reserveSlot();
    if (traits->externalizable) {
        Value v = readExternal(*traits, slot, depth);
        fill(slot, v);
        return v;
    }

    // Every sealed member has a value of at least one byte.
    _in.needItems(traits->sealed.size(), 1, "sealed value");

    if (!traits->className.isEmpty()) {
        // The flag is separate from the factory because an unregistered class leaves the factory
        // empty. Without it, every object of an unknown class would repeat the lookup.
        if (!traits->factoryKnown) {
            traits->factory = _registry->factory(traits->className);
            traits->factoryKnown = true;
        }
        // A missing factory, or one that returns null, falls through to the generic reader. That
        // works because no member value has been consumed yet.
        if (std::shared_ptr<core::TypedObject> typed = traits->factory ? traits->factory() : nullptr) {
            // Positions run parallel to the sealed names and are asked of the first record only,
            // which saves a name lookup per member on later ones. A negative position means the
            // class did not offer the name, and setProperty gets it by name instead.
            if (!traits->positionsKnown) {
                traits->positions.reserve(traits->sealed.size());
                for (const QString& name : traits->sealed)
                    traits->positions.push_back(typed->propertyIndex(name));
                traits->positionsKnown = true;
            }
            for (size_t i = 0; i < traits->sealed.size(); ++i) {
                // The value goes straight into the call: one move fewer per member.
                if (const int at = traits->positions[i]; at >= 0)
                    typed->setPropertyAt(at, readValue(depth + 1));
                else
                    typed->setProperty(traits->sealed[i], readValue(depth + 1));
            }
            if (traits->dynamic) {
                // Dynamic members are name and value pairs closed by an empty name. The name must
                // be read before its value, and the loop consumes the end mark.
                for (QString name = readString(); !name.isEmpty(); name = readString())
                    typed->setProperty(name, readValue(depth + 1));
            }
            Value v(std::move(typed));
            fill(slot, v);
            return v;
        }
    }

    return readGenericObject(*traits, slot, depth);
}

// Names are compared here, once per traits, instead of once per object: a code table sends
// thousands of objects under one set of traits. Long lists go through a hash, so hostile
// traits with many members cannot make this quadratic.
void Amf3Decoder::layOutMembers(Traits& t) const
{
    // At 16 names the pairwise search makes at most 120 comparisons. The choice depends on the
    // whole list's length, so a long list fills the hash from its first name on.
    constexpr size_t LinearLimit = 16;
    const size_t n = t.sealed.size();
    // For the names a, b, a and an empty one, memberOf becomes 0, 1, 0, -1, memberCount is 2 and
    // plain is false.
    t.memberOf.assign(n, -1);
    t.memberCount = 0;
    t.plain = true;
    QHash<QString, int> seen;
    for (size_t i = 0; i < n; ++i) {
        const QString& name = t.sealed[i];
        // A member without a name cannot be addressed or written back (in a dynamic object
        // the empty name ends the members); its value is read and dropped.
        if (name.isEmpty()) {
            t.plain = false;
            continue;
        }
        int at = -1;
        if (n <= LinearLimit) {
            // Unnamed members hold -1 and are passed over. A match yields the place of the first
            // occurrence, because repeats store that same number.
            for (size_t j = 0; j < i && at < 0; ++j)
                if (t.memberOf[j] >= 0 && t.sealed[j] == name)
                    at = t.memberOf[j];
        } else if (auto it = seen.constFind(name); it != seen.constEnd()) {
            at = *it;
        }
        if (at >= 0) {
            t.plain = false;
            t.memberOf[i] = at;
            continue;
        }
        t.memberOf[i] = int(t.memberCount++);
        if (n > LinearLimit)
            seen.insert(name, t.memberOf[i]);
    }
}

Value Amf3Decoder::readGenericObject(const Traits& traits, size_t slot, int depth)
{
    // Used for objects without a class name and for classes that gave no instance; the class name
    // is kept on the object either way.
    auto obj = std::make_shared<core::Object>();
    obj->className = traits.className;
    auto& members = obj->properties;
    members.reserve(traits.memberCount);
    if (traits.plain) {
        for (const QString& name : traits.sealed)
            members.emplace_back(name, readValue(depth + 1));
    } else {
        for (size_t i = 0; i < traits.sealed.size(); ++i) {
            // Read before its place is looked at: a dropped member's bytes must still be consumed,
            // or the next value would start in the wrong spot. With the names a, b, a and the
            // values 1, 2, 3, the object ends up as a = 3, b = 2.
            Value v = readValue(depth + 1);
            const int at = traits.memberOf[i];
            if (at < 0)
                continue;
            // Places are handed out in order of first appearance: a new one is the next.
            if (size_t(at) == members.size())
                members.emplace_back(traits.sealed[i], std::move(v));
            else
                members[size_t(at)].second = std::move(v);
        }
    }
    if (traits.dynamic) {
        // layOutMembers could only compare sealed names. Dynamic names arrive with each object, so
        // they go through an index together with the members already present.
        PropertyIndex index;
        for (QString name = readString(); !name.isEmpty(); name = readString())
            index.set(members, name, readValue(depth + 1));
    }
    Value v(std::move(obj));
    fill(slot, v);
    return v;
}

// ---- 4. externalizable classes and the small message forms -----------------------------

Value Amf3Decoder::readExternal(const Traits& traits, size_t slot, int depth)
{
    const QString& name = traits.className;
    if (name == AmfClassNames::ArrayCollection) {
        // The body is the source array; the collection keeps its items, not its identity.
        const size_t tableBefore = _objects.size();
        Value source = readValue(depth + 1);
        // An inline array reserves at least one slot, so an unchanged table means that the source
        // was a reference, or a value that takes no slot. Only a referenced array is charged; the
        // members of an inline one were paid for with input bytes.
        const bool byReference = _objects.size() == tableBefore;
        auto list = std::make_shared<core::Array>();
        list->kind = core::Array::Kind::Collection;
        // Only a plain array can be a source: a vector's numbers outside the AMF3 integer range
        // would change kind once the list travels back as a plain array.
        auto a = source.asArray();
        if (a && a->kind == core::Array::Kind::Plain) {
            if (byReference)
                chargeCopy(a->dense.size() + a->assoc.size(), "ArrayCollection");
            list->dense = a->dense;
            list->assoc = a->assoc;
        } else if (a) {
            _in.fail(QStringLiteral("ArrayCollection whose source is a vector, not an array"));
        } else if (!source.isNullish()) {
            _in.fail(QStringLiteral("ArrayCollection whose source is a %1, not an array").arg(Value::kindName(source.kind())));
        }
        // Returned without filling the slot, which readObject does for every externalizable
        // result. Until then a source that refers back to its own collection is refused as cyclic.
        return Value(list);
    }
    if (name == AmfClassNames::ObjectProxy) {
        const size_t tableBefore = _objects.size();
        Value inner = readValue(depth + 1);
        // The object is copied before being marked, so that another reference to the same body
        // does not turn into a proxy too.
        if (auto o = inner.asObject()) {
            if (_objects.size() == tableBefore)
                chargeCopy(o->properties.size(), "ObjectProxy");
            auto proxy = std::make_shared<core::Object>(*o);
            proxy->objectProxy = true;
            return Value(proxy);
        }
        // Null and typed bodies come back without the wrapper, because the objectProxy mark exists
        // only on a generic Object.
        if (inner.isNullish() || inner.isTyped())
            return inner;
        _in.fail(QStringLiteral("ObjectProxy whose body is a %1, not an object").arg(Value::kindName(inner.kind())));
    }
    if (name == AmfClassNames::SmallAcknowledge || name == AmfClassNames::SmallAsync || name == AmfClassNames::SmallCommand)
        return readSmallMessage(name, depth);
    Q_UNUSED(slot);
    _in.fail(QStringLiteral("externalizable class \"%1\" cannot be read").arg(name));
}

namespace {

// A 16-byte UUID as its canonical upper-case text.
QString uuidText(const Value& v)
{
    auto b = v.bytes();
    // Anything that is not exactly 16 bytes gives an empty string, which callers take as "no id".
    // The bytes 00 to 0f give 00010203-0405-0607-0809-0A0B0C0D0E0F.
    if (!b || b->size() != 16)
        return QString();
    const QString hex = QString::fromLatin1(b->toHex()).toUpper();
    return hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) + QLatin1Char('-')
        + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12);
}

} // namespace

// The compact forms write each level of the message class hierarchy as a run of flag bytes
// (high bit: another flag byte follows) and then the values the flags announce. Flags a
// level does not know announce values that must still be read and dropped, so that a newer
// server's extra fields do not derail the stream.
Value Amf3Decoder::readSmallMessage(const QString& className, int depth)
{
    // Reads at least one byte, so a level that announces nothing still costs a zero byte. All flag
    // bytes of a level come before its first value, so the run must be finished before values are
    // read.
    auto readFlags = [this] {
        std::vector<quint8> flags;
        quint8 f;
        do {
            f = _in.u8();
            flags.push_back(f);
        } while (f & 0x80);
        return flags;
    };
    // Bits below "known" have been handled by the caller, and bit 7 is the continuation mark, not
    // a value. With flags 0x05 and two known bits, only bit 2 remains, so one value is read and
    // dropped.
    auto skipUnknown = [this, depth](quint8 flags, int known) {
        if ((flags >> known) == 0)
            return;
        for (int bit = known; bit < 7; ++bit)
            if ((flags >> bit) & 1)
                readValue(depth + 1);
    };

    auto msg = std::make_shared<core::Object>();
    // Abstract message: body, clientId, destination, headers, messageId, timestamp, timeToLive;
    // then the UUID byte forms of clientId and messageId.
    static const char* const first[] = {"body", "clientId", "destination", "headers", "messageId", "timestamp", "timeToLive"};
    const std::vector<quint8> base = readFlags();
    for (size_t i = 0; i < base.size(); ++i) {
        const quint8 f = base[i];
        if (i == 0) {
            // Values follow in bit order, lowest first, and the names above are listed in that
            // order. Flags 0x11 mean body and then messageId.
            for (int bit = 0; bit < 7; ++bit)
                if ((f >> bit) & 1)
                    msg->set(QLatin1String(first[bit]), readValue(depth + 1));
        } else if (i == 1) {
            // The value is consumed even when it does not convert to an id; the field is then not
            // set from it.
            if (f & 0x01) {
                const QString id = uuidText(readValue(depth + 1));
                if (!id.isEmpty()) msg->set(QStringLiteral("clientId"), id);
            }
            if (f & 0x02) {
                const QString id = uuidText(readValue(depth + 1));
                if (!id.isEmpty()) msg->set(QStringLiteral("messageId"), id);
            }
            skipUnknown(f, 2);
        } else {
            skipUnknown(f, 0);
        }
    }
    // Async message: correlationId and its UUID byte form.
    const std::vector<quint8> async = readFlags();
    for (size_t i = 0; i < async.size(); ++i) {
        const quint8 f = async[i];
        if (i == 0) {
            if (f & 0x01)
                msg->set(QStringLiteral("correlationId"), readValue(depth + 1));
            if (f & 0x02) {
                const QString id = uuidText(readValue(depth + 1));
                if (!id.isEmpty()) msg->set(QStringLiteral("correlationId"), id);
            }
            skipUnknown(f, 2);
        } else {
            skipUnknown(f, 0);
        }
    }
    // Acknowledge adds a level whose flags name nothing kept here, so all its values are dropped.
    // Command adds one with operation in bit 0 of the first byte. Async has no further level, and
    // reading one would eat into the next value.
    if (className == AmfClassNames::SmallAcknowledge) {
        msg->className = AmfClassNames::AcknowledgeMessage;
        for (quint8 f : readFlags())
            skipUnknown(f, 0);
    } else if (className == AmfClassNames::SmallCommand) {
        msg->className = AmfClassNames::CommandMessage;
        const std::vector<quint8> cmd = readFlags();
        for (size_t i = 0; i < cmd.size(); ++i) {
            if (i == 0 && (cmd[i] & 0x01))
                msg->set(QStringLiteral("operation"), readValue(depth + 1));
            skipUnknown(cmd[i], i == 0 ? 1 : 0);
        }
    } else {
        msg->className = AmfClassNames::AsyncMessage;
    }
    return Value(msg);
}

// ---- 5. arrays, vectors, dictionaries ---------------------------------------------------

Value Amf3Decoder::readArray(int depth)
{
    const quint32 header = _in.u29();
    if (!(header & 1))
        return objectReference(header >> 1);
    const quint32 denseCount = header >> 1;
    // Refuses a false count before the named part is read. The second check below is still needed,
    // because the named members have used up input since.
    _in.needItems(denseCount, 1, "array element");
    const size_t slot = reserveSlot();
    auto a = std::make_shared<core::Array>();
    PropertyIndex index;
    // The associative part comes first and ends with an empty key, which is present even when
    // there are no named members.
    for (QString key = readString(); !key.isEmpty(); key = readString())
        index.set(a->assoc, key, readValue(depth + 1));
    _in.needItems(denseCount, 1, "array element");
    a->dense.reserve(denseCount);
    for (quint32 i = 0; i < denseCount; ++i)
        a->dense.push_back(readValue(depth + 1));
    Value v(std::move(a));
    fill(slot, v);
    return v;
}

// The element count and the fixed flag are common to all kinds. The numeric kinds store bare
// big-endian numbers without markers, so their elements never touch the reference tables.
Value Amf3Decoder::readVector(quint8 marker, int depth)
{
    const quint32 header = _in.u29();
    if (!(header & 1))
        return objectReference(header >> 1);
    const quint32 count = header >> 1;
    const bool fixed = _in.u8() != 0;
    const size_t slot = reserveSlot();
    auto a = std::make_shared<core::Array>();
    a->fixed = fixed;
    switch (marker) {
    case VectorInt:
        a->kind = core::Array::Kind::VectorInt;
        _in.needItems(count, 4, "int vector element");
        a->dense.reserve(count);
        // The two integer kinds read the same 32 bits and differ in sign: 0xffffffff is -1 here
        // and 4294967295 in an unsigned vector.
        for (quint32 i = 0; i < count; ++i)
            a->dense.emplace_back(qint64(qint32(_in.u32())));
        break;
    case VectorUInt:
        a->kind = core::Array::Kind::VectorUInt;
        _in.needItems(count, 4, "uint vector element");
        a->dense.reserve(count);
        for (quint32 i = 0; i < count; ++i)
            a->dense.emplace_back(qint64(_in.u32()));
        break;
    case VectorDouble:
        a->kind = core::Array::Kind::VectorDouble;
        _in.needItems(count, 8, "double vector element");
        a->dense.reserve(count);
        for (quint32 i = 0; i < count; ++i)
            a->dense.emplace_back(_in.f64());
        break;
    default:
        a->kind = core::Array::Kind::VectorObject;
        // The element type name goes through the string table like any other string, so it counts
        // towards later string references.
        a->typeName = readString();
        _in.needItems(count, 1, "object vector element");
        a->dense.reserve(count);
        for (quint32 i = 0; i < count; ++i)
            a->dense.push_back(readValue(depth + 1));
        break;
    }
    Value v(std::move(a));
    fill(slot, v);
    return v;
}

Value Amf3Decoder::readDictionary(int depth)
{
    const quint32 header = _in.u29();
    if (!(header & 1))
        return objectReference(header >> 1);
    const quint32 count = header >> 1;
    auto d = std::make_shared<core::Dictionary>();
    d->weakKeys = _in.u8() != 0;
    // Two bytes is the least an entry can take: one marker for the key and one for the value.
    _in.needItems(count, 2, "dictionary entry");
    const size_t slot = reserveSlot();
    d->entries.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        Value key = readValue(depth + 1);
        Value value = readValue(depth + 1);
        // Entries stay a list in input order; keys may be of any kind, and equal keys are not
        // merged.
        d->entries.emplace_back(std::move(key), std::move(value));
    }
    Value v(std::move(d));
    fill(slot, v);
    return v;
}

} // namespace platform::amf
