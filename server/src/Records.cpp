/*
 * Gives typed records and anonymous objects one way to be built, read and stored. The accessors
 * try the typed form first and then the plain object, and the JSON functions call each other to
 * walk nested values. A class name is stored under "$class", which is how makeRecord can rebuild
 * the same kind of record on loading.
 */
#include "Records.h"

#include "platform/core/TypedObject.h"

#include <QJsonArray>
#include <QTimeZone>
#include <cmath>

namespace catering {

using platform::core::Array;
using platform::core::Object;
using platform::core::TypeRegistry;

QString entityAlias(const QString& shortName) { return QStringLiteral("com.orvalen.entity.") + shortName; }
QString dtoAlias(const QString& shortName) { return QStringLiteral("com.orvalen.dto.") + shortName; }

// "com.orvalen.entity.Bill" gives "Bill"; a name without a dot comes back unchanged.
QString shortClassName(const QString& alias)
{
    const int dot = alias.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? alias : alias.mid(dot + 1);
}

Value makeRecord(const QString& alias, const Properties& props)
{
    // The registry is asked on every call, so a stored record becomes typed as soon as its name is
    // registered, with no change to the stored data.
    if (auto typed = TypeRegistry::instance().create(alias)) {
        for (const auto& [name, value] : props)
            typed->setProperty(name, value);
        return Value(typed);
    }
    return Value::object(props, alias);
}

Value collection(std::vector<Value> items)
{
    auto a = std::make_shared<Array>();
    a->kind = Array::Kind::Collection;
    a->dense = std::move(items);
    return Value(a);
}

QString classNameOf(const Value& record)
{
    if (auto t = record.asTyped())
        return t->className();
    if (auto o = record.asObject())
        return o->className;
    return {};
}

Value fieldOf(const Value& record, const QString& name)
{
    if (auto t = record.asTyped())
        return t->getProperty(name);
    if (auto o = record.asObject())
        return o->get(name);
    return {};
}

// Absent is different from empty: an empty string is returned as text, while null, dates, lists
// and records have no text.
static MaybeText textOfValue(const Value& v)
{
    if (v.isNullish())
        return std::nullopt;
    if (const QString* s = v.asString())
        return *s;
    if (v.isInt())
        return QString::number(v.toInt());
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3" and 12.50 gives
        // "12.5". From 1e15 on, the exponent form appears.
        return QString::number(d, 'g', 15);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

MaybeText textOf(const Value& record, const QString& name) { return textOfValue(fieldOf(record, name)); }

// The fallback replaces only an absent text; an empty string is kept.
QString textOr(const Value& record, const QString& name, const QString& fallback)
{
    const MaybeText t = textOf(record, name);
    return t ? *t : fallback;
}

Properties propertiesOf(const Value& record)
{
    Properties out;
    if (auto t = record.asTyped()) {
        for (const QString& n : t->propertyNames())
            out.emplace_back(n, t->getProperty(n));
    } else if (auto o = record.asObject()) {
        out = o->properties;
    }
    return out;
}

// Returns a copy, so changing the result leaves the record's own list as it was.
std::vector<Value> itemsOf(const Value& list)
{
    if (auto a = list.asArray())
        return a->dense;
    // A list collection that arrived as an object wrapping its source array.
    if (auto o = list.asObject()) {
        const Value source = o->get(QStringLiteral("source"));
        if (auto a = source.asArray())
            return a->dense;
    }
    return {};
}

QJsonValue toJsonValue(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
        // Inside an array, undefined must still take a place, or the later items would move up.
        return QJsonValue(QJsonValue::Null);
    case Value::Kind::Bool:
        return v.toBool();
    case Value::Kind::Int:
        return double(v.toInt());
    case Value::Kind::Double:
        // JSON has no form for infinity or NaN.
        return std::isfinite(v.toDouble()) ? QJsonValue(v.toDouble()) : QJsonValue(QJsonValue::Null);
    case Value::Kind::String:
        return v.toString();
    case Value::Kind::Date: {
        QJsonObject d;
        d.insert(QStringLiteral("$date"), double(v.toDate().toMSecsSinceEpoch()));
        return d;
    }
    case Value::Kind::Array: {
        QJsonArray a;
        for (const Value& item : v.asArray()->dense)
            a.append(toJsonValue(item));
        return a;
    }
    case Value::Kind::Object:
    case Value::Kind::Typed: {
        QJsonObject o = toJson(propertiesOf(v));
        const QString cls = classNameOf(v);
        // Inserted after the properties, so the class name wins over a property that is itself
        // called "$class".
        if (!cls.isEmpty())
            o.insert(QStringLiteral("$class"), cls);
        return o;
    }
    default:
        // Bytes, dictionaries and XML are not part of any stored record.
        return QJsonValue(QJsonValue::Null);
    }
}

Value fromJsonValue(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // JSON doesn't tell 3 from 3.0, so whole numbers come back as integers, even those stored
        // from a double. The limit lies just under 2^53 (about 9.007e15), up to which a double
        // holds each integer exactly.
        if (std::floor(d) == d && std::fabs(d) < 9.0e15)
            return qint64(d);
        return d;
    }
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Array: {
        std::vector<Value> items;
        for (const QJsonValue& item : v.toArray())
            items.push_back(fromJsonValue(item));
        return Value::array(std::move(items));
    }
    case QJsonValue::Object: {
        const QJsonObject o = v.toObject();
        // Only an object with this single key is a date; with any other key beside it, it's read
        // as a record. The instant survives storage, the original time zone doesn't.
        if (o.size() == 1 && o.contains(QStringLiteral("$date")))
            return QDateTime::fromMSecsSinceEpoch(qint64(o.value(QStringLiteral("$date")).toDouble()), Qt::UTC);
        // fromJson leaves out "$class", so the name is read separately from the same object.
        Properties props = fromJson(o);
        const QString cls = o.value(QStringLiteral("$class")).toString();
        return cls.isEmpty() ? Value::object(std::move(props)) : makeRecord(cls, props);
    }
    default:
        return Value::null();
    }
}

QJsonObject toJson(const Properties& props)
{
    QJsonObject o;
    for (const auto& [name, value] : props) {
        // Undefined is left out while null is written, so after loading the one is missing and the
        // other is still null.
        if (value.isUndefined())
            continue;
        o.insert(name, toJsonValue(value));
    }
    return o;
}

// QJsonObject keeps its keys sorted, so the properties come back in key order and not in the order
// they were stored.
Properties fromJson(const QJsonObject& object)
{
    Properties out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("$class"))
            continue;
        out.emplace_back(it.key(), fromJsonValue(it.value()));
    }
    return out;
}

// An existing property is replaced in its place, which keeps the order; a new one goes to the end.
// Used throughout, this keeps names unique in the list.
void setProperty(Properties& props, const QString& name, const Value& value)
{
    for (auto& [n, v] : props) {
        if (n == name) {
            v = value;
            return;
        }
    }
    props.emplace_back(name, value);
}

// A linear search that returns the first match, the same entry setProperty would change.
Value propertyOf(const Properties& props, const QString& name)
{
    for (const auto& [n, v] : props)
        if (n == name)
            return v;
    return {};
}

MaybeText textOf(const Properties& props, const QString& name) { return textOfValue(propertyOf(props, name)); }

} // namespace catering
