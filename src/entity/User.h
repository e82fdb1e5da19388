#pragma once
// A user of the hotel's systems; the session keeps the logged-in one.
#include "entity/OperationInfo.h"

#define ORVALEN_USER_FIELDS(F) \
    F(MaybeText, deptId, DeptId) \
    F(MaybeText, code, Code, "")                               /* login name in upper case; the operator of the lines and bills the client writes */ \
    F(MaybeText, cardno, Cardno) \
    F(MaybeText, cashier, Cashier)                             /* current cashier shift, set when the user chooses one */ \
    F(MaybeText, name, Name) \
    F(MaybeText, nameEn, NameEn) \
    F(MaybeText, password, Password)                           /* only on the record a manager authorisation sends */ \
    F(MaybeText, deptCode, DeptCode) \
    F(MaybeText, job, Job) \
    F(MaybeDate, lockDate, LockDate) \
    F(MaybeText, language, Language) \
    F(MaybeText, phone, Phone) \
    F(MaybeDate, birth, Birth) \
    F(MaybeText, lockStatus, LockStatus, "N") \
    F(MaybeText, isFuncSpecial, IsFuncSpecial) \
    F(MaybeDate, loginDate, LoginDate) \
    F(MaybeText, mobile, Mobile) \
    F(MaybeText, sex, Sex) \
    F(MaybeText, bb, Bb) \
    F(MaybeText, country, Country) \
    F(MaybeText, cacheId, CacheId) \
    F(MaybeText, isHalt, IsHalt, "F") \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, saveId, SaveId) \
    F(MaybeText, extraFlag, ExtraFlag, "00000000000000000000") /* twenty digit-position flags */ \
    F(MaybeText, email, Email) \
    F(MaybeText, authPassword, AuthPassword)

namespace orvalen::entity {

class User : public OperationInfo {
    ORVALEN_RECORD(User, OperationInfo, ORVALEN_USER_FIELDS)
};

} // namespace orvalen::entity
