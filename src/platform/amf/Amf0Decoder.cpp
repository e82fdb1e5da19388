#include "Amf0Decoder.h"

#include "AmfReader.h"
#include "PropertyIndex.h"

#include "platform/core/TypedObject.h"

#include <QTimeZone>
#include <cmath>

namespace platform::amf {

using core::Value;

namespace {

enum Marker : quint8 {
    Number = 0x00, Boolean = 0x01, String = 0x02, Object = 0x03, MovieClip = 0x04, Null = 0x05,
    Undefined = 0x06, Reference = 0x07, EcmaArray = 0x08, ObjectEnd = 0x09, StrictArray = 0x0a,
    Date = 0x0b, LongString = 0x0c, Unsupported = 0x0d, RecordSet = 0x0e, XmlDocument = 0x0f,
    TypedObject = 0x10, AvmPlus = 0x11,
};

} // namespace

AmfResult<Value> Amf0Decoder::decode(QByteArrayView data, const Options& options)
{
    AmfReader reader(data);
    return decodeGuarded<Value>(reader, true, [&] {
        Amf0Decoder decoder(reader, options);
        return decoder.readValue();
    });
}

Amf0Decoder::Amf0Decoder(AmfReader& reader, const Options& options) : _in(reader), _options(options), _amf3(reader, options) {}

void Amf0Decoder::reset()
{
    _objects.clear();
    _complete.clear();
    _amf3.reset();
}

QString Amf0Decoder::readUtf8()
{
    const quint16 len = _in.u16();
    if (len == 0)
        return QStringLiteral("");
    const char* p = _in.take(len, "string");
    return QString::fromUtf8(p, len);
}

QString Amf0Decoder::readLongUtf8()
{
    const quint32 len = _in.u32();
    if (len == 0)
        return QStringLiteral("");
    const char* p = _in.take(qsizetype(len), "long string");
    return QString::fromUtf8(p, qsizetype(len));
}

size_t Amf0Decoder::reserveSlot()
{
    if (_objects.size() >= 0xffff)
        _in.fail(QStringLiteral("more than 65535 AMF0 objects"));
    _objects.emplace_back();
    _complete.push_back(0);
    return _objects.size() - 1;
}

void Amf0Decoder::readMembers(std::vector<std::pair<QString, Value>>& into, int depth)
{
    PropertyIndex index;
    for (;;) {
        QString name = readUtf8();
        if (name.isEmpty()) {
            const quint8 end = _in.u8();
            if (end != ObjectEnd)
                _in.fail(QStringLiteral("empty member name not followed by the object end marker"));
            return;
        }
        index.set(into, name, readValue(depth + 1));
    }
}

Value Amf0Decoder::readTyped(int depth)
{
    const QString className = readUtf8();
    const size_t slot = reserveSlot();
    std::vector<std::pair<QString, Value>> members;
    readMembers(members, depth);
    Value v;
    if (auto typed = className.isEmpty() ? nullptr : (_options.registry ? _options.registry : &core::TypeRegistry::instance())->create(className)) {
        for (auto& [k, e] : members)
            typed->setProperty(k, e);
        v = Value(std::move(typed));
    } else {
        auto o = std::make_shared<core::Object>();
        o->className = className;
        o->properties = std::move(members);
        v = Value(std::move(o));
    }
    _objects[slot] = v;
    _complete[slot] = 1;
    return v;
}

Value Amf0Decoder::readValue(int depth)
{
    if (depth > _options.maxDepth)
        _in.fail(QStringLiteral("values nested deeper than %1").arg(_options.maxDepth));
    const quint8 marker = _in.u8();
    switch (marker) {
    case Number: return Value(_in.f64());
    case Boolean: return Value(_in.u8() != 0);
    case String: return Value(readUtf8());
    case LongString: return Value(readLongUtf8());
    case Null: return Value::null();
    case Undefined:
    case Unsupported: return Value();
    case Object: {
        const size_t slot = reserveSlot();
        auto o = std::make_shared<core::Object>();
        readMembers(o->properties, depth);
        Value v(std::move(o));
        _objects[slot] = v;
        _complete[slot] = 1;
        return v;
    }
    case TypedObject: return readTyped(depth);
    case Reference: {
        const quint16 index = _in.u16();
        if (index >= _objects.size())
            _in.fail(QStringLiteral("AMF0 reference %1 past the table of %2").arg(index).arg(_objects.size()));
        if (!_complete[index])
            _in.fail(QStringLiteral("AMF0 reference %1 points back into an object still being read (cyclic graph)").arg(index));
        return _objects[index];
    }
    case EcmaArray: {
        _in.u32();  // a count hint only; the members end with the end marker
        const size_t slot = reserveSlot();
        auto a = std::make_shared<core::Array>();
        readMembers(a->assoc, depth);
        Value v(std::move(a));
        _objects[slot] = v;
        _complete[slot] = 1;
        return v;
    }
    case StrictArray: {
        const quint32 count = _in.u32();
        _in.needItems(count, 1, "strict array element");
        const size_t slot = reserveSlot();
        auto a = std::make_shared<core::Array>();
        a->dense.reserve(count);
        for (quint32 i = 0; i < count; ++i)
            a->dense.push_back(readValue(depth + 1));
        Value v(std::move(a));
        _objects[slot] = v;
        _complete[slot] = 1;
        return v;
    }
    case Date: {
        const double ms = _in.f64();
        _in.u16();  // time zone: unused by every writer, the time itself is UTC
        if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15)
            _in.fail(QStringLiteral("date out of range"));
        return Value(QDateTime::fromMSecsSinceEpoch(qint64(ms), QTimeZone::utc()));
    }
    case XmlDocument: return Value(core::Xml{readLongUtf8(), true});
    case AvmPlus: return _amf3.readValue(depth + 1);
    case ObjectEnd: _in.fail(QStringLiteral("object end marker outside an object"));
    case MovieClip:
    case RecordSet: _in.fail(QStringLiteral("AMF0 type 0x%1 is not supported").arg(marker, 2, 16, QLatin1Char('0')));
    default: _in.fail(QStringLiteral("unknown AMF0 type marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

} // namespace platform::amf
