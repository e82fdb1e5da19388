#pragma once
// An order line before it stands on a bill: a cart line (also kept in the local cart table)
// or a line held on a bill.
#include "entity/OperationInfo.h"
#include "platform/core/Decimal.h"
#include "PosPluAll.h"

#define ORVALEN_POSORDER_FIELDS(F) \
    F(MaybeText, pcid, Pcid)             /* the workstation that made the line */ \
    F(MaybeText, accnt, Accnt) \
    F(MaybeText, inumber, Inumber) \
    F(MaybeText, tnumber, Tnumber)       /* position in the cart, from 1 */ \
    F(MaybeText, anumber, Anumber)       /* "0" on a dish line; on an add-on line the tnumber of its dish line */ \
    F(MaybeText, mnumber, Mnumber) \
    F(MaybeText, type, Type) \
    F(MaybeText, orderno, Orderno) \
    F(MaybeText, condCode, CondCode)     /* cooking-method codes, each followed by "," */ \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, noteCode, NoteCode) \
    F(MaybeText, sortCode, SortCode) \
    F(MaybeText, pluCode, PluCode)       /* the dish */ \
    F(MaybeText, tocode, Tocode) \
    F(MaybeText, pinumber, Pinumber) \
    F(MaybeText, unit, Unit) \
    F(MaybeText, price, Price) \
    F(MaybeText, number, Number)         /* quantity, at most 999.99 in the cart */ \
    F(MaybeText, amount, Amount) \
    F(MaybeText, sta, Sta) \
    F(MaybeText, flag, Flag)             /* the dish's flag string */ \
    F(MaybeText, flag1, Flag1)           /* the line's own flag string */ \
    F(MaybeText, empid, Empid) \
    F(MaybeDate, logdate, Logdate) \
    F(MaybeText, saleid, Saleid) \
    F(MaybeText, tableno, Tableno) \
    F(MaybeText, siteno, Siteno) \
    F(MaybeText, cook, Cook)             /* method names each followed by ",", then the free text */ \
    F(MaybeText, remark, Remark) \
    F(MaybeText, printer, Printer) \
    F(MaybeText, empid1, Empid1) \
    F(MaybeText, empid2, Empid2) \
    F(MaybeText, empid3, Empid3) \
    F(MaybeText, dsc, Dsc) \
    F(MaybeText, srv, Srv) \
    F(MaybeText, tax, Tax) \
    F(MaybeText, info, Info)             /* in the cart, the whole-order remark; the method code on an add-on line */ \
    F(MaybeText, appid, Appid) \
    F(MaybeText, openid, Openid) \
    F(MaybeText, cardno, Cardno)

namespace orvalen::entity {

class PosOrder : public OperationInfo {
    ORVALEN_RECORD(PosOrder, OperationInfo, ORVALEN_POSORDER_FIELDS)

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

    // A new cart line for `dish`: the dish's code as `pluCode`, its names, category, `tocode`,
    // unit, price (also as the amount) and flag string, the `flag1` of a gift or a plain line,
    // and the values every cart line starts with (state "I", line numbers "0", type "1",
    // empty texts for the bill, table and printer). The caller adds the quantity, the hotel
    // pair, the workstation, the operator and the time.
    static std::shared_ptr<PosOrder> newCartLine(const PosPluAll& dish);
};

} // namespace orvalen::entity
