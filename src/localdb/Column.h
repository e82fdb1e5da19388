#pragma once
// One stored property of a record class: its column, the property behind it and its SQL type.
#include <QString>

namespace orvalen::localdb {

struct Column {
    QString name;   // the column's name
    QString field;  // the property's name
    QString type;   // INTEGER, NUMERIC, BLOB, DATETIME or TEXT
};

} // namespace orvalen::localdb
