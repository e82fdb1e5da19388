/*
 * Defines the role right record from the field list in its header.
 */
#include "PosRoleAuth.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosRoleAuth, "entity", "com.orvalen.entity.PosRoleAuth", ORVALEN_POSROLEAUTH_FIELDS, .observable = true)

} // namespace orvalen::entity
