/*
 * Defines the loaded-bill record, whose nested types the header includes.
 */
#include "PosMasterDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(PosMasterDto, "dto", "com.orvalen.dto.PosMasterDto", ORVALEN_POSMASTERDTO_FIELDS)

} // namespace orvalen::dto
