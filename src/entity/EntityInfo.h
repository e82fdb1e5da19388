#pragma once
// The base of the records the server keeps: a text key and the hotel group and hotel that
// own the row ("0" until a caller or the server sets them).
#include "BaseEntity.h"

#define ORVALEN_ENTITYINFO_FIELDS(F)             \
    F(MaybeText, id, Id)                         \
    F(MaybeText, hotelGroupId, HotelGroupId, "0") \
    F(MaybeText, hotelId, HotelId, "0")

namespace orvalen::entity {

class EntityInfo : public BaseEntity {
    ORVALEN_RECORD(EntityInfo, BaseEntity, ORVALEN_ENTITYINFO_FIELDS)
};

} // namespace orvalen::entity
