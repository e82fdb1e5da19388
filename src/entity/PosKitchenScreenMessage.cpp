#include "PosKitchenScreenMessage.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosKitchenScreenMessage, "entity", "", ORVALEN_POSKITCHENSCREENMESSAGE_FIELDS, .observable = true)

} // namespace orvalen::entity
