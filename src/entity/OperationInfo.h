#pragma once
// Audit fields the server fills: who created and last changed a row, and when.
#include "EntityInfo.h"

#define ORVALEN_OPERATIONINFO_FIELDS(F)       \
    F(MaybeText, createUser, CreateUser, "")  \
    F(MaybeDate, createDatetime, CreateDatetime) \
    F(MaybeText, modifyUser, ModifyUser, "")  \
    F(MaybeDate, modifyDatetime, ModifyDatetime)

namespace orvalen::entity {

class OperationInfo : public EntityInfo {
    ORVALEN_RECORD(OperationInfo, EntityInfo, ORVALEN_OPERATIONINFO_FIELDS)
};

} // namespace orvalen::entity
