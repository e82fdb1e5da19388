/*
 * Defines the role discount record from the field list in its header.
 */
#include "PosRoleDiscounts.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosRoleDiscounts, "entity", "", ORVALEN_POSROLEDISCOUNTS_FIELDS, .observable = true)

} // namespace orvalen::entity
