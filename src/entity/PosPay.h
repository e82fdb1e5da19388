/*
 * Holds one payment as a flat set of optional values, described by a single field list. The list
 * is a macro that applies its parameter F to each entry. The class body hands it to ORVALEN_RECORD
 * and the source file hands it to ORVALEN_DEFINE_RECORD, so declaration and definition work from
 * the same entries.
 */
#pragma once
// A payment record of a bill or a reservation.
#include "OperationInfo.h"

// Each entry gives the value type, the field name and its capitalised form. Charge, credit and bal
// are text, so they have to be parsed before any sum or comparison: as strings, "10" sorts before
// "9".
#define ORVALEN_POSPAY_FIELDS(F)         \
    F(MaybeText, accnt, Accnt)           \
    F(MaybeText, inumber, Inumber)       \
    F(MaybeText, anumber, Anumber)       \
    F(MaybeText, subid, Subid)           \
    F(MaybeText, trand, Trand)           \
    F(MaybeText, taccnt, Taccnt)         \
    F(MaybeText, tnumber, Tnumber)       \
    F(MaybeText, tsubid, Tsubid)         \
    F(MaybeText, shift, Shift)           \
    F(MaybeText, empid, Empid)           \
    F(MaybeText, tshift, Tshift)         \
    F(MaybeText, tempid, Tempid)         \
    F(MaybeDate, bizDate, BizDate)       \
    F(MaybeDate, logdate, Logdate)       \
    F(MaybeDate, tbdate, Tbdate)         \
    F(MaybeDate, oldate, Oldate)         \
    F(MaybeText, opccode, Opccode)       \
    F(MaybeText, pccode, Pccode)         \
    F(MaybeText, descript, Descript)     \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, paytype, Paytype)       \
    F(MaybeText, numb, Numb)             \
    F(MaybeText, charge, Charge)         \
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
    F(MaybeText, cardcode, Cardcode)     \
    F(MaybeText, dtlAccnt, DtlAccnt)

namespace orvalen::entity {

class PosPay : public OperationInfo {
    // The base named here repeats the one in the class head, so the two change together.
    ORVALEN_RECORD(PosPay, OperationInfo, ORVALEN_POSPAY_FIELDS)
};

} // namespace orvalen::entity
