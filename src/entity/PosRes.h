/*
 * Holds a reservation with its contact, table, time and payment details side by side in one flat
 * record of optional values. The class and its source file expand the same field list. No rule
 * that links the fields is enforced here, so callers that set one value have to keep the related
 * ones in step.
 */
#pragma once
// A reservation of a table; the table map turns a reserved table into a bill with one of these
// naming the reservation.
#include "OperationInfo.h"

// Only resDate and bizDate are MaybeDate; beginTime, endTime and arrtime are text. Gsts and
// children are text too, while PosResLocal keeps them as qint32. Copying between the two records
// therefore needs a conversion: "4" becomes 4, but an absent value has no qint32 equivalent, and
// turning it into 0 makes it look like a real count.
#define ORVALEN_POSRES_FIELDS(F)         \
    F(MaybeText, accnt, Accnt)           \
    F(MaybeText, type1, Type1)           \
    F(MaybeText, type2, Type2)           \
    F(MaybeText, type3, Type3)           \
    F(MaybeText, type4, Type4)           \
    F(MaybeText, type5, Type5)           \
    F(MaybeDate, resDate, ResDate)       \
    F(MaybeText, resName, ResName)       \
    F(MaybeText, pccode, Pccode)         \
    F(MaybeText, mode, Mode)             \
    F(MaybeText, shift, Shift)           \
    F(MaybeText, empid, Empid)           \
    F(MaybeText, sta, Sta)               \
    F(MaybeText, osta, Osta)             \
    F(MaybeDate, bizDate, BizDate)       \
    F(MaybeText, tableType, TableType)   \
    F(MaybeText, tableno, Tableno)       \
    F(MaybeText, exttableno, Exttableno) \
    F(MaybeText, numb, Numb)             \
    F(MaybeText, gsts, Gsts)             \
    F(MaybeText, children, Children)     \
    F(MaybeText, market, Market)         \
    F(MaybeText, source, Source)         \
    F(MaybeText, haccnt, Haccnt)         \
    F(MaybeText, name, Name)             \
    F(MaybeText, cusno, Cusno)           \
    F(MaybeText, cusinfo, Cusinfo)       \
    F(MaybeText, cardno, Cardno)         \
    F(MaybeText, cardinfo, Cardinfo)     \
    F(MaybeText, saleid, Saleid)         \
    F(MaybeText, saleinfo, Saleinfo)     \
    F(MaybeText, phone, Phone)           \
    F(MaybeText, email, Email)           \
    F(MaybeText, beginTime, BeginTime)   \
    F(MaybeText, endTime, EndTime)       \
    F(MaybeText, arrtime, Arrtime)       \
    F(MaybeText, amount, Amount)         \
    F(MaybeText, type, Type)             \
    F(MaybeText, paytype, Paytype)       \
    F(MaybeText, pay, Pay)               \
    F(MaybeText, charge, Charge)         \
    F(MaybeText, toaccnt, Toaccnt)       \
    F(MaybeText, accntinfo, Accntinfo)   \
    F(MaybeText, cmscode, Cmscode)       \
    F(MaybeText, info, Info)             \
    F(MaybeText, love, Love)             \
    F(MaybeText, qrCode, QrCode)

namespace orvalen::entity {

class PosRes : public OperationInfo {
    ORVALEN_RECORD(PosRes, OperationInfo, ORVALEN_POSRES_FIELDS)
};

} // namespace orvalen::entity
