#pragma once
// A payment line of a bill.
#include "OperationInfo.h"

#define ORVALEN_POSACCOUNT_FIELDS(F)     \
    F(MaybeText, accnt, Accnt)           \
    F(MaybeText, number, Number)         \
    F(MaybeText, inumber, Inumber)       \
    F(MaybeText, subid, Subid)           \
    F(MaybeText, shift, Shift)           \
    F(MaybeText, pccode, Pccode)         \
    F(MaybeText, tableno, Tableno)       \
    F(MaybeText, empid, Empid)           \
    F(MaybeDate, bizDate, BizDate)       \
    F(MaybeDate, logdate, Logdate)       \
    F(MaybeText, paycode, Paycode)       \
    F(MaybeText, descript, Descript)     \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, paytype, Paytype)       \
    F(MaybeText, amount, Amount)         \
    F(MaybeText, credit, Credit)         \
    F(MaybeText, bal, Bal)               \
    F(MaybeText, billno, Billno)         \
    F(MaybeText, foliono, Foliono)       \
    F(MaybeText, orderno, Orderno)       \
    F(MaybeText, sign, Sign)             \
    F(MaybeText, flag, Flag)             \
    F(MaybeText, sta, Sta)               \
    F(MaybeText, reason, Reason)         \
    F(MaybeText, info1, Info1)           \
    F(MaybeText, info2, Info2)           \
    F(MaybeText, bank, Bank)             \
    F(MaybeText, cardno, Cardno)         \
    F(MaybeText, dtlAccnt, DtlAccnt)

namespace orvalen::entity {

class PosAccount : public OperationInfo {
    ORVALEN_RECORD(PosAccount, OperationInfo, ORVALEN_POSACCOUNT_FIELDS)
};

} // namespace orvalen::entity
