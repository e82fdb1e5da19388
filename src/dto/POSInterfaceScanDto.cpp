/*
 * Defines the scan-payment state record from the header's field list.
 */
#include "POSInterfaceScanDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(POSInterfaceScanDto, "dto", "com.orvalen.dto.POSInterfaceScanDto", ORVALEN_POSINTERFACESCANDTO_FIELDS)

} // namespace orvalen::dto
