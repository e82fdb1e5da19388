/*
 * Defines the query record; its wire package differs from the C++ namespace.
 */
#include "QueryConditionDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(QueryConditionDto, "dto", "com.orvalen.dto.opera.QueryConditionDto", ORVALEN_QUERYCONDITIONDTO_FIELDS)

} // namespace orvalen::dto
