/*
 * Links a role to a right by plain optional codes; nothing here looks them up or checks that they
 * exist.
 */
#pragma once
// A right that a role holds.
#include "OperationInfo.h"

// The macro stays defined for every includer, so its name has to be unique to this record.
#define ORVALEN_POSROLEAUTH_FIELDS(F)                \
    F(MaybeText, userCode, UserCode)                 \
    F(MaybeText, roleCode, RoleCode)                 \
    F(MaybeText, authHotelGroupId, AuthHotelGroupId) \
    F(MaybeText, authHotelId, AuthHotelId)           \
    F(MaybeText, authCode, AuthCode)

namespace orvalen::entity {

class PosRoleAuth : public OperationInfo {
    ORVALEN_RECORD(PosRoleAuth, OperationInfo, ORVALEN_POSROLEAUTH_FIELDS)
};

} // namespace orvalen::entity
