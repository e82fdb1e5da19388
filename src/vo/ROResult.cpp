/*
 * Defines the record that carries one remote result as a `Value`.
 */
#include "ROResult.h"

namespace orvalen::vo {

ORVALEN_DEFINE_RECORD(ROResult, "vo", "com.orvalen.util.ROResult", ORVALEN_RORESULT_FIELDS)

} // namespace orvalen::vo
