/*
 * Describes the application as a flat record. Being a BaseEntity, it is written as a nested object
 * when the UserDto that holds it is rendered as JSON.
 */
#pragma once
// The application record the server assigns to this client at login.
#include "entity/BaseEntity.h"

// createUser and modifyUser start present and so appear in the JSON of a new record, while the
// other fields start absent and are left out until set.
#define ORVALEN_APP_FIELDS(F) \
    F(MaybeText, id, Id) \
    F(MaybeText, code, Code) \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, appType, AppType) \
    F(MaybeText, remark, Remark) \
    F(MaybeText, exeName, ExeName) \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, createUser, CreateUser, "") \
    F(MaybeDate, createDatetime, CreateDatetime) \
    F(MaybeText, modifyUser, ModifyUser, "") \
    F(MaybeDate, modifyDatetime, ModifyDatetime)

namespace orvalen::entity {

class App : public BaseEntity {
    ORVALEN_RECORD(App, BaseEntity, ORVALEN_APP_FIELDS)
};

} // namespace orvalen::entity
