/*
 * Defines the time-charging rule record from the field list in its header.
 */
#include "PosPluTimeRule.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPluTimeRule, "entity", "com.orvalen.entity.PosPluTimeRule", ORVALEN_POSPLUTIMERULE_FIELDS, .observable = true)

} // namespace orvalen::entity
