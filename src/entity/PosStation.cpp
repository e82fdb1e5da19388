/*
 * Defines the ordering station record from the field list in its header.
 */
#include "PosStation.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosStation, "entity", "com.orvalen.entity.PosStation", ORVALEN_POSSTATION_FIELDS, .observable = true)

} // namespace orvalen::entity
