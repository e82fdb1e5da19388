#pragma once
// What the client sends to re-establish a session the server dropped. Its hotel pair is its
// own, without the "0" defaults of EntityInfo.
#include "entity/BaseEntity.h"

#define ORVALEN_SESSIONDTO_FIELDS(F) \
    F(MaybeText, workStationId, WorkStationId) \
    F(MaybeText, hotelGroupId, HotelGroupId) \
    F(MaybeText, hotelId, HotelId) \
    F(MaybeText, userId, UserId) \
    F(MaybeText, loginType, LoginType) \
    F(MaybeDate, loginTimeClient, LoginTimeClient) \
    F(MaybeDate, loginTimeAppserver, LoginTimeAppserver) /* spelled with a lower-case s, unlike UserDto */ \
    F(MaybeText, appId, AppId) \
    F(MaybeDate, bizDate, BizDate) \
    F(MaybeText, cashier, Cashier)

namespace orvalen::dto {

using ::orvalen::entity::BaseEntity;
using ::orvalen::entity::MaybeDate;
using ::orvalen::entity::MaybeText;

class SessionDto : public BaseEntity {
    ORVALEN_RECORD(SessionDto, BaseEntity, ORVALEN_SESSIONDTO_FIELDS)
};

} // namespace orvalen::dto
