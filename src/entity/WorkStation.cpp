/*
 * Defines the WorkStation descriptor from its field list, without cache tags.
 */
#include "WorkStation.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(WorkStation, "entity", "com.orvalen.entity.WorkStation", ORVALEN_WORKSTATION_FIELDS)

} // namespace orvalen::entity
