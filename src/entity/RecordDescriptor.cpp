/*
 * Builds the descriptor of a record class and answers questions about it. Fields come in through
 * addField, then finish reads their defaults and lays out the combined table. Lookup by name and
 * the Id search use that table, so they find nothing before finish; chain, isA and indexes follow
 * the base pointers instead.
 */
#include "RecordDescriptor.h"

#include "Record.h"

#include <algorithm>

namespace orvalen::entity {

RecordDescriptor::RecordDescriptor(QString className, QString package, QString wireName, const RecordDescriptor* base,
                                   RecordTraits traits, Factory factory)
    : _className(std::move(className)), _package(std::move(package)), _wireName(std::move(wireName)), _base(base),
      _traits(std::move(traits)), _factory(factory)
{
}

QString RecordDescriptor::qualifiedName() const
{
    return QStringLiteral("com.orvalen.") + _package + QLatin1Char('.') + _className;
}

std::vector<const RecordDescriptor*> RecordDescriptor::chain() const
{
    std::vector<const RecordDescriptor*> out;
    for (const RecordDescriptor* d = this; d; d = d->_base)
        out.push_back(d);
    return out;
}

bool RecordDescriptor::isA(const RecordDescriptor& other) const
{
    // Compares addresses, not names, so a class must have exactly one descriptor.
    for (const RecordDescriptor* d = this; d; d = d->_base)
        if (d == &other)
            return true;
    return false;
}

const std::vector<std::pair<QString, QString>>& RecordDescriptor::indexes() const
{
    // The nearest non-empty list is taken whole; lists of several classes are not merged.
    for (const RecordDescriptor* d = this; d; d = d->_base)
        if (!d->_traits.indexes.empty())
            return d->_traits.indexes;
    return _traits.indexes;
}

const FieldDescriptor* RecordDescriptor::field(const QString& name) const
{
    auto it = _byName.constFind(name);
    return it == _byName.constEnd() ? nullptr : _all[size_t(*it)];
}

const FieldDescriptor* RecordDescriptor::idField() const
{
    // Base fields come first, so an inherited Id wins over one tagged here.
    for (const FieldDescriptor* f : _all)
        if (f->isId)
            return f;
    return nullptr;
}

void RecordDescriptor::addField(FieldDescriptor f)
{
    // These three come from the descriptor and overwrite whatever the caller set.
    f.declaredIn = this;
    f.bindable = _traits.observable;
    f.isId = !_traits.idField.isEmpty() && f.name == _traits.idField;
    _own.push_back(std::move(f));
}

void RecordDescriptor::finish()
{
    Q_ASSERT_X(_traits.idField.isEmpty() || std::any_of(_own.begin(), _own.end(),
                                                         [&](const FieldDescriptor& f) { return f.isId; }),
               "RecordDescriptor::finish", "the Id tag names a field the class does not declare");
    // Defaults are read off a fresh instance, so the field list holds each default once.
    const std::shared_ptr<Record> fresh = _factory();
    for (FieldDescriptor& f : _own)
        f.defaultValue = f.get(*fresh);
    // The base must be finished by now, because its table is copied as it stands.
    if (_base)
        _all = _base->fields();
    // These pointers lead into _own; a later addField could reallocate it and leave them dangling.
    for (const FieldDescriptor& f : _own)
        _all.push_back(&f);
    // With three inherited and two own fields, the own names map to 3 and 4.
    for (size_t i = 0; i < _all.size(); ++i) {
        Q_ASSERT_X(!_byName.contains(_all[i]->name), "RecordDescriptor::finish", "a field name occurs twice in one record");
        _byName.insert(_all[i]->name, int(i));
        _names << _all[i]->name;
    }
}

} // namespace orvalen::entity
