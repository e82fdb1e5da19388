#include "Record.h"

namespace orvalen::entity {

Record::~Record() = default;

QString Record::className() const { return recordDescriptor().wireName(); }

QStringList Record::propertyNames() const { return recordDescriptor().fieldNames(); }

Value Record::getProperty(const QString& name) const
{
    const FieldDescriptor* f = recordDescriptor().field(name);
    return f ? f->get(*this) : Value();
}

bool Record::setProperty(const QString& name, const Value& value)
{
    const FieldDescriptor* f = recordDescriptor().field(name);
    return f && f->set(*this, value);
}

std::shared_ptr<Record> Record::cloneRecord() const
{
    const RecordDescriptor& d = recordDescriptor();
    std::shared_ptr<Record> out = d.create();
    for (const FieldDescriptor* f : d.fields())
        f->copy(*this, *out);
    return out;
}

bool Record::sameValues(const Record& other) const
{
    const RecordDescriptor& d = recordDescriptor();
    if (&other.recordDescriptor() != &d)
        return false;
    for (const FieldDescriptor* f : d.fields())
        if (f->get(*this) != f->get(other))
            return false;
    return true;
}

ChangeChannel::ListenerId Record::addEventListener(const QString& type, ChangeChannel::Listener listener,
                                                   bool useCapture, int priority, bool useWeakReference,
                                                   const std::shared_ptr<void>& context)
{
    if (!_channel)
        _channel = std::make_unique<ChangeChannel>();
    return _channel->addEventListener(type, std::move(listener), useCapture, priority, useWeakReference, context);
}

void Record::removeEventListener(const QString& type, ChangeChannel::ListenerId id, bool useCapture)
{
    if (_channel)
        _channel->removeEventListener(type, id, useCapture);
}

bool Record::hasEventListener(const QString& type) const { return _channel && _channel->hasEventListener(type); }

bool Record::willTrigger(const QString& type) const { return _channel && _channel->willTrigger(type); }

void Record::dispatchEvent(PropertyChangeEvent event)
{
    if (!_channel)
        return;
    event.source = this;
    _channel->dispatchEvent(event);
}

bool Record::wantsChange(const FieldDescriptor& f) const
{
    return f.bindable && _channel->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE);
}

void Record::sendChange(const FieldDescriptor& f, Value oldValue, Value newValue)
{
    PropertyChangeEvent e;
    e.property = f.name;
    e.oldValue = std::move(oldValue);
    e.newValue = std::move(newValue);
    dispatchEvent(std::move(e));
}

} // namespace orvalen::entity
