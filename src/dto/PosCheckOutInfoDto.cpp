/*
 * Defines the check-out parameter record from the header's field list.
 */
#include "PosCheckOutInfoDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(PosCheckOutInfoDto, "dto", "com.orvalen.dto.PosCheckOutInfoDto", ORVALEN_POSCHECKOUTINFODTO_FIELDS)

} // namespace orvalen::dto
