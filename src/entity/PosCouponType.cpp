#include "PosCouponType.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosCouponType, "entity", "com.orvalen.entity.PosCouponType", ORVALEN_POSCOUPONTYPE_FIELDS, .observable = true)

} // namespace orvalen::entity
