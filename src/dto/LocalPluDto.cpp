/*
 * Defines the record holding an account and its order list.
 */
#include "LocalPluDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(LocalPluDto, "dto", "", ORVALEN_LOCALPLUDTO_FIELDS)

} // namespace orvalen::dto
