/*
 * Defines the observable UserPosAuthUserAuth record and its matching of grant codes.
 */
#include "UserPosAuthUserAuth.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(UserPosAuthUserAuth, "entity", "com.orvalen.entity.UserPosAuthUserAuth", ORVALEN_USERPOSAUTHUSERAUTH_FIELDS, .observable = true)

bool UserPosAuthUserAuth::grants(const QString& rightCode) const
{
    // An absent code grants nothing, even when rightCode is empty.
    return _authCode && (*_authCode == ALL_RIGHTS || *_authCode == rightCode);
}

} // namespace orvalen::entity
