/*
 * Expands the record macro over the field list to define Table.
 */
#include "Table.h"

namespace orvalen::util {

ORVALEN_DEFINE_RECORD(Table, "util", "com.orvalen.util.Table", ORVALEN_UTIL_TABLE_FIELDS)

} // namespace orvalen::util
