#include "PosHotPlu.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosHotPlu, "entity", "com.orvalen.entity.PosHotPlu", ORVALEN_POSHOTPLU_FIELDS, .observable = true)

} // namespace orvalen::entity
