/*
 * Backs three things: the property list of Object, the reads, comparisons and text forms of Value,
 * and a process-wide table that maps class aliases to factories. A Value is a tagged variant, so a
 * read checks the tag first and hands back a fallback, a null pointer or an empty date on a
 * mismatch. The Value constructors turn a null shared pointer into Null, which is why the code
 * dereferences a composite without testing it once the kind is known. Equality and debugString
 * recurse through nested values, and typed records are walked by property name through
 * TypedObject.
 */
#include "Value.h"

#include "TypedObject.h"

#include <QHash>
#include <cmath>
#include <limits>

namespace platform::core {

const Value* Object::find(const QString& name) const
{
    // A linear scan that stops at the first match, so with a duplicate name only the earlier entry
    // is seen. The pointer refers into the vector: adding or removing a property can leave it
    // dangling.
    for (const auto& p : properties)
        if (p.first == name)
            return &p.second;
    return nullptr;
}

Value* Object::find(const QString& name)
{
    for (auto& p : properties)
        if (p.first == name)
            return &p.second;
    return nullptr;
}

Value Object::get(const QString& name) const
{
    // Returns a copy, though a composite still shares its payload. A stored undefined and a
    // missing name look alike here; find tells them apart.
    const Value* v = find(name);
    return v ? *v : Value();
}

void Object::set(const QString& name, Value v)
{
    // An existing name is overwritten in place and keeps its position; only a new name goes to the
    // end.
    if (Value* slot = find(name))
        *slot = std::move(v);
    else
        properties.emplace_back(name, std::move(v));
}

bool Object::remove(const QString& name)
{
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (it->first == name) {
            // Erasing invalidates the iterator, so the loop must be left at once. Later properties
            // move up and keep their order.
            properties.erase(it);
            return true;
        }
    }
    return false;
}

Value Value::array(std::vector<Value> items)
{
    auto a = std::make_shared<Array>();
    a->dense = std::move(items);
    return Value(a);
}

Value Value::object(std::vector<std::pair<QString, Value>> props, const QString& className)
{
    // The pairs are taken over as given, without a check for repeated names.
    auto o = std::make_shared<Object>();
    o->className = className;
    o->properties = std::move(props);
    return Value(o);
}

bool Value::toBool(bool fallback) const
{
    // Only a real boolean counts: the integer 1 gives the fallback, not true.
    if (auto b = std::get_if<bool>(&_v))
        return *b;
    return fallback;
}

qint64 Value::toInt(qint64 fallback) const
{
    if (auto i = std::get_if<qint64>(&_v))
        return *i;
    if (auto d = std::get_if<double>(&_v)) {
        // A number that has no integer form gives 0, not the fallback: NaN read with toInt(7) is
        // 0, while undefined read the same way is 7.
        if (!std::isfinite(*d))
            return 0;
        // Converting a double outside the qint64 range is undefined behaviour in C++. The limit
        // lies a little below 2^63 (about 9.223e18), so whatever passes fits.
        if (*d >= 9.2e18 || *d <= -9.2e18)
            return 0;
        // The cast cuts toward zero: 3.7 gives 3 and -3.7 gives -3.
        return qint64(*d);
    }
    return fallback;
}

double Value::toDouble(double fallback) const
{
    if (auto d = std::get_if<double>(&_v))
        return *d;
    // Integers beyond 2^53 may be rounded, as a double has 53 bits of precision.
    if (auto i = std::get_if<qint64>(&_v))
        return double(*i);
    return fallback;
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Undefined: return QStringLiteral("undefined");
    case Kind::Null: return QStringLiteral("null");
    case Kind::Bool: return std::get<bool>(_v) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Int: return QString::number(std::get<qint64>(_v));
    case Kind::Double: {
        double d = std::get<double>(_v);
        if (std::isnan(d)) return QStringLiteral("NaN");
        if (std::isinf(d)) return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        // Whole numbers below 1e15 print as plain digits, so 3.0 gives "3" and -0.0 gives "0".
        // From 1e15 on the general format takes over and gives "1e+15".
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3".
        return QString::number(d, 'g', 15);
    }
    case Kind::String: return std::get<QString>(_v);
    case Kind::Date: return std::get<QDateTime>(_v).toUTC().toString(Qt::ISODateWithMs);
    case Kind::Xml: return std::get<Xml>(_v).text;
    // Bytes, arrays, objects, dictionaries and typed records go to debugString, whose own default
    // comes back here. The two must cover every kind between them; a new kind handled by neither
    // would recurse without end.
    default: return debugString(*this);
    }
}

QDateTime Value::toDate() const
{
    if (auto d = std::get_if<QDateTime>(&_v))
        return *d;
    return QDateTime();
}

std::shared_ptr<QByteArray> Value::bytes() const
{
    if (auto b = std::get_if<std::shared_ptr<QByteArray>>(&_v))
        return *b;
    return nullptr;
}

std::shared_ptr<Array> Value::asArray() const
{
    // The pointer shares ownership with this Value, so a change made through it shows in every
    // Value holding the same array.
    if (auto a = std::get_if<std::shared_ptr<Array>>(&_v))
        return *a;
    return nullptr;
}

std::shared_ptr<Object> Value::asObject() const
{
    if (auto o = std::get_if<std::shared_ptr<Object>>(&_v))
        return *o;
    return nullptr;
}

std::shared_ptr<Dictionary> Value::asDictionary() const
{
    if (auto d = std::get_if<std::shared_ptr<Dictionary>>(&_v))
        return *d;
    return nullptr;
}

std::shared_ptr<TypedObject> Value::asTyped() const
{
    if (auto t = std::get_if<std::shared_ptr<TypedObject>>(&_v))
        return *t;
    return nullptr;
}

// These three point into the variant itself and hold only until this Value is assigned or
// destroyed.
const Xml* Value::asXml() const { return std::get_if<Xml>(&_v); }
const QString* Value::asString() const { return std::get_if<QString>(&_v); }
QString* Value::takeableString() { return std::get_if<QString>(&_v); }

namespace {

bool equalPairs(const std::vector<std::pair<QString, Value>>& a, const std::vector<std::pair<QString, Value>>& b)
{
    // Order counts: a:1, b:2 differs from b:2, a:1.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || !(a[i].second == b[i].second))
            return false;
    return true;
}

} // namespace

bool Value::operator==(const Value& o) const
{
    // No conversion between number kinds: the integer 1 and the double 1.0 are unequal.
    if (kind() != o.kind())
        return false;
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return true;
    case Kind::Bool: return std::get<bool>(_v) == std::get<bool>(o._v);
    case Kind::Int: return std::get<qint64>(_v) == std::get<qint64>(o._v);
    case Kind::Double: {
        double a = std::get<double>(_v), b = std::get<double>(o._v);
        // NaN equals NaN here, unlike in C++, so a value holding one still equals its copy.
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    case Kind::String: return std::get<QString>(_v) == std::get<QString>(o._v);
    // Compares the instant, so the same moment in two time zones is equal. Validity is compared as
    // well, to keep an invalid date apart from a valid one with the same millisecond count.
    case Kind::Date: return std::get<QDateTime>(_v).toMSecsSinceEpoch() == std::get<QDateTime>(o._v).toMSecsSinceEpoch()
                            && std::get<QDateTime>(_v).isValid() == std::get<QDateTime>(o._v).isValid();
    case Kind::Bytes: return *bytes() == *o.bytes();
    case Kind::Array: {
        auto a = asArray(), b = o.asArray();
        // The same payload needs no walk through its content; the other composites take this
        // shortcut too.
        if (a == b) return true;
        return a->kind == b->kind && a->fixed == b->fixed && a->typeName == b->typeName
            && a->dense == b->dense && equalPairs(a->assoc, b->assoc);
    }
    case Kind::Object: {
        auto a = asObject(), b = o.asObject();
        if (a == b) return true;
        return a->className == b->className && equalPairs(a->properties, b->properties);
    }
    case Kind::Dictionary: {
        auto a = asDictionary(), b = o.asDictionary();
        if (a == b) return true;
        if (a->entries.size() != b->entries.size()) return false;
        // Entries are paired by position, and keys are compared by content, not identity.
        for (size_t i = 0; i < a->entries.size(); ++i)
            if (!(a->entries[i].first == b->entries[i].first) || !(a->entries[i].second == b->entries[i].second))
                return false;
        return a->weakKeys == b->weakKeys;
    }
    case Kind::Typed: {
        auto a = asTyped(), b = o.asTyped();
        if (a == b) return true;
        if (a->className() != b->className()) return false;
        const QStringList names = a->propertyNames();
        // The name lists must agree in order too; after that one list serves to read both records.
        if (names != b->propertyNames()) return false;
        for (const QString& n : names)
            if (!(a->getProperty(n) == b->getProperty(n)))
                return false;
        return true;
    }
    case Kind::Xml: return std::get<Xml>(_v).text == std::get<Xml>(o._v).text
                           && std::get<Xml>(_v).legacyDocument == std::get<Xml>(o._v).legacyDocument;
    }
    return false;
}

bool Value::sameReference(const Value& o) const
{
    if (kind() != o.kind())
        return false;
    switch (kind()) {
    case Kind::Bytes: return bytes() == o.bytes();
    case Kind::Array: return asArray() == o.asArray();
    case Kind::Object: return asObject() == o.asObject();
    case Kind::Dictionary: return asDictionary() == o.asDictionary();
    case Kind::Typed: return asTyped() == o.asTyped();
    // Kinds held by value have no identity, so equal content counts as the same reference.
    default: return *this == o;
    }
}

QString Value::kindName(Kind k)
{
    // Indexed by the enum's number, so the order must follow Value::Kind: Kind::Int is 3 and gives
    // "integer".
    static const char* names[] = {"undefined", "null", "boolean", "integer", "number", "string", "date",
                                  "bytes", "array", "object", "dictionary", "typed", "xml"};
    return QString::fromLatin1(names[int(k)]);
}

QString debugString(const Value& v, int depth)
{
    using K = Value::Kind;
    switch (v.kind()) {
    case K::String: return QLatin1Char('"') + *v.asString() + QLatin1Char('"');
    case K::Bytes: return QStringLiteral("<bytes %1>").arg(v.bytes()->size());
    case K::Array: {
        // Each nesting level uses up one depth, which also ends the walk when a container holds
        // itself. With depth 1, an array of 1 and a nested array prints as [1, [...]].
        if (depth <= 0) return QStringLiteral("[...]");
        QStringList parts;
        for (const Value& e : v.asArray()->dense) parts << debugString(e, depth - 1);
        for (const auto& [k, e] : v.asArray()->assoc) parts << k + QLatin1Char(':') + debugString(e, depth - 1);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case K::Object: {
        if (depth <= 0) return QStringLiteral("{...}");
        QStringList parts;
        for (const auto& [k, e] : v.asObject()->properties) parts << k + QLatin1Char(':') + debugString(e, depth - 1);
        QString prefix = v.asObject()->className.isEmpty() ? QString() : v.asObject()->className + QLatin1Char(' ');
        return prefix + QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case K::Dictionary: return QStringLiteral("<dictionary %1>").arg(v.asDictionary()->entries.size());
    case K::Typed: {
        auto t = v.asTyped();
        if (depth <= 0) return t->className() + QStringLiteral(" {...}");
        QStringList parts;
        for (const QString& n : t->propertyNames()) parts << n + QLatin1Char(':') + debugString(t->getProperty(n), depth - 1);
        return t->className() + QStringLiteral(" {") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    default: return v.toString();
    }
}

// ---- TypeRegistry ----------------------------------------------------------------------

struct TypeRegistry::Impl {
    QHash<QString, Factory> factories;
    // Holds the aliases in order of first registration, which a QHash does not keep. Both members
    // must list the same aliases.
    QStringList order;
};

TypeRegistry::TypeRegistry() : _d(std::make_shared<Impl>()) {}

TypeRegistry& TypeRegistry::instance()
{
    // Built on the first call, so code running during static initialization can already register
    // classes.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::registerClass(const QString& alias, Factory factory)
{
    // Tested before the insert, which would make it always true. Registering an alias again
    // replaces its factory but keeps its place and adds no second entry.
    if (!_d->factories.contains(alias))
        _d->order << alias;
    _d->factories.insert(alias, std::move(factory));
}

bool TypeRegistry::contains(const QString& alias) const { return _d->factories.contains(alias); }

std::shared_ptr<TypedObject> TypeRegistry::create(const QString& alias) const
{
    auto it = _d->factories.constFind(alias);
    // An alias registered with an empty factory gives null, just like an unknown one.
    if (it == _d->factories.constEnd() || !*it)
        return nullptr;
    return (*it)();
}

TypeRegistry::Factory TypeRegistry::factory(const QString& alias) const { return _d->factories.value(alias); }

QStringList TypeRegistry::aliases() const { return _d->order; }

void TypeRegistry::unregisterClass(const QString& alias)
{
    _d->factories.remove(alias);
    // Removed from both members; an alias registered again later goes to the end.
    _d->order.removeAll(alias);
}

} // namespace platform::core
