#pragma once
// The key column of a table description as it travels in the AMF encodings.
#include "Column.h"

#define ORVALEN_UTIL_IDCOLUMN_FIELDS(F) F(bool, autoIncrement, AutoIncrement)

namespace orvalen::util {

class IdColumn : public Column {
    ORVALEN_RECORD(IdColumn, Column, ORVALEN_UTIL_IDCOLUMN_FIELDS)
};

} // namespace orvalen::util
