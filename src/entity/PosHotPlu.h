#pragma once
// A hot dish of an outlet. The two class texts are the operation codes of the hot-dish call.
#include "OperationInfo.h"

#define ORVALEN_POSHOTPLU_FIELDS(F)    \
    F(MaybeDate, bizDate, BizDate)     \
    F(MaybeText, pccode, Pccode)       \
    F(MaybeText, sortCode, SortCode)   \
    F(MaybeText, pluCode, PluCode)     \
    F(double, number, Number)          \
    F(double, number1, Number1)        \
    F(MaybeText, isHalt, IsHalt)       \
    F(MaybeText, listOrder, ListOrder)

namespace orvalen::entity {

class PosHotPlu : public OperationInfo {
    ORVALEN_RECORD(PosHotPlu, OperationInfo, ORVALEN_POSHOTPLU_FIELDS)

    // The type argument of the hot-dish operation beside the record.
    static inline const QString UPDATEORSAVE = QStringLiteral("0");
    static inline const QString DELETE = QStringLiteral("1");
};

} // namespace orvalen::entity
