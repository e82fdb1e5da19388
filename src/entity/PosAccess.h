#pragma once
// The day's stock count of a dish. The menu screen sends one as a query example (hotel pair
// and business date set) and gets the day's counts back.
#include "entity/OperationInfo.h"

#define ORVALEN_POSACCESS_FIELDS(F) \
    F(MaybeDate, bizDate, BizDate) \
    F(MaybeText, pluCode, PluCode) \
    F(MaybeText, pluUnit, PluUnit) \
    F(MaybeText, number, Number) \
    F(MaybeText, number1, Number1)     /* subtracted from number for the sold-out mark */ \
    F(MaybeText, number2, Number2) \
    F(MaybeText, payout, Payout) \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, codeType, CodeType) \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, isGroup, IsGroup)

namespace orvalen::entity {

class PosAccess : public OperationInfo {
    ORVALEN_RECORD(PosAccess, OperationInfo, ORVALEN_POSACCESS_FIELDS)

public:
    // `number` minus `number1` is 0, each read as a number (absent or empty reads as 0; a
    // text that is no number never marks a dish).
    bool marksSoldOut() const;
};

} // namespace orvalen::entity
