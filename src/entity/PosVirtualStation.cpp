/*
 * Defines the virtual station's descriptor, built once on the first call for it.
 */
#include "PosVirtualStation.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosVirtualStation, "entity", "com.orvalen.entity.PosVirtualStation", ORVALEN_POSVIRTUALSTATION_FIELDS, .observable = true)

} // namespace orvalen::entity
