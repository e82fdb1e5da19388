#include "Amf0Encoder.h"

#include "platform/core/TypedObject.h"

#include <cstring>

namespace platform::amf {

using core::Value;

AmfResult<QByteArray> Amf0Encoder::encode(const Value& value, const Options& options)
{
    QByteArray out;
    try {
        Amf0Encoder encoder(out, options);
        encoder.writeValue(value);
    } catch (const AmfEncodeFailure& f) {
        return AmfResult<QByteArray>::failure(f.message);
    }
    return AmfResult<QByteArray>::success(std::move(out));
}

Amf0Encoder::Amf0Encoder(QByteArray& out, const Options& options)
    : _out(out), _options(options), _amf3(out, Amf3Encoder::Options{options.maxDepth})
{
}

void Amf0Encoder::reset()
{
    _objects.clear();
    _keepAlive.clear();
    _amf3.reset();
}

void Amf0Encoder::writeU16(quint16 v)
{
    const char buf[2] = {char(v >> 8), char(v)};
    _out.append(buf, 2);
}

void Amf0Encoder::writeU32(quint32 v)
{
    const char buf[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    _out.append(buf, 4);
}

void Amf0Encoder::writeDouble(double d)
{
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    writeU32(quint32(bits >> 32));
    writeU32(quint32(bits));
}

void Amf0Encoder::writeUtf8(const QString& s)
{
    QByteArray utf8 = s.toUtf8();
    if (utf8.size() > 0xffff)
        utf8.truncate(0xffff);
    writeU16(quint16(utf8.size()));
    _out.append(utf8);
}

bool Amf0Encoder::writeReference(const void* identity)
{
    auto [it, inserted] = _objects.emplace(identity, int(_objects.size()));
    if (!inserted && it->second <= 0xffff) {
        _out.append(char(0x07));
        writeU16(quint16(it->second));
        return true;
    }
    return false;
}

void Amf0Encoder::writeMembers(const std::vector<std::pair<QString, Value>>& members, int depth)
{
    for (const auto& [k, e] : members) {
        if (k.isEmpty())
            continue;  // an empty name is the end marker
        writeUtf8(k);
        writeValue(e, depth + 1);
    }
    writeU16(0);
    _out.append(char(0x09));
}

void Amf0Encoder::switchToAmf3(const Value& value, int depth)
{
    _out.append(char(0x11));
    _amf3.writeValue(value, depth);
}

void Amf0Encoder::writeValue(const Value& v, int depth)
{
    if (depth > _options.maxDepth)
        throw AmfEncodeFailure{QStringLiteral("values nested deeper than %1").arg(_options.maxDepth)};
    using K = Value::Kind;
    auto plainList = [](const Value& x) {
        auto a = x.asArray();
        return a && a->kind == core::Array::Kind::Plain && a->assoc.empty();
    };
    if (_options.mode == Mode::Amf3Objects) {
        if (plainList(v)) {
            auto a = v.asArray();
            if (writeReference(a.get()))
                return;
            _out.append(char(0x0a));
            writeU32(quint32(a->dense.size()));
            for (const Value& e : a->dense)
                writeValue(e, depth + 1);
            return;
        }
        switchToAmf3(v, depth);
        return;
    }
    switch (v.kind()) {
    case K::Undefined: _out.append(char(0x06)); return;
    case K::Null: _out.append(char(0x05)); return;
    case K::Bool: _out.append(char(0x01)); _out.append(char(v.toBool() ? 1 : 0)); return;
    case K::Int:
    case K::Double: _out.append(char(0x00)); writeDouble(v.toDouble()); return;
    case K::String: {
        const QByteArray utf8 = v.asString()->toUtf8();
        if (utf8.size() <= 0xffff) {
            _out.append(char(0x02));
            writeU16(quint16(utf8.size()));
        } else {
            _out.append(char(0x0c));
            writeU32(quint32(utf8.size()));
        }
        _out.append(utf8);
        return;
    }
    case K::Date: {
        const QDateTime d = v.toDate();
        if (!d.isValid()) {
            _out.append(char(0x05));
            return;
        }
        _out.append(char(0x0b));
        writeDouble(double(d.toMSecsSinceEpoch()));
        writeU16(0);
        return;
    }
    case K::Xml: {
        const QByteArray utf8 = v.asXml()->text.toUtf8();
        _out.append(char(0x0f));
        writeU32(quint32(utf8.size()));
        _out.append(utf8);
        return;
    }
    case K::Array: {
        auto a = v.asArray();
        if (a->kind != core::Array::Kind::Plain) {
            switchToAmf3(v, depth);
            return;
        }
        if (writeReference(a.get()))
            return;
        if (a->assoc.empty()) {
            _out.append(char(0x0a));
            writeU32(quint32(a->dense.size()));
            for (const Value& e : a->dense)
                writeValue(e, depth + 1);
            return;
        }
        _out.append(char(0x08));
        writeU32(quint32(a->dense.size() + a->assoc.size()));
        std::vector<std::pair<QString, Value>> members;
        members.reserve(a->dense.size() + a->assoc.size());
        for (size_t i = 0; i < a->dense.size(); ++i)
            members.emplace_back(QString::number(i), a->dense[i]);
        members.insert(members.end(), a->assoc.begin(), a->assoc.end());
        writeMembers(members, depth);
        return;
    }
    case K::Object: {
        auto o = v.asObject();
        if (o->objectProxy) {
            switchToAmf3(v, depth);
            return;
        }
        if (writeReference(o.get()))
            return;
        if (o->className.isEmpty()) {
            _out.append(char(0x03));
        } else {
            _out.append(char(0x10));
            writeUtf8(o->className);
        }
        writeMembers(o->properties, depth);
        return;
    }
    case K::Typed: {
        auto t = v.asTyped();
        if (writeReference(t.get()))
            return;
        _out.append(char(0x10));
        writeUtf8(t->className());
        std::vector<std::pair<QString, Value>> members;
        for (const QString& n : t->propertyNames()) {
            members.emplace_back(n, t->getProperty(n));
            _keepAlive.push_back(members.back().second);  // see Amf3Encoder::writeTyped
        }
        writeMembers(members, depth);
        return;
    }
    case K::Bytes:
    case K::Dictionary: switchToAmf3(v, depth); return;
    }
}

} // namespace platform::amf
