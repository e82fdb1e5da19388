#pragma once
// A menu an outlet offers (a synchronised code table; only rows valid on the business date are kept).
#include "entity/OperationInfo.h"

#define ORVALEN_POSPCCODENOTE_FIELDS(F) \
    F(MaybeText, pccode, Pccode) \
    F(MaybeText, noteCode, NoteCode)           /* the menu; its name is the code-base row of family "pos_note" with this code */ \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, isGroup, IsGroup) \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, codeType, CodeType) \
    F(MaybeDate, effectiveDate, EffectiveDate) /* first business date of the menu; absent: no beginning */ \
    F(MaybeDate, expiryDate, ExpiryDate)       /* last business date of the menu; absent: no end */

namespace orvalen::entity {

class PosPccodeNote : public OperationInfo {
    ORVALEN_RECORD(PosPccodeNote, OperationInfo, ORVALEN_POSPCCODENOTE_FIELDS)

public:
    // Valid on business date `bizDate`: not before `effectiveDate`, and before the end of the
    // day of `expiryDate` (`expiryDate` plus 23:59:59). A row without either date always is.
    bool isValidOn(const QDateTime& bizDate) const;
};

} // namespace orvalen::entity
