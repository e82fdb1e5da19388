/*
 * Defines the outlet table record from the field list in its header.
 */
#include "PosPccodeTable.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPccodeTable, "entity", "com.orvalen.entity.PosPccodeTable", ORVALEN_POSPCCODETABLE_FIELDS, .observable = true)

} // namespace orvalen::entity
