#pragma once
// Turns the rows of one result into records of one class. The result's columns are matched to
// the class's fields once, for the whole result, so each row costs no look-up by name; a NULL
// in a column whose field a fresh record already holds as absent is not converted at all.
#include "RecordLists.h"

#include "entity/RecordDescriptor.h"

#include "platform/sql/Result.h"

#include <functional>
#include <vector>

namespace orvalen::localdb {

class RowMapping {
public:
    // Which columns fill which fields: every column of a field in column order (a later column
    // of the same name overwrites an earlier one, as "a.*, ... as uidNumber" needs), or only
    // the first column of each field.
    enum class Repeats { LaterWins, FirstOnly };

    // `fieldOf` gives the field a column fills, or null for a column the class has no field for.
    RowMapping(const entity::RecordDescriptor& desc, const QStringList& columns,
               const std::function<const entity::FieldDescriptor*(const QString& column)>& fieldOf, Repeats repeats);
    // Columns named as the class's fields, each filling the field of its name.
    RowMapping(const entity::RecordDescriptor& desc, const QStringList& columns, Repeats repeats);
    // The same, with the columns of a row (the first row of a result read as it steps).
    RowMapping(const entity::RecordDescriptor& desc, const platform::sql::Row& row, Repeats repeats);

    RecordPtr record(const platform::sql::Row& row) const;
    // Null when the result has no rows, as every query of the local data gives.
    RecordListPtr records(const platform::sql::Result& result) const;

    // Sets a field from its column's value. A boolean goes into its TEXT column as 1 or 0 and
    // comes back as that text, which the record's own conversion does not take for a boolean.
    static void setField(const entity::FieldDescriptor& field, entity::Record& record, const platform::core::Value& v);

private:
    struct Target {
        int column;
        const entity::FieldDescriptor* field;
        bool skipNull;  // the field is filled by this column alone and a fresh record holds it absent
    };
    const entity::RecordDescriptor& _desc;
    std::vector<Target> _targets;
};

} // namespace orvalen::localdb
