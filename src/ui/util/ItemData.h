#pragma once
// How list cells read their items: whether a cell has anything to show, and the text an item
// shows for a label field. Items are any value: records of the domain model, anonymous
// objects, numbers or texts.
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QString>

namespace pexo::util {

class ItemData {
public:
    ItemData() = delete;

    // None, false, zero, NaN and the empty text leave a cell without data.
    static bool isWithoutData(const platform::core::Value& item);
    // Whether a record or an object has a property of that name.
    static bool hasProperty(const platform::core::Value& item, const QString& name);
    // The property's value as text; a property holding none reads as "".
    static QString propertyText(const platform::core::Value& item, const QString& name);
    // The text of the item for a label field: its property of that name when it has one,
    // else its own text form.
    static QString labelText(const platform::core::Value& item, const platform::core::MaybeText& labelField);
};

} // namespace pexo::util
