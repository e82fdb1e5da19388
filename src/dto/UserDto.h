#pragma once
// The server's answer to the application login. The remoting layer sends the JSON text of
// the session's one in the "userDto" header of every call.
#include "entity/BaseEntity.h"
#include "entity/App.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "entity/WorkStation.h"

#define ORVALEN_USERDTO_FIELDS(F) \
    F(RecordRef<User>, user, User)                       /* the session holder keeps this very record */ \
    F(RecordRef<WorkStation>, workStation, WorkStation) \
    F(RecordRef<Hotel>, hotel, Hotel) \
    F(RecordRef<HotelGroup>, hotelGroup, HotelGroup) \
    F(RecordRef<App>, app, App) \
    F(MaybeText, authCode, AuthCode)                     /* right codes separated by "," */ \
    F(MaybeDate, currentDate, CurrentDate) \
    F(MaybeText, loginType, LoginType)                   /* "LOGIN_TYPE_HOTEL" or "LOGIN_TYPE_GROUP" */ \
    F(MaybeDate, loginTimeClient, LoginTimeClient) \
    F(MaybeDate, loginTimeAppServer, LoginTimeAppServer) \
    F(MaybeText, idle, Idle) \
    F(MaybeText, version, Version) \
    F(MaybeDate, bizDate, BizDate) \
    F(MaybeText, alert, Alert) \
    F(MaybeText, buildingStr, BuildingStr) \
    F(MaybeText, cashier, Cashier)

namespace orvalen::dto {

using ::orvalen::entity::App;
using ::orvalen::entity::BaseEntity;
using ::orvalen::entity::Hotel;
using ::orvalen::entity::HotelGroup;
using ::orvalen::entity::User;
using ::orvalen::entity::WorkStation;
using ::orvalen::entity::MaybeDate;
using ::orvalen::entity::MaybeText;
using ::orvalen::entity::RecordRef;

class UserDto : public BaseEntity {
    ORVALEN_RECORD(UserDto, BaseEntity, ORVALEN_USERDTO_FIELDS)

public:
    static inline const QString LOGIN_TYPE_HOTEL = QStringLiteral("LOGIN_TYPE_HOTEL");
    static inline const QString LOGIN_TYPE_GROUP = QStringLiteral("LOGIN_TYPE_GROUP");
};

} // namespace orvalen::dto
