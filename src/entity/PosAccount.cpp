#include "PosAccount.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosAccount, "entity", "com.orvalen.entity.PosAccount", ORVALEN_POSACCOUNT_FIELDS, .observable = true)

} // namespace orvalen::entity
