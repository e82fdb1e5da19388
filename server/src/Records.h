#pragma once
// How the server makes, reads and stores the client's records without caring whether the
// domain model has registered a class for a wire name: a registered name gives the typed
// record, any other an anonymous object that carries the same class name on the wire.
//
// Stored records are JSON objects of their properties; dates are kept as {"$date": ms}.
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QJsonObject>
#include <QString>
#include <utility>
#include <vector>

namespace catering {

using platform::core::MaybeText;
using platform::core::Value;
using Properties = std::vector<std::pair<QString, Value>>;

// "com.orvalen.entity." + name, the wire name of an entity record.
QString entityAlias(const QString& shortName);
QString dtoAlias(const QString& shortName);
// The part after the last ".".
QString shortClassName(const QString& alias);

// A record of the wire class `alias` with the given properties. Properties the typed class
// does not know are dropped there (the client could not read them either).
Value makeRecord(const QString& alias, const Properties& props);
// A list that travels as an ArrayCollection.
Value collection(std::vector<Value> items);

// The wire class name of a typed record or object; "" for anything else.
QString classNameOf(const Value& record);
Value fieldOf(const Value& record, const QString& name);
// Text of a field: strings as they are, numbers in their shortest form; absent for none.
MaybeText textOf(const Value& record, const QString& name);
QString textOr(const Value& record, const QString& name, const QString& fallback = QString());
// Every property with its value, in the record's order.
Properties propertiesOf(const Value& record);
// The items of a list value (a plain array or a collection); empty for anything else.
std::vector<Value> itemsOf(const Value& list);

// Stored form.
QJsonObject toJson(const Properties& props);
Properties fromJson(const QJsonObject& object);
QJsonValue toJsonValue(const Value& v);
Value fromJsonValue(const QJsonValue& v);

void setProperty(Properties& props, const QString& name, const Value& value);
Value propertyOf(const Properties& props, const QString& name);
MaybeText textOf(const Properties& props, const QString& name);

} // namespace catering
