/*
 * Carries one field change from a record to its listeners: the field's name, the value before and
 * after, and a weak link to the record.
 */
#pragma once
// What an observable record sends when one of its bindable fields really changes.
#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <QString>
#include <memory>

namespace orvalen::entity {

// Only declared here, because Record.h includes this header and an include back would be circular.
class Record;

class PropertyChangeEvent : public platform::events::Event {
public:
    static inline const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");
    static inline const QString UPDATE = QStringLiteral("update");

    // The link to the record is weak, so an event that a listener keeps does not keep the record
    // alive.
    PropertyChangeEvent(QString property, platform::core::Value oldValue, platform::core::Value newValue,
                        std::weak_ptr<const Record> source)
        : Event(PROPERTY_CHANGE), _property(std::move(property)), _oldValue(std::move(oldValue)),
          _newValue(std::move(newValue)), _source(std::move(source))
    {
    }

    // The same "update" for each event; listeners subscribe under PROPERTY_CHANGE, which is the
    // event's type.
    const QString& kind() const { return UPDATE; }
    const QString& property() const { return _property; }
    const platform::core::Value& oldValue() const { return _oldValue; }
    const platform::core::Value& newValue() const { return _newValue; }
    // The record whose field changed; null once that record is gone.
    std::shared_ptr<const Record> source() const { return _source.lock(); }

    // The copy shares the weak link, so its source() can turn null as well.
    std::unique_ptr<Event> clone() const override { return std::make_unique<PropertyChangeEvent>(*this); }

private:
    QString _property;
    platform::core::Value _oldValue;
    platform::core::Value _newValue;
    std::weak_ptr<const Record> _source;
};

} // namespace orvalen::entity
