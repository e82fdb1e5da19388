/*
 * Defines the local reservation's order line record from the header's field list.
 */
#include "PosResLocalOrder.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosResLocalOrder, "entity", "com.orvalen.entity.PosResLocalOrder", ORVALEN_POSRESLOCALORDER_FIELDS, .observable = true)

} // namespace orvalen::entity
