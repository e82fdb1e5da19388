/*
 * Defines the OperationInfo record from its field list, without options.
 */
#include "OperationInfo.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(OperationInfo, "entity", "", ORVALEN_OPERATIONINFO_FIELDS)

} // namespace orvalen::entity
