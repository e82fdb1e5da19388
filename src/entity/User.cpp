/*
 * Defines the User descriptor from its field list, without cache tags.
 */
#include "User.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(User, "entity", "com.orvalen.entity.User", ORVALEN_USER_FIELDS)

} // namespace orvalen::entity
