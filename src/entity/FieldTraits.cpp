/*
 * Converts loosely typed values to the C++ types of record fields, and deep-copies values and
 * records. The scalar conversions return false for a value they cannot take and then leave the
 * target as it was; null and undefined succeed and give the type's empty state. Copies of values
 * and of records run through one DeepCopier, which remembers finished and half-built copies by
 * source address. A copy started from inside another finds the same copier through g_copyUnderWay,
 * so shared parts and cycles keep their shape.
 */
#include "FieldTraits.h"

#include "JsonText.h"
#include "Record.h"

#include <unordered_map>

namespace orvalen::entity {

QString fieldKindName(FieldKind kind)
{
    // Indexed by the enum's numeric value, so the order here must match FieldKind: a kind inserted
    // in one place needs its name at the same position in the other.
    static const char* names[] = {"text", "date-time", "real", "int", "bool", "bytes", "list", "record", "any", "xml"};
    return QString::fromLatin1(names[int(kind)]);
}

namespace fieldconv {

namespace {
// Blank text counts as "no number": it succeeds with NaN, which a real field keeps and an int
// field turns into 0. Text such as "12abc" fails and leaves out untouched.
bool parseNumber(const QString& s, double& out)
{
    const QString t = s.trimmed();
    if (t.isEmpty()) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    bool ok = false;
    const double d = t.toDouble(&ok);  // C locale, "1e3" and "-0.5" included
    if (ok)
        out = d;
    return ok;
}

qint32 toInt32(double d)
{
    // The wrap-around of a 32-bit conversion, NaN and infinities giving 0.
    if (!std::isfinite(d))
        return 0;
    // Reducing modulo 2^32 first keeps the cast to qint64 in range even for 1e300. 4294967295
    // stays as it is and ends as -1; -1.5 truncates to -1, becomes 4294967295 and also ends as -1.
    const double m = std::fmod(std::trunc(d), 4294967296.0);
    const quint32 u = quint32(qint64(m < 0 ? m + 4294967296.0 : m));
    return qint32(u);
}
} // namespace

// Null clears the text to absent, even where the field had a default such as "0". Doubles go
// through JsonText::number, so 15.0 reads "15" as it would in JSON. Composite kinds are refused.
bool textFromValue(const Value& v, MaybeText& out)
{
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: out.reset(); return true;
    case Value::Kind::String: out = *v.asString(); return true;
    case Value::Kind::Int: out = QString::number(v.toInt()); return true;
    case Value::Kind::Double: out = JsonText::number(v.toDouble()); return true;
    case Value::Kind::Bool: out = v.toBool() ? QStringLiteral("true") : QStringLiteral("false"); return true;
    default: return false;
    }
}

bool realFromValue(const Value& v, double& out)
{
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: out = std::numeric_limits<double>::quiet_NaN(); return true;
    case Value::Kind::Int:
    case Value::Kind::Double: out = v.toDouble(); return true;
    case Value::Kind::Bool: out = v.toBool() ? 1 : 0; return true;
    case Value::Kind::String: return parseNumber(*v.asString(), out);
    default: return false;
    }
}

// Numbers wrap instead of failing: 2147483648 becomes -2147483648. Fractions are cut towards zero,
// so both 2.9 and the text "2.9" give 2.
bool intFromValue(const Value& v, qint32& out)
{
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: out = 0; return true;
    case Value::Kind::Int: out = toInt32(double(v.toInt())); return true;
    case Value::Kind::Double: out = toInt32(v.toDouble()); return true;
    case Value::Kind::Bool: out = v.toBool() ? 1 : 0; return true;
    case Value::Kind::String: {
        double d = 0;
        if (!parseNumber(*v.asString(), d))
            return false;
        out = toInt32(d);
        return true;
    }
    default: return false;
    }
}

// Text must be exactly "true" or "false"; "1", "True" and empty text fail, although the number 1
// is accepted. NaN reads as false.
bool boolFromValue(const Value& v, bool& out)
{
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: out = false; return true;
    case Value::Kind::Bool: out = v.toBool(); return true;
    case Value::Kind::Int: out = v.toInt() != 0; return true;
    case Value::Kind::Double: out = v.toDouble() != 0 && !std::isnan(v.toDouble()); return true;
    case Value::Kind::String:
        if (*v.asString() == QLatin1String("true")) { out = true; return true; }
        if (*v.asString() == QLatin1String("false")) { out = false; return true; }
        return false;
    default: return false;
    }
}

Value listToValue(std::vector<Value> items)
{
    auto a = std::make_shared<platform::core::Array>();
    a->kind = platform::core::Array::Kind::Collection;
    a->dense = std::move(items);
    return Value(a);
}

// The pointer leads into the array that v holds, so it must not be used after that array is gone
// or its elements change.
const std::vector<Value>* denseOf(const Value& v)
{
    const auto a = v.asArray();
    return a ? &a->dense : nullptr;
}

namespace {
class DeepCopier {
public:
    Value copy(const Value& v)
    {
        using K = Value::Kind;
        switch (v.kind()) {
        case K::Bytes: {
            if (auto hit = find(v.bytes().get())) return *hit;
            // Built from pointer and size to force a real copy of the bytes; copying the
            // QByteArray itself would share its buffer.
            auto b = std::make_shared<QByteArray>(v.bytes()->constData(), v.bytes()->size());
            return remember(v.bytes().get(), Value(b));
        }
        case K::Array: {
            const auto src = v.asArray();
            if (auto hit = find(src.get())) return *hit;
            auto a = std::make_shared<platform::core::Array>();
            a->kind = src->kind;
            a->fixed = src->fixed;
            a->typeName = src->typeName;
            // Registered while still empty, before the elements are copied. An array that contains
            // itself then finds this copy instead of recursing without end. Objects and
            // dictionaries below follow the same order.
            remember(src.get(), Value(a));
            for (const Value& e : src->dense) a->dense.push_back(copy(e));
            for (const auto& [k, e] : src->assoc) a->assoc.emplace_back(k, copy(e));
            return Value(a);
        }
        case K::Object: {
            const auto src = v.asObject();
            if (auto hit = find(src.get())) return *hit;
            auto o = std::make_shared<platform::core::Object>();
            o->className = src->className;
            remember(src.get(), Value(o));
            for (const auto& [k, e] : src->properties) o->properties.emplace_back(k, copy(e));
            return Value(o);
        }
        case K::Dictionary: {
            const auto src = v.asDictionary();
            if (auto hit = find(src.get())) return *hit;
            auto d = std::make_shared<platform::core::Dictionary>();
            d->weakKeys = src->weakKeys;
            remember(src.get(), Value(d));
            for (const auto& [k, e] : src->entries) d->entries.emplace_back(copy(k), copy(e));
            return Value(d);
        }
        case K::Typed: {
            const auto src = v.asTyped();
            if (auto hit = find(src.get())) return *hit;
            // Records are copied through their own descriptor; a foreign typed object is shared.
            if (auto r = std::dynamic_pointer_cast<Record>(src))
                return Value(std::static_pointer_cast<platform::core::TypedObject>(copyRecord(*r)));
            return v;
        }
        default: return v;
        }
    }

    // Creates the copy from the source's own descriptor, so a derived record keeps its type when
    // reached through a base reference. Fields that hold records or composites come back to this
    // copier through cloneRecord or deepCopyValue.
    std::shared_ptr<Record> copyRecord(const Record& src)
    {
        const platform::core::TypedObject* key = &src;
        if (auto hit = find(key))
            return std::dynamic_pointer_cast<Record>(hit->asTyped());
        const RecordDescriptor& d = src.recordDescriptor();
        std::shared_ptr<Record> out = d.create();
        // Known before its fields are copied, so a field that leads back to it finds the copy.
        remember(key, Value(std::static_pointer_cast<platform::core::TypedObject>(out)));
        for (const FieldDescriptor* f : d.fields())
            f->copy(src, *out);
        return out;
    }

private:
    const Value* find(const void* p) const
    {
        auto it = _seen.find(p);
        return it == _seen.end() ? nullptr : &it->second;
    }
    Value remember(const void* p, Value v) { return _seen.emplace(p, std::move(v)).first->second; }
    std::unordered_map<const void*, Value> _seen;
};

// The copier of the copy under way. Nested records, lists and "any" values copy themselves
// field by field; going through one copier lets a part reached twice, or a record reached again
// from within (a decoded answer can refer back to what holds it), be copied once.
DeepCopier* g_copyUnderWay = nullptr;

// The outermost call owns the copier and publishes it; calls made while work runs reuse it. With a
// copier per call, a record reached by two fields would be copied twice and a cycle of records
// would never end.
template <class Work>
auto withCopier(Work work)
{
    if (g_copyUnderWay)
        return work(*g_copyUnderWay);
    DeepCopier copier;
    g_copyUnderWay = &copier;
    // Clears the pointer on return and also when work throws. Being declared after copier, it is
    // destroyed first, so the pointer never outlives what it points to.
    struct Done {
        ~Done() { g_copyUnderWay = nullptr; }
    } done;
    return work(copier);
}
} // namespace

Value deepCopyValue(const Value& v)
{
    return withCopier([&](DeepCopier& c) { return c.copy(v); });
}

// Walks the object's properties rather than the descriptor's fields, so a field without a matching
// property keeps the value it got from create().
std::shared_ptr<Record> recordFromObject(const RecordDescriptor& desc, const platform::core::Object& o)
{
    std::shared_ptr<Record> r = desc.create();
    for (const auto& [name, value] : o.properties)
        if (const FieldDescriptor* f = desc.field(name))
            f->set(*r, value);  // a value of the wrong kind leaves the field at its default
    return r;
}

std::shared_ptr<Record> cloneRecord(const Record& r)
{
    return withCopier([&](DeepCopier& c) { return c.copyRecord(r); });
}

} // namespace fieldconv
} // namespace orvalen::entity
