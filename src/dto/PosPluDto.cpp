/*
 * Defines the two-list dish record under its wire class name.
 */
#include "PosPluDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(PosPluDto, "dto", "com.orvalen.dto.PosPluDto", ORVALEN_POSPLUDTO_FIELDS)

} // namespace orvalen::dto
