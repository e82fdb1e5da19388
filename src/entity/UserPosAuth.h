#pragma once
// One right of the staff-rights catalogue: its code, its name for the refusal message and the
// flags that say whether a manager may grant it for one action.
#include "OperationInfo.h"

#define ORVALEN_USERPOSAUTH_FIELDS(F)    \
    F(MaybeText, appCode, AppCode)       \
    F(MaybeText, code, Code)             \
    F(MaybeText, parentCode, ParentCode) \
    F(MaybeText, descript, Descript)     \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, authFlag, AuthFlag)     \
    F(MaybeText, isHalt, IsHalt)         \
    F(MaybeText, listOrder, ListOrder)

namespace orvalen::entity {

class UserPosAuth : public OperationInfo {
    ORVALEN_RECORD(UserPosAuth, OperationInfo, ORVALEN_USERPOSAUTH_FIELDS)

    // A "1" as the first flag lets a user who lacks the right have a manager grant it for one
    // action; any other flag (or none) means the refusal stands.
    bool isAuthorizable() const;
};

} // namespace orvalen::entity
