/*
 * Defines the observable transaction code record with two indexes. Their columns are plain text,
 * so renaming a field means changing them too.
 */
#include "CodeTransaction.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(CodeTransaction, "entity", "com.orvalen.entity.CodeTransaction", ORVALEN_CODETRANSACTION_FIELDS, .observable = true, .indexes = {{QStringLiteral("index_1"), QStringLiteral("hotelGroupId,hotelId,code")}, {QStringLiteral("index_2"), QStringLiteral("hotelGroupId,hotelId,descript")}})

} // namespace orvalen::entity
