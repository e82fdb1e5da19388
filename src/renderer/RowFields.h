#pragma once
// Reading a field of a list row, which is a typed record or a plain object with the same
// fields, as the lists of the ordering screens hold them.
#include "platform/core/TypedObject.h"
#include "platform/core/Value.h"

#include <QString>
#include <cmath>
#include <optional>

namespace orvalen::renderer {

inline platform::core::Value fieldOf(const platform::core::Value& row, const QString& name)
{
    if (auto object = row.asObject())
        return object->get(name);
    if (auto typed = row.asTyped())
        return typed->getProperty(name);
    return platform::core::Value();
}

// A field's text, none when the row lacks it: absent, null, NaN (an unset number of a record)
// or the empty text.
inline std::optional<QString> presentText(const platform::core::Value& row, const QString& name)
{
    const platform::core::Value v = fieldOf(row, name);
    if (v.isNullish() || (v.isDouble() && std::isnan(v.toDouble())))
        return std::nullopt;
    QString text = v.toString();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace orvalen::renderer
