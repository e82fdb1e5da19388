#include "PosMaster.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosMaster, "entity", "com.orvalen.entity.PosMaster", ORVALEN_POSMASTER_FIELDS, .observable = true)

} // namespace orvalen::entity
