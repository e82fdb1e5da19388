/*
 * Defines the descriptor for a user's role assignment, with change events switched on.
 */
#include "PosUserCfgUserRole.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosUserCfgUserRole, "entity", "com.orvalen.entity.PosUserCfgUserRole", ORVALEN_POSUSERCFGUSERROLE_FIELDS, .observable = true)

} // namespace orvalen::entity
