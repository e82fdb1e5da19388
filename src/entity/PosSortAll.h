#pragma once
// A dish category (a synchronised code table).
#include "entity/OperationInfo.h"

#define ORVALEN_POSSORTALL_FIELDS(F) \
    F(MaybeText, code, Code) \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, pluCode, PluCode)       /* the menu the category belongs to */ \
    F(MaybeText, condst, Condst)         /* cooking methods every dish of the category offers, comma-separated */ \
    F(MaybeText, tocode, Tocode) \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, codeType, CodeType)     /* "PAD-TY": left out of the ordering client's category lists */ \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, isGroup, IsGroup) \
    F(MaybeText, itemNum, ItemNum, "0")  /* screen-only */

namespace orvalen::entity {

class PosSortAll : public OperationInfo {
    ORVALEN_RECORD(PosSortAll, OperationInfo, ORVALEN_POSSORTALL_FIELDS)

public:
    static inline const QString PAD_HIDDEN_CODE_TYPE = QStringLiteral("PAD-TY");
    // A category the ordering client leaves out of its category lists.
    bool isHiddenFromPad() const { return _codeType == PAD_HIDDEN_CODE_TYPE; }
};

} // namespace orvalen::entity
