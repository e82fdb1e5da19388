#include "PosIp.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosIp, "entity", "com.orvalen.entity.PosIp", ORVALEN_POSIP_FIELDS, .observable = true)

} // namespace orvalen::entity
