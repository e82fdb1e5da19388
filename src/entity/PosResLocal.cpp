/*
 * Defines the local reservation record from the field list in its header.
 */
#include "PosResLocal.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosResLocal, "entity", "com.orvalen.entity.PosResLocal", ORVALEN_POSRESLOCAL_FIELDS, .observable = true)

} // namespace orvalen::entity
