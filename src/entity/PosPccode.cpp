/*
 * Defines the outlet record from the field list in its header.
 */
#include "PosPccode.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPccode, "entity", "", ORVALEN_POSPCCODE_FIELDS, .observable = true)

} // namespace orvalen::entity
