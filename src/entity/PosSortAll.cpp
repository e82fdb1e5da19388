/*
 * Defines the dish category record from the field list in its header.
 */
#include "PosSortAll.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosSortAll, "entity", "com.orvalen.entity.PosSortAll", ORVALEN_POSSORTALL_FIELDS, .observable = true)

} // namespace orvalen::entity
