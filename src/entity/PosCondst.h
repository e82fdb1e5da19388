#pragma once
// A group of cooking methods (a synchronised code table).
#include "entity/OperationInfo.h"

#define ORVALEN_POSCONDST_FIELDS(F) \
    F(MaybeText, code, Code)             /* its methods carry it in condstCode */ \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, pccode, Pccode) \
    F(MaybeText, sortCode, SortCode)     /* the categories offered: empty or absent for all, else a text holding their codes */ \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, codeType, CodeType) \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, isGroup, IsGroup) \
    F(qint32, itemNum, ItemNum)          /* screen-only */

namespace orvalen::entity {

class PosCondst : public OperationInfo {
    ORVALEN_RECORD(PosCondst, OperationInfo, ORVALEN_POSCONDST_FIELDS)

public:
    // Offered for dishes of category `sortCode`: the group's `sortCode` is empty or absent, or
    // contains the category code as a piece of text ("101" holds "10" and "01").
    bool appliesToCategory(const MaybeText& sortCode) const;
};

} // namespace orvalen::entity
