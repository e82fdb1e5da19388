/*
 * Defines the session record, which can render itself through BaseEntity.
 */
#include "SessionDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(SessionDto, "dto", "com.orvalen.dto.SessionDto", ORVALEN_SESSIONDTO_FIELDS)

} // namespace orvalen::dto
