/*
 * Links a user code to a role code by plain text fields on top of the operation base. No field
 * listed here has a default, so each starts absent.
 */
#pragma once
// A role that a user holds.
#include "OperationInfo.h"

#define ORVALEN_POSUSERCFGUSERROLE_FIELDS(F)         \
    F(MaybeText, saveId, SaveId)                     \
    F(MaybeText, userCode, UserCode)                 \
    F(MaybeText, roleCode, RoleCode)                 \
    F(MaybeText, authHotelGroupId, AuthHotelGroupId) \
    F(MaybeText, authHotelId, AuthHotelId)

namespace orvalen::entity {

class PosUserCfgUserRole : public OperationInfo {
    ORVALEN_RECORD(PosUserCfgUserRole, OperationInfo, ORVALEN_POSUSERCFGUSERROLE_FIELDS)
};

} // namespace orvalen::entity
