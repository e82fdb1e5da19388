#pragma once
// What the client tells the server when it logs in to the application.
#include "entity/BaseEntity.h"

#define ORVALEN_LOGINAPPDTO_FIELDS(F) \
    F(MaybeText, token, Token) \
    F(MaybeText, mac, Mac) \
    F(MaybeText, computerName, ComputerName) \
    F(MaybeText, ip, Ip) \
    F(MaybeText, appType, AppType) \
    F(MaybeText, loginType, LoginType) \
    F(MaybeText, loginTypeCode, LoginTypeCode) \
    F(MaybeDate, loginTimeClient, LoginTimeClient) \
    F(MaybeDate, runTimeClient, RunTimeClient) \
    F(MaybeText, clientType, ClientType)

namespace orvalen::dto {

using ::orvalen::entity::BaseEntity;
using ::orvalen::entity::MaybeDate;
using ::orvalen::entity::MaybeText;

class LoginAppDto : public BaseEntity {
    ORVALEN_RECORD(LoginAppDto, BaseEntity, ORVALEN_LOGINAPPDTO_FIELDS)
};

} // namespace orvalen::dto
