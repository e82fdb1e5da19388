/*
 * Sorts values by kind to decide whether they count as empty, and reads properties by trying a
 * plain object first and a typed object second. labelText asks hasProperty before propertyText, so
 * a property that exists but holds none gives an empty label, while a missing one falls back to
 * the item's own text.
 */
#include "ItemData.h"

#include "platform/core/TypedObject.h"

#include <cmath>

namespace pexo::util {

using platform::core::Value;

bool ItemData::isWithoutData(const Value& item)
{
    switch (item.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null: return true;
    case Value::Kind::Bool: return !item.toBool();
    case Value::Kind::Int: return item.toInt() == 0;
    case Value::Kind::Double: {
        const double d = item.toDouble();
        return d == 0 || std::isnan(d);
    }
    case Value::Kind::String: return item.asString()->isEmpty();
    // Objects and the remaining kinds count as data, whatever they hold.
    default: return false;
    }
}

bool ItemData::hasProperty(const Value& item, const QString& name)
{
    if (auto object = item.asObject())
        return object->find(name) != nullptr;
    if (auto typed = item.asTyped())
        return typed->propertyNames().contains(name);
    return false;
}

QString ItemData::propertyText(const Value& item, const QString& name)
{
    Value v;
    if (auto object = item.asObject())
        v = object->get(name);
    else if (auto typed = item.asTyped())
        v = typed->getProperty(name);
    return v.isNullish() ? QString() : v.toString();
}

QString ItemData::labelText(const Value& item, const platform::core::MaybeText& labelField)
{
    if (labelField && hasProperty(item, *labelField))
        return propertyText(item, *labelField);
    return item.toString();
}

} // namespace pexo::util
