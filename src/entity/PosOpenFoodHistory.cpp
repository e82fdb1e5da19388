#include "PosOpenFoodHistory.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosOpenFoodHistory, "entity", "com.orvalen.entity.PosOpenFoodHistory", ORVALEN_POSOPENFOODHISTORY_FIELDS, .observable = true)

} // namespace orvalen::entity
