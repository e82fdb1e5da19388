/*
 * Defines the code record with an index whose columns run from hotel pair to family to code.
 */
#include "CodeBase.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(CodeBase, "entity", "com.orvalen.entity.CodeBase", ORVALEN_CODEBASE_FIELDS, .indexes = {{QStringLiteral("index_1"), QStringLiteral("hotelGroupId,hotelId,parentCode,code")}})

} // namespace orvalen::entity
