#include "PosCouponUserDetail.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosCouponUserDetail, "entity", "com.orvalen.entity.PosCouponUserDetail", ORVALEN_POSCOUPONUSERDETAIL_FIELDS, .observable = true)

} // namespace orvalen::entity
