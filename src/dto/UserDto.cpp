/*
 * Defines the login answer, whose BaseEntity base renders the header text.
 */
#include "UserDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(UserDto, "dto", "com.orvalen.dto.UserDto", ORVALEN_USERDTO_FIELDS)

} // namespace orvalen::dto
