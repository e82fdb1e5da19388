/*
 * Defines the observable UserPosAuth record and its test of the authFlag text.
 */
#include "UserPosAuth.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(UserPosAuth, "entity", "com.orvalen.entity.UserPosAuth", ORVALEN_USERPOSAUTH_FIELDS, .observable = true)

bool UserPosAuth::isAuthorizable() const
{
    // "10" passes; "01", an empty text and an absent flag do not.
    return _authFlag && _authFlag->startsWith(QLatin1Char('1'));
}

} // namespace orvalen::entity
