/*
 * Defines the record of three lists under its wire class name.
 */
#include "OrderPageDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(OrderPageDto, "dto", "com.orvalen.dto.OrderPageDto", ORVALEN_ORDERPAGEDTO_FIELDS)

} // namespace orvalen::dto
