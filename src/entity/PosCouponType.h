#pragma once
// A kind of coupon.
#include "OperationInfo.h"

#define ORVALEN_POSCOUPONTYPE_FIELDS(F)            \
    F(MaybeText, code, Code)                       \
    F(MaybeText, descript, Descript)               \
    F(MaybeText, pccode, Pccode)                   \
    F(MaybeText, pccodeDescript, PccodeDescript)   \
    F(MaybeText, plucode, Plucode)                 \
    F(MaybeText, pluDescript, PluDescript)         \
    F(MaybeText, paycode, Paycode)                 \
    F(MaybeText, paycodeDescript, PaycodeDescript) \
    F(MaybeText, gsts, Gsts)                       \
    F(MaybeText, exp1, Exp1)                       \
    F(MaybeText, exp2, Exp2)                       \
    F(MaybeText, exp3, Exp3)                       \
    F(MaybeText, flag, Flag)                       \
    F(MaybeDate, date1, Date1)                     \
    F(MaybeDate, date2, Date2)                     \
    F(MaybeDate, date3, Date3)                     \
    F(MaybeText, amount1, Amount1)                 \
    F(MaybeText, amount2, Amount2)                 \
    F(MaybeText, shift, Shift)

namespace orvalen::entity {

class PosCouponType : public OperationInfo {
    ORVALEN_RECORD(PosCouponType, OperationInfo, ORVALEN_POSCOUPONTYPE_FIELDS)
};

} // namespace orvalen::entity
