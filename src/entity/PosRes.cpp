/*
 * Defines the table reservation record from the field list in its header.
 */
#include "PosRes.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosRes, "entity", "com.orvalen.entity.PosRes", ORVALEN_POSRES_FIELDS, .observable = true)

} // namespace orvalen::entity
