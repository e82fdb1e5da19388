#pragma once
// A line that stands on a bill; only the server changes it.
#include "entity/OperationInfo.h"
#include "platform/core/Decimal.h"

#define ORVALEN_POSDETAIL_FIELDS(F) \
    F(MaybeText, accnt, Accnt) \
    F(MaybeText, inumber, Inumber) \
    F(MaybeText, tnumber, Tnumber) \
    F(MaybeText, anumber, Anumber) \
    F(MaybeText, mnumber, Mnumber) \
    F(MaybeText, type, Type) \
    F(MaybeText, billno, Billno) \
    F(MaybeText, orderno, Orderno) \
    F(MaybeText, sta, Sta) \
    F(MaybeText, shift, Shift) \
    F(MaybeText, empid, Empid) \
    F(MaybeDate, bizDate, BizDate) \
    F(MaybeText, noteCode, NoteCode) \
    F(MaybeText, sortCode, SortCode) \
    F(MaybeText, code, Code) \
    F(MaybeText, tocode, Tocode) \
    F(MaybeText, condCode, CondCode) \
    F(MaybeText, cook, Cook) \
    F(MaybeText, printid, Printid) \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, unit, Unit) \
    F(MaybeText, number, Number)         /* quantity; a line of 0 or less is not returned */ \
    F(MaybeText, pinumber, Pinumber) \
    F(MaybeText, price, Price) \
    F(MaybeText, amount, Amount) \
    F(MaybeText, amount1, Amount1) \
    F(MaybeText, amount2, Amount2) \
    F(MaybeText, amount3, Amount3) \
    F(MaybeText, amount4, Amount4) \
    F(MaybeText, amount5, Amount5) \
    F(MaybeText, cost, Cost) \
    F(MaybeText, flag, Flag) \
    F(MaybeText, flag1, Flag1) \
    F(MaybeText, reason, Reason) \
    F(MaybeText, dsc, Dsc) \
    F(MaybeText, srv, Srv) \
    F(MaybeText, srv0, Srv0) \
    F(MaybeText, srvDsc, SrvDsc) \
    F(MaybeText, tax, Tax) \
    F(MaybeText, tax0, Tax0) \
    F(MaybeText, taxDsc, TaxDsc) \
    F(MaybeText, tableno, Tableno) \
    F(MaybeText, siteno, Siteno) \
    F(MaybeText, info, Info) \
    F(MaybeText, cardno, Cardno) \
    F(MaybeText, cardinfo, Cardinfo) \
    F(MaybeText, kitchen, Kitchen) \
    F(MaybeText, pcid, Pcid) \
    F(MaybeText, empid1, Empid1) \
    F(MaybeText, empid2, Empid2) \
    F(MaybeText, empid3, Empid3) \
    F(MaybeDate, drawDate, DrawDate) \
    F(MaybeDate, orderDate, OrderDate) \
    F(MaybeText, channel, Channel) \
    F(MaybeText, taxRate, TaxRate) \
    F(MaybeText, remark, Remark)

namespace orvalen::entity {

class PosDetail : public OperationInfo {
    ORVALEN_RECORD(PosDetail, OperationInfo, ORVALEN_POSDETAIL_FIELDS)

public:
    // Flag positions of the dish (`flag`) and of the line (`flag1`), through DishFlag.
    bool isSetMainDish() const;
    bool isTemporaryDish() const;
    bool isWine() const;
    // A gift line: its discount equals its amount.
    bool isGiftLine() const;
    // `dsc` and `srv` read as amounts; absent or empty reads as 0.
    platform::core::Decimal discountAmount() const;
    platform::core::Decimal serviceAmount() const;
};

} // namespace orvalen::entity
