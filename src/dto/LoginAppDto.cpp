/*
 * Defines the login record from the field list in its header.
 */
#include "LoginAppDto.h"

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(LoginAppDto, "dto", "com.orvalen.dto.LoginAppDto", ORVALEN_LOGINAPPDTO_FIELDS)

} // namespace orvalen::dto
