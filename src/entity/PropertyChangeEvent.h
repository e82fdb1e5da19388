#pragma once
// What an observable record sends when one of its bindable fields really changes.
#include "platform/core/Value.h"

#include <QString>

namespace orvalen::entity {

class Record;

struct PropertyChangeEvent {
    static inline const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");

    QString type = PROPERTY_CHANGE;
    QString kind = QStringLiteral("update");
    QString property;
    platform::core::Value oldValue;
    platform::core::Value newValue;
    // The record that sent the event; valid while the event is being delivered.
    const Record* source = nullptr;
};

} // namespace orvalen::entity
