/*
 * Gives records access by name and by position, deep copies, comparison and change events, all
 * driven by the descriptor of the concrete class. A write passes through a function pointer of the
 * field's descriptor, which converts the value and calls assignField in the header; that in turn
 * asks wantsChange and, if needed, calls sendChange. Both work on _channel, which stays null until
 * changeChannel() is first called.
 */
#include "Record.h"

#include <algorithm>

namespace orvalen::entity {

Record::~Record() = default;

QString Record::className() const { return recordDescriptor().wireName(); }

QStringList Record::propertyNames() const { return recordDescriptor().fieldNames(); }

Value Record::getProperty(const QString& name) const
{
    const FieldDescriptor* f = recordDescriptor().field(name);
    return f ? f->get(*this) : Value();
}

// False means an unknown name or a value that the field's kind cannot convert, and the field then
// keeps its value. Setting an equal value still answers true.
bool Record::setProperty(const QString& name, const Value& value)
{
    const FieldDescriptor* f = recordDescriptor().field(name);
    return f && f->set(*this, value);
}

int Record::propertyIndex(const QString& name) const
{
    const RecordDescriptor& d = recordDescriptor();
    const FieldDescriptor* f = d.field(name);
    if (!f)
        return -1;
    const auto& all = d.fields();
    // Compares addresses, not names: field() must hand out the same pointers that fields() lists.
    const auto it = std::find(all.begin(), all.end(), f);
    return it == all.end() ? -1 : int(it - all.begin());
}

bool Record::setPropertyAt(int index, Value value)
{
    const auto& all = recordDescriptor().fields();
    // take() may move the content out of the value, where set() converts from a constant one.
    return index >= 0 && size_t(index) < all.size() && all[size_t(index)]->take(*this, std::move(value));
}

std::shared_ptr<Record> Record::cloneRecord() const { return fieldconv::cloneRecord(*this); }

bool Record::sameValues(const Record& other) const
{
    // Each class has a single static descriptor, so equal addresses mean the same class.
    const RecordDescriptor& d = recordDescriptor();
    if (&other.recordDescriptor() != &d)
        return false;
    for (const FieldDescriptor* f : d.fields())
        if (f->get(*this) != f->get(other))
            return false;
    return true;
}

platform::events::EventDispatcher& Record::changeChannel()
{
    if (!_channel)
        _channel = std::make_shared<platform::events::EventDispatcher>();
    return *_channel;
}

platform::events::EventDispatcher::ListenerId Record::addEventListener(const QString& type, ChangeListener listener,
                                                                       bool useCapture, int priority,
                                                                       std::weak_ptr<const void> owner)
{
    auto wrapped = platform::events::EventDispatcher::typed<PropertyChangeEvent>(
        [listener = std::move(listener)](PropertyChangeEvent& e) { listener(e); });
    // An owner never given (not one already gone) leaves the listener untied.
    if (!owner.owner_before(std::weak_ptr<const void>{}) && !std::weak_ptr<const void>{}.owner_before(owner))
        return changeChannel().addEventListener(type, std::move(wrapped), useCapture, priority);
    return changeChannel().addEventListener(type, std::move(owner), std::move(wrapped), useCapture, priority);
}

bool Record::removeEventListener(const QString& type, platform::events::EventDispatcher::ListenerId id, bool useCapture)
{
    // Without a channel there is nothing to remove, and none is made just to answer.
    return _channel && _channel->removeEventListener(type, id, useCapture);
}

bool Record::hasEventListener(const QString& type) const { return _channel && _channel->hasEventListener(type); }

bool Record::willTrigger(const QString& type) const { return _channel && _channel->willTrigger(type); }

bool Record::wantsChange(const FieldDescriptor& f) const
{
    // Needs a channel: assignField tests _channel before it calls this.
    return f.bindable && _channel->hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE);
}

void Record::sendChange(const FieldDescriptor& f, Value oldValue, Value newValue)
{
    // Hold the channel: a listener may drop the last subscription, or the record itself.
    const std::shared_ptr<platform::events::EventDispatcher> channel = _channel;
    // Null when no shared pointer owns the record; the event is still sent, without a source.
    const std::shared_ptr<const Record> self = std::dynamic_pointer_cast<const Record>(weak_from_this().lock());
    PropertyChangeEvent e(f.name, std::move(oldValue), std::move(newValue), self);
    channel->dispatchEvent(e);
}

} // namespace orvalen::entity
