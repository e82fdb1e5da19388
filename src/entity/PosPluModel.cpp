/*
 * Defines the workstation dish record from the field list in its header.
 */
#include "PosPluModel.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPluModel, "entity", "", ORVALEN_POSPLUMODEL_FIELDS, .observable = true)

} // namespace orvalen::entity
