#include "PosHotelTransfer.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosHotelTransfer, "entity", "com.orvalen.entity.PosHotelTransfer", ORVALEN_POSHOTELTRANSFER_FIELDS, .observable = true)

} // namespace orvalen::entity
