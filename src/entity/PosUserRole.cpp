/*
 * Defines the staff role's descriptor and the test that decides whether a role counts.
 */
#include "PosUserRole.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosUserRole, "entity", "com.orvalen.entity.PosUserRole", ORVALEN_POSUSERROLE_FIELDS, .observable = true)

bool PosUserRole::isInForce() const
{
    return _isHalt == QStringLiteral("F");
}

} // namespace orvalen::entity
