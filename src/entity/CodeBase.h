#pragma once
// A row of the generic code base (a synchronised code table), one family per parentCode.
#include "entity/OperationInfo.h"

#define ORVALEN_CODEBASE_FIELDS(F) \
    F(MaybeText, parentId, ParentId, "") \
    F(MaybeText, descript, Descript, "") \
    F(MaybeText, descriptEn, DescriptEn, "") \
    F(MaybeText, codeType, CodeType, "") \
    F(MaybeText, code, Code, "") \
    F(MaybeText, codeCategory, CodeCategory, "") \
    F(MaybeText, groupCode, GroupCode, "") \
    F(MaybeText, isSys, IsSys, "F") \
    F(MaybeText, isGroup, IsGroup, "F") \
    F(MaybeText, isHalt, IsHalt, "")             /* "F" for a code in use; unlike most records it starts "" */ \
    F(MaybeText, listOrder, ListOrder, "0") \
    F(MaybeText, parentCode, ParentCode, "")     /* the family of the code */ \
    F(MaybeText, maxLen, MaxLen, "30") \
    F(MaybeText, flag, Flag, "") \
    F(bool, selected, Selected)

namespace orvalen::entity {

class CodeBase : public OperationInfo {
    ORVALEN_RECORD(CodeBase, OperationInfo, ORVALEN_CODEBASE_FIELDS)

public:
    // The families the client reads.
    static inline const QString FAMILY_MENU = QStringLiteral("pos_note");
    static inline const QString FAMILY_REMARK = QStringLiteral("pos_remark");
    static inline const QString FAMILY_RETURN_REASON = QStringLiteral("pos_return_reason");
};

} // namespace orvalen::entity
