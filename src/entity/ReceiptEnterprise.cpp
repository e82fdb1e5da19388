/*
 * Defines the receipt enterprise's descriptor, chained to that of its operation base.
 */
#include "ReceiptEnterprise.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(ReceiptEnterprise, "entity", "com.orvalen.entity.ReceiptEnterprise", ORVALEN_RECEIPTENTERPRISE_FIELDS, .observable = true)

} // namespace orvalen::entity
