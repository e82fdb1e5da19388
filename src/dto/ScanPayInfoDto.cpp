/*
 * Defines the scan-to-pay record from the header's field list.
 */
#include "ScanPayInfoDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(ScanPayInfoDto, "dto", "", ORVALEN_SCANPAYINFODTO_FIELDS)

} // namespace orvalen::dto
