/*
 * Defines the HotelGroup record from its field list, without options.
 */
#include "HotelGroup.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(HotelGroup, "entity", "com.orvalen.entity.HotelGroup", ORVALEN_HOTELGROUP_FIELDS)

} // namespace orvalen::entity
