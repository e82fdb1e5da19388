#pragma once
// One use of a coupon.
#include "OperationInfo.h"

#define ORVALEN_POSCOUPONUSERDETAIL_FIELDS(F)      \
    F(MaybeText, couponCode, CouponCode)           \
    F(MaybeText, couponDescript, CouponDescript)   \
    F(MaybeText, no, No)                           \
    F(MaybeDate, bizDate, BizDate)                 \
    F(MaybeText, shift, Shift)                     \
    F(MaybeText, pccode, Pccode)                   \
    F(MaybeText, pccodeDescript, PccodeDescript)   \
    F(MaybeText, gsts, Gsts)                       \
    F(MaybeText, plucode, Plucode)                 \
    F(MaybeText, pluDescript, PluDescript)         \
    F(MaybeText, amount, Amount)                   \
    F(MaybeText, paycode, Paycode)                 \
    F(MaybeText, paycodeDescript, PaycodeDescript) \
    F(MaybeText, sta, Sta)                         \
    F(MaybeText, remark, Remark)                   \
    F(MaybeText, amount1, Amount1)                 \
    F(MaybeText, amount2, Amount2)                 \
    F(MaybeDate, date1, Date1)                     \
    F(MaybeDate, date2, Date2)                     \
    F(MaybeText, exp1, Exp1)                       \
    F(MaybeText, exp2, Exp2)                       \
    F(MaybeText, number1, Number1)                 \
    F(MaybeText, number2, Number2)

namespace orvalen::entity {

class PosCouponUserDetail : public OperationInfo {
    ORVALEN_RECORD(PosCouponUserDetail, OperationInfo, ORVALEN_POSCOUPONUSERDETAIL_FIELDS)
};

} // namespace orvalen::entity
