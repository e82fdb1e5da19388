/*
 * Defines the WeChatPosMaster descriptor, with change events switched on.
 */
#include "WeChatPosMaster.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(WeChatPosMaster, "entity", "com.orvalen.entity.WeChatPosMaster", ORVALEN_WECHATPOSMASTER_FIELDS, .observable = true)

} // namespace orvalen::entity
