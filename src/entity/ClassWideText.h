#pragma once
// A text that belongs to a record class rather than to its records, bindable on a channel of
// its own: a change is announced there (with no record as its source), never on a record's
// channel. Each class that has one keeps its own instance, so two classes never share a value.
#include "PropertyChangeEvent.h"

#include "platform/events/EventDispatcher.h"

#include <QString>
#include <memory>

namespace orvalen::entity {

class ClassWideText {
public:
    ClassWideText(QString name, QString initial)
        : _name(std::move(name)), _value(std::move(initial)), _channel(std::make_shared<platform::events::EventDispatcher>())
    {
    }
    ClassWideText(const ClassWideText&) = delete;
    ClassWideText& operator=(const ClassWideText&) = delete;

    const QString& value() const { return _value; }
    // Stores the text; on a real change with a listener, sends a property-change event that
    // names the class-wide field.
    void setValue(QString value);
    platform::events::EventDispatcher& channel() { return *_channel; }

private:
    QString _name;
    QString _value;
    std::shared_ptr<platform::events::EventDispatcher> _channel;
};

} // namespace orvalen::entity
