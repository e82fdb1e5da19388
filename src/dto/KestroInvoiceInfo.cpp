/*
 * Defines the invoice record from the header's field list, as observable.
 */
#include "KestroInvoiceInfo.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(KestroInvoiceInfo, "dto", "com.orvalen.dto.KestroInvoiceInfo", ORVALEN_KESTROINVOICEINFO_FIELDS, .observable = true)

} // namespace orvalen::dto
