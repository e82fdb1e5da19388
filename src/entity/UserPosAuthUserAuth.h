#pragma once
// A right granted to one user directly, or every right when the code is "*".
#include "OperationInfo.h"

#define ORVALEN_USERPOSAUTHUSERAUTH_FIELDS(F)        \
    F(MaybeText, userCode, UserCode)                 \
    F(MaybeText, roleCode, RoleCode)                 \
    F(MaybeText, authCode, AuthCode)                 \
    F(MaybeText, authHotelGroupId, AuthHotelGroupId) \
    F(MaybeText, authHotelId, AuthHotelId)

namespace orvalen::entity {

class UserPosAuthUserAuth : public OperationInfo {
    ORVALEN_RECORD(UserPosAuthUserAuth, OperationInfo, ORVALEN_USERPOSAUTHUSERAUTH_FIELDS)

    // The grant code that stands for every right, defined or not.
    static inline const QString ALL_RIGHTS = QStringLiteral("*");

    // Whether this grant covers the right: "*" covers all, otherwise the codes must match
    // exactly, letter case included.
    bool grants(const QString& rightCode) const;
};

} // namespace orvalen::entity
