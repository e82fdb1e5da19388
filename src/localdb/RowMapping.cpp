/*
 * Resolves a result's columns to field targets once, in the constructor, then replays those
 * targets over each row to fill a newly created record. The two shorter constructors only supply
 * the look-up or the column names and delegate to the first. Targets hold column positions, so
 * rows passed to record must keep the column order the mapping was built from. The descriptor is
 * held by reference and must outlive the mapping.
 */
#include "RowMapping.h"

#include <QHash>

namespace orvalen::localdb {

using entity::FieldDescriptor;
using entity::RecordDescriptor;

RowMapping::RowMapping(const RecordDescriptor& desc, const QStringList& columns,
                       const std::function<const FieldDescriptor*(const QString&)>& fieldOf, Repeats repeats)
    : _desc(desc)
{
    // Keyed by descriptor, so two column names that resolve to one field count as repeats. For
    // columns id, name, id, FirstOnly drops the third and leaves id at 1; LaterWins brings it to
    // 2, so a NULL in the last column still overwrites the first value.
    QHash<const FieldDescriptor*, int> uses;
    for (int i = 0; i < columns.size(); ++i) {
        const FieldDescriptor* f = fieldOf(columns.at(i));
        if (!f || (repeats == Repeats::FirstOnly && uses.contains(f)))
            continue;
        ++uses[f];
        _targets.push_back(Target{i, f, false});
    }
    // Setting NULL on a field that a fresh record holds absent changes nothing, unless another
    // column of the same field has set it before in the row.
    for (Target& t : _targets)
        t.skipNull = uses.value(t.field) == 1 && t.field->defaultValue.isNullish();
}

// The look-up runs only during construction and is not stored, so capturing desc by reference is
// enough.
RowMapping::RowMapping(const RecordDescriptor& desc, const QStringList& columns, Repeats repeats)
    : RowMapping(desc, columns, [&desc](const QString& column) { return desc.field(column); }, repeats)
{
}

namespace {
QStringList namesOf(const platform::sql::Row& row)
{
    QStringList names;
    names.reserve(row.size());
    for (int i = 0; i < row.size(); ++i)
        names << row.name(i);
    return names;
}
} // namespace

RowMapping::RowMapping(const RecordDescriptor& desc, const platform::sql::Row& row, Repeats repeats)
    : RowMapping(desc, namesOf(row), repeats)
{
}

RecordPtr RowMapping::record(const platform::sql::Row& row) const
{
    RecordPtr rec = _desc.create();
    for (const Target& t : _targets) {
        // A row shorter than the mapped columns leaves the remaining fields as create made them.
        if (t.column >= row.size())
            continue;
        const platform::core::Value& v = row.at(t.column);
        if (t.skipNull && v.isNull())
            continue;
        setField(*t.field, *rec, v);
    }
    return rec;
}

void RowMapping::setField(const FieldDescriptor& field, entity::Record& record, const platform::core::Value& v)
{
    // Only the exact texts 1 and 0 are converted; other text and non-string values go to the
    // field's own setter unchanged.
    if (field.kind == entity::FieldKind::Bool && v.isString()) {
        const QString& text = *v.asString();
        if (text == QLatin1String("1") || text == QLatin1String("0")) {
            field.set(record, platform::core::Value(text == QLatin1String("1")));
            return;
        }
    }
    field.set(record, v);
}

RecordListPtr RowMapping::records(const platform::sql::Result& result) const
{
    if (result.rows.empty())
        return nullptr;
    std::vector<RecordPtr> items;
    items.reserve(result.rows.size());
    for (const auto& row : result.rows)
        items.push_back(record(row));
    return RecordList::create(std::move(items));
}

} // namespace orvalen::localdb
