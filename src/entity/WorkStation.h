#pragma once
// The registered workstation (this machine); its id is the pcid of the lines the client writes.
#include "entity/OperationInfo.h"

#define ORVALEN_WORKSTATION_FIELDS(F) \
    F(MaybeText, code, Code) \
    F(MaybeText, descript, Descript)               /* empty after the shift choice: the workstation screen asks for one */ \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, principal, Principal) \
    F(MaybeText, phone, Phone) \
    F(MaybeText, appCodes, AppCodes) \
    F(MaybeText, appCodesMustRun, AppCodesMustRun) \
    F(MaybeText, loginUsers, LoginUsers) \
    F(MaybeText, notifyUsers, NotifyUsers) \
    F(MaybeText, mac, Mac) \
    F(MaybeText, computerInfo, ComputerInfo)       /* "[name;address;...]" */ \
    F(MaybeText, feecode, Feecode) \
    F(MaybeText, isHalt, IsHalt, "F") \
    F(MaybeText, listOrder, ListOrder, "100") \
    F(MaybeText, codeType, CodeType, "") \
    F(MaybeText, groupCode, GroupCode, "") \
    F(MaybeText, isGroup, IsGroup, "F")

namespace orvalen::entity {

class WorkStation : public OperationInfo {
    ORVALEN_RECORD(WorkStation, OperationInfo, ORVALEN_WORKSTATION_FIELDS)
};

} // namespace orvalen::entity
