#include "Column.h"

namespace orvalen::util {

ORVALEN_DEFINE_RECORD(Column, "util", "com.orvalen.util.Column", ORVALEN_UTIL_COLUMN_FIELDS)

} // namespace orvalen::util
