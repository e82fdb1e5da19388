/*
 * Turns a tree of values into bytes and back. encode puts a magic prefix before what Writer
 * produces: one tag byte per value, then its content, with containers writing their items by
 * recursion. decode checks the prefix, lets Reader walk the same layout and accepts the result
 * only when no byte is left over. Writer and Reader must change together, since the fields carry
 * no names or types of their own and are known by order alone. Encoding fails by throwing
 * StoreError, while malformed bytes are reported in the error of the result.
 */
#include "StoredValueCodec.h"

#include "StoreError.h"

#include "platform/core/TypedObject.h"

#include <QtEndian>
#include <unordered_set>

namespace platform::store {

using platform::core::Array;
using platform::core::Dictionary;
using platform::core::Object;
using platform::core::TypeRegistry;
using platform::core::Value;

namespace {

// decode compares all 5 bytes, so changing one of them makes every file already written count as
// "not a store file".
const QByteArray kMagic("TLVS\x01", 5);
constexpr int kMaxDepth = 128;

// These numbers are stored in the files: TInt is 4 and TXml is 14. A new tag belongs at the end,
// because one put in the middle would shift the later ones and old files would be misread.
enum Tag : quint8 {
    TUndefined = 0, TNull, TFalse, TTrue, TInt, TDouble, TString, TDate, TInvalidDate, TBytes,
    TArray, TObject, TDictionary, TTyped, TXml
};

class Writer {
public:
    QByteArray out;

    void u8(quint8 v) { out.append(char(v)); }
    void u32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        out.append(b, 4);
    }
    void i64(qint64 v)
    {
        char b[8];
        qToBigEndian(v, b);
        out.append(b, 8);
    }
    // The length goes first, in bytes: "abc" becomes 00 00 00 03 61 62 63.
    void blob(const QByteArray& b)
    {
        u32(quint32(b.size()));
        out.append(b);
    }
    // The length written is that of the UTF-8 form, not the number of characters: "é" counts as 2.
    void text(const QString& s) { blob(s.toUtf8()); }

    // A count, then each name followed by its value. A single pair "a" = true takes 4 + 5 + 1 = 10
    // bytes.
    void props(const std::vector<std::pair<QString, Value>>& p)
    {
        u32(quint32(p.size()));
        for (const auto& [k, v] : p) {
            text(k);
            value(v);
        }
    }

    void value(const Value& v)
    {
        switch (v.kind()) {
        case Value::Kind::Undefined: u8(TUndefined); return;
        case Value::Kind::Null: u8(TNull); return;
        case Value::Kind::Bool: u8(v.toBool() ? TTrue : TFalse); return;
        case Value::Kind::Int: u8(TInt); i64(v.toInt()); return;
        case Value::Kind::Double: {
            u8(TDouble);
            const double d = v.toDouble();
            qint64 bits;
            // Copying the bits keeps the number exact, including negative zero and NaN, which a
            // text form could lose.
            memcpy(&bits, &d, 8);
            i64(bits);
            return;
        }
        case Value::Kind::String: u8(TString); text(*v.asString()); return;
        case Value::Kind::Date: {
            const QDateTime d = v.toDate();
            // An invalid date has no millisecond count to write, so it gets a tag of its own
            // without content.
            if (!d.isValid()) {
                u8(TInvalidDate);
                return;
            }
            u8(TDate);
            i64(d.toMSecsSinceEpoch());
            return;
        }
        case Value::Kind::Bytes: u8(TBytes); blob(*v.bytes()); return;
        case Value::Kind::Xml: u8(TXml); text(v.asXml()->text); u8(v.asXml()->legacyDocument ? 1 : 0); return;
        case Value::Kind::Array: {
            auto a = v.asArray();
            // Each container is entered before its items and left after them, so _path holds just
            // the chain from the root down to here.
            enter(a.get());
            u8(TArray);
            u8(quint8(a->kind));
            u8(a->fixed ? 1 : 0);
            text(a->typeName);
            u32(quint32(a->dense.size()));
            for (const Value& item : a->dense)
                value(item);
            props(a->assoc);
            leave(a.get());
            return;
        }
        case Value::Kind::Object: {
            auto o = v.asObject();
            enter(o.get());
            u8(TObject);
            text(o->className);
            props(o->properties);
            leave(o.get());
            return;
        }
        case Value::Kind::Dictionary: {
            auto d = v.asDictionary();
            enter(d.get());
            u8(TDictionary);
            u8(d->weakKeys ? 1 : 0);
            u32(quint32(d->entries.size()));
            for (const auto& [k, val] : d->entries) {
                value(k);
                value(val);
            }
            leave(d.get());
            return;
        }
        case Value::Kind::Typed: {
            auto t = v.asTyped();
            enter(t.get());
            u8(TTyped);
            text(t->className());
            std::vector<std::pair<QString, Value>> p;
            // A typed object is asked for its properties by name, and the list is written in the
            // same form as that of a plain object.
            for (const QString& name : t->propertyNames())
                p.emplace_back(name, t->getProperty(name));
            props(p);
            leave(t.get());
            return;
        }
        }
    }

private:
    // The reader refuses a file nested deeper than kMaxDepth, so such a value is refused here:
    // written, it would pass for saved and take the whole store with it at the next start.
    void enter(const void* p)
    {
        // With 128 containers open the next one is refused. The 128th sits at depth 127 for the
        // reader and its items at depth 128, the last depth that the reader accepts.
        if (_path.size() >= size_t(kMaxDepth))
            throw StoreError(QStringLiteral("the value nests deeper than %1 levels and cannot be stored").arg(kMaxDepth));
        // Only a container inside itself is refused. One that is reached twice side by side has
        // been left in between, so it is written twice and comes back as two separate objects.
        if (!_path.insert(p).second)
            throw StoreError(QStringLiteral("the value refers to itself and cannot be stored"));
    }
    void leave(const void* p) { _path.erase(p); }
    std::unordered_set<const void*> _path;  // the containers around the value being written
};

// Reads from the front with _at as the position. Each method gives false once something is wrong
// and callers pass that straight up, so after a failure the reader and the partly filled output
// must not be used, apart from error.
class Reader {
public:
    explicit Reader(const QByteArray& b) : _b(b) {}
    QString error;

    bool atEnd() const { return _at == _b.size(); }

    bool need(qint64 n)
    {
        // Comparing with the bytes left, rather than adding n to _at, avoids any overflow for a
        // large n.
        if (n < 0 || _b.size() - _at < n)
            return fail(QStringLiteral("the store file is cut short or damaged"));
        return true;
    }
    bool fail(const QString& m)
    {
        // The first message is kept, as it is nearest to the cause. The result is false every
        // time, so callers can return fail(...) directly.
        if (error.isEmpty())
            error = m;
        return false;
    }
    bool u8(quint8& v)
    {
        if (!need(1))
            return false;
        v = quint8(_b.at(_at++));
        return true;
    }
    bool u32(quint32& v)
    {
        if (!need(4))
            return false;
        v = qFromBigEndian<quint32>(_b.constData() + _at);
        _at += 4;
        return true;
    }
    bool i64(qint64& v)
    {
        if (!need(8))
            return false;
        v = qFromBigEndian<qint64>(_b.constData() + _at);
        _at += 8;
        return true;
    }
    bool blob(QByteArray& out)
    {
        quint32 n;
        // A length is checked against the bytes left before anything is copied: a length of 10
        // with 4 bytes left fails here.
        if (!u32(n) || !need(n))
            return false;
        out = _b.mid(_at, n);
        _at += n;
        return true;
    }
    bool text(QString& out)
    {
        QByteArray b;
        if (!blob(b))
            return false;
        out = QString::fromUtf8(b);
        return true;
    }
    // Each element takes at least one byte: a count larger than the bytes left is a lie.
    bool count(quint32& n)
    {
        if (!u32(n))
            return false;
        if (qint64(n) > _b.size() - _at)
            return fail(QStringLiteral("the store file is cut short or damaged"));
        return true;
    }
    // The depth is used as given for each value, so a caller that is a container passes its own
    // depth plus one.
    bool props(std::vector<std::pair<QString, Value>>& out, int depth)
    {
        quint32 n;
        if (!count(n))
            return false;
        out.reserve(n);
        for (quint32 i = 0; i < n; ++i) {
            QString k;
            Value v;
            if (!text(k) || !value(v, depth))
                return false;
            out.emplace_back(std::move(k), std::move(v));
        }
        return true;
    }

    bool value(Value& out, int depth)
    {
        // This bounds the recursion, so a damaged file cannot exhaust the stack.
        if (depth > kMaxDepth)
            return fail(QStringLiteral("the store file nests deeper than %1 levels").arg(kMaxDepth));
        quint8 tag;
        if (!u8(tag))
            return false;
        switch (tag) {
        case TUndefined: out = Value(); return true;
        case TNull: out = Value::null(); return true;
        case TFalse: out = Value(false); return true;
        case TTrue: out = Value(true); return true;
        case TInt: {
            qint64 v;
            if (!i64(v))
                return false;
            out = Value(v);
            return true;
        }
        case TDouble: {
            qint64 bits;
            if (!i64(bits))
                return false;
            double d;
            memcpy(&d, &bits, 8);
            out = Value(d);
            return true;
        }
        case TString: {
            QString s;
            if (!text(s))
                return false;
            out = Value(s);
            return true;
        }
        case TDate: {
            qint64 ms;
            if (!i64(ms))
                return false;
            // The instant comes back exactly to the millisecond, but in UTC, since the time zone
            // was not written.
            out = Value(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
            return true;
        }
        case TInvalidDate: out = Value(QDateTime()); return true;
        case TBytes: {
            QByteArray b;
            if (!blob(b))
                return false;
            out = Value(b);
            return true;
        }
        case TXml: {
            platform::core::Xml x;
            quint8 legacy;
            if (!text(x.text) || !u8(legacy))
                return false;
            x.legacyDocument = legacy != 0;
            out = Value(x);
            return true;
        }
        case TArray: {
            auto a = std::make_shared<Array>();
            quint8 kind, fixed;
            quint32 n;
            // The conditions run from left to right, and that order is the order of the fields in
            // the file.
            if (!u8(kind) || !u8(fixed) || !text(a->typeName) || !count(n))
                return false;
            // Checked before the cast below, so a number above the last accepted kind never
            // becomes a Kind.
            if (kind > quint8(Array::Kind::VectorObject))
                return fail(QStringLiteral("the store file holds an unknown list kind"));
            a->kind = Array::Kind(kind);
            a->fixed = fixed != 0;
            // count has already limited n to the bytes left, so a damaged number cannot ask for an
            // enormous reserve.
            a->dense.reserve(n);
            for (quint32 i = 0; i < n; ++i) {
                Value v;
                if (!value(v, depth + 1))
                    return false;
                a->dense.push_back(std::move(v));
            }
            if (!props(a->assoc, depth + 1))
                return false;
            out = Value(a);
            return true;
        }
        case TObject: {
            auto o = std::make_shared<Object>();
            if (!text(o->className) || !props(o->properties, depth + 1))
                return false;
            out = Value(o);
            return true;
        }
        case TDictionary: {
            auto d = std::make_shared<Dictionary>();
            quint8 weak;
            quint32 n;
            if (!u8(weak) || !count(n))
                return false;
            d->weakKeys = weak != 0;
            for (quint32 i = 0; i < n; ++i) {
                Value k, v;
                // Key and value alternate, and a key may be a container itself, so both go one
                // level deeper.
                if (!value(k, depth + 1) || !value(v, depth + 1))
                    return false;
                d->entries.emplace_back(std::move(k), std::move(v));
            }
            out = Value(d);
            return true;
        }
        case TTyped: {
            QString className;
            std::vector<std::pair<QString, Value>> p;
            if (!text(className) || !props(p, depth + 1))
                return false;
            // When the registry gives no object for the name, the fields and the class name are
            // kept in a general object instead, so the data is not lost.
            if (auto typed = TypeRegistry::instance().create(className)) {
                for (const auto& [k, v] : p)
                    typed->setProperty(k, v);
                out = Value(typed);
            } else {
                out = Value::object(std::move(p), className);
            }
            return true;
        }
        default: return fail(QStringLiteral("the store file holds an unknown value tag %1").arg(tag));
        }
    }

private:
    // Held by reference, so the array must outlive the reader; decode keeps body in a local
    // variable for this.
    const QByteArray& _b;
    qint64 _at = 0;
};

} // namespace

QByteArray StoredValueCodec::encode(const Value& value)
{
    Writer w;
    w.out = kMagic;
    // May throw StoreError for a value that contains itself or nests too deep; no bytes are
    // returned then.
    w.value(value);
    return w.out;
}

DecodedValue StoredValueCodec::decode(const QByteArray& bytes)
{
    DecodedValue r;
    if (!bytes.startsWith(kMagic)) {
        r.error = QStringLiteral("not a store file");
        return r;
    }
    const QByteArray body = bytes.mid(kMagic.size());
    Reader reader(body);
    Value v;
    if (!reader.value(v, 0)) {
        r.error = reader.error;
        return r;
    }
    // A complete value followed by more bytes is refused as well, since that is not something
    // encode writes.
    if (!reader.atEnd()) {
        r.error = QStringLiteral("the store file has bytes after its value");
        return r;
    }
    // The value is set only after both checks, so a failed decode never hands out a partly read
    // tree.
    r.value = std::move(v);
    return r;
}

} // namespace platform::store
