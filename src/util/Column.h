#pragma once
// A column description of the local mapper as it travels in the AMF encodings: the column's
// name, the property behind it and its SQL type.
#include "entity/Record.h"

#define ORVALEN_UTIL_COLUMN_FIELDS(F) \
    F(MaybeText, name, Name)          \
    F(MaybeText, field, Field)        \
    F(MaybeText, type, Type)

namespace orvalen::util {

using ::orvalen::entity::MaybeText;

class Column : public entity::Record {
    ORVALEN_RECORD(Column, entity::Record, ORVALEN_UTIL_COLUMN_FIELDS)
};

} // namespace orvalen::util
