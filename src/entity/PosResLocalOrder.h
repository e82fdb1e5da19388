/*
 * Holds one order line as optional values, with the class and its source file working from the
 * same field list. Nothing here computes or checks anything: price, number and amount are three
 * separate texts, and no code in this record derives one from the others.
 */
#pragma once
// An order line of a local reservation: the fields of a cart line, in the same order, with no
// defaults.
#include "OperationInfo.h"

// The order of the entries matches the cart line, so a field added, moved or dropped there belongs
// at the same position here. Logdate is the only date; every other entry is text, quantities and
// money included. With no default in the fourth place, a field nobody sets is absent rather than
// "" or "0", unlike itemNum and uidNumber in PosPluAll, so a reader has to check for a value
// before using it.
#define ORVALEN_POSRESLOCALORDER_FIELDS(F) \
    F(MaybeText, pcid, Pcid)               \
    F(MaybeText, accnt, Accnt)             \
    F(MaybeText, inumber, Inumber)         \
    F(MaybeText, tnumber, Tnumber)         \
    F(MaybeText, anumber, Anumber)         \
    F(MaybeText, mnumber, Mnumber)         \
    F(MaybeText, type, Type)               \
    F(MaybeText, orderno, Orderno)         \
    F(MaybeText, condCode, CondCode)       \
    F(MaybeText, descript, Descript)       \
    F(MaybeText, descriptEn, DescriptEn)   \
    F(MaybeText, noteCode, NoteCode)       \
    F(MaybeText, sortCode, SortCode)       \
    F(MaybeText, pluCode, PluCode)         \
    F(MaybeText, tocode, Tocode)           \
    F(MaybeText, pinumber, Pinumber)       \
    F(MaybeText, unit, Unit)               \
    F(MaybeText, price, Price)             \
    F(MaybeText, number, Number)           \
    F(MaybeText, amount, Amount)           \
    F(MaybeText, sta, Sta)                 \
    F(MaybeText, flag, Flag)               \
    F(MaybeText, flag1, Flag1)             \
    F(MaybeText, empid, Empid)             \
    F(MaybeDate, logdate, Logdate)         \
    F(MaybeText, saleid, Saleid)           \
    F(MaybeText, tableno, Tableno)         \
    F(MaybeText, siteno, Siteno)           \
    F(MaybeText, cook, Cook)               \
    F(MaybeText, remark, Remark)           \
    F(MaybeText, printer, Printer)         \
    F(MaybeText, empid1, Empid1)           \
    F(MaybeText, empid2, Empid2)           \
    F(MaybeText, empid3, Empid3)           \
    F(MaybeText, dsc, Dsc)                 \
    F(MaybeText, srv, Srv)                 \
    F(MaybeText, tax, Tax)                 \
    F(MaybeText, info, Info)               \
    F(MaybeText, appid, Appid)             \
    F(MaybeText, openid, Openid)           \
    F(MaybeText, cardno, Cardno)

namespace orvalen::entity {

class PosResLocalOrder : public OperationInfo {
    ORVALEN_RECORD(PosResLocalOrder, OperationInfo, ORVALEN_POSRESLOCALORDER_FIELDS)
};

} // namespace orvalen::entity
