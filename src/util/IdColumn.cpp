#include "IdColumn.h"

namespace orvalen::util {

ORVALEN_DEFINE_RECORD(IdColumn, "util", "com.orvalen.util.IdColumn", ORVALEN_UTIL_IDCOLUMN_FIELDS)

} // namespace orvalen::util
