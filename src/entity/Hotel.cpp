/*
 * Defines the Hotel record, naming id as its id field.
 */
#include "Hotel.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(Hotel, "entity", "com.orvalen.entity.Hotel", ORVALEN_HOTEL_FIELDS, .idField = QStringLiteral("id"))

} // namespace orvalen::entity
