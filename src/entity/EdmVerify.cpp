/*
 * Defines the EdmVerify record from its field list, marked observable.
 */
#include "EdmVerify.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(EdmVerify, "entity", "com.orvalen.entity.EdmVerify", ORVALEN_EDMVERIFY_FIELDS, .observable = true)

} // namespace orvalen::entity
