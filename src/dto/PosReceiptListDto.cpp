/*
 * Defines the receipt record as observable, so listeners can follow changes.
 */
#include "PosReceiptListDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(PosReceiptListDto, "dto", "com.orvalen.dto.PosReceiptListDto", ORVALEN_POSRECEIPTLISTDTO_FIELDS, .observable = true)

} // namespace orvalen::dto
