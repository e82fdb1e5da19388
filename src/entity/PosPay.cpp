/*
 * Defines the PosPay record under its wire name, from the header's field list.
 */
#include "PosPay.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPay, "entity", "com.orvalen.entity.PosPay", ORVALEN_POSPAY_FIELDS, .observable = true)

} // namespace orvalen::entity
