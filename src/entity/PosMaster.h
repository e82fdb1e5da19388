#pragma once
// A bill (an account) opened on a table of an outlet.
#include "entity/OperationInfo.h"

#define ORVALEN_POSMASTER_FIELDS(F) \
    F(MaybeText, accnt, Accnt)                 /* the bill's account number, which names it in every bill operation */ \
    F(MaybeText, type1, Type1) \
    F(MaybeText, type2, Type2) \
    F(MaybeText, type3, Type3)                 /* statistics code, chosen when the table is opened */ \
    F(MaybeText, type4, Type4) \
    F(MaybeText, type5, Type5) \
    F(MaybeText, pccode, Pccode)               /* the outlet */ \
    F(MaybeText, mode, Mode) \
    F(MaybeText, shift, Shift) \
    F(MaybeText, empid, Empid) \
    F(MaybeText, sta, Sta)                     /* "I": open; lines may be held, sent and returned only then */ \
    F(MaybeText, osta, Osta) \
    F(MaybeDate, bizDate, BizDate) \
    F(MaybeText, tableno, Tableno) \
    F(MaybeText, exttableno, Exttableno) \
    F(MaybeText, gsts, Gsts)                   /* guest count */ \
    F(MaybeText, children, Children) \
    F(MaybeText, phone, Phone) \
    F(MaybeText, market, Market) \
    F(MaybeText, source, Source) \
    F(MaybeText, haccnt, Haccnt) \
    F(MaybeText, name, Name) \
    F(MaybeText, cusno, Cusno) \
    F(MaybeText, cusinfo, Cusinfo) \
    F(MaybeText, cardno, Cardno) \
    F(MaybeText, cardinfo, Cardinfo) \
    F(MaybeText, saleid, Saleid) \
    F(MaybeText, saleinfo, Saleinfo) \
    F(MaybeText, dsc, Dsc) \
    F(MaybeText, reason, Reason) \
    F(MaybeText, srv, Srv) \
    F(MaybeText, tax, Tax) \
    F(MaybeText, amount, Amount) \
    F(MaybeText, amount1, Amount1) \
    F(MaybeText, amount2, Amount2) \
    F(MaybeText, amount3, Amount3) \
    F(MaybeText, amount4, Amount4) \
    F(MaybeText, amount5, Amount5) \
    F(MaybeText, maxamount, Maxamount) \
    F(MaybeText, charge, Charge) \
    F(MaybeText, credit, Credit) \
    F(MaybeText, bal, Bal) \
    F(MaybeText, billno, Billno) \
    F(MaybeText, dscamount, Dscamount) \
    F(MaybeText, srvamount, Srvamount) \
    F(MaybeText, taxamount, Taxamount) \
    F(MaybeText, paycode, Paycode) \
    F(MaybeText, extra, Extra) \
    F(MaybeText, lastnum, Lastnum) \
    F(MaybeText, lastrnum, Lastrnum) \
    F(MaybeText, lastpnum, Lastpnum) \
    F(MaybeText, pcrec, Pcrec) \
    F(MaybeText, cmscode, Cmscode) \
    F(MaybeText, receiptNo, ReceiptNo) \
    F(MaybeText, receiptAmount, ReceiptAmount) \
    F(MaybeText, info, Info) \
    F(MaybeText, toaccnt, Toaccnt) \
    F(MaybeText, accntinfo, Accntinfo) \
    F(MaybeText, resno, Resno) \
    F(MaybeText, seat, Seat) \
    F(MaybeText, qrCode, QrCode) \
    F(MaybeText, flight, Flight)

namespace orvalen::entity {

class PosMaster : public OperationInfo {
    ORVALEN_RECORD(PosMaster, OperationInfo, ORVALEN_POSMASTER_FIELDS)

public:
    static inline const QString STATE_OPEN = QStringLiteral("I");
    // Lines can be held, sent to and returned from the bill only while it is open.
    bool isOpen() const { return _sta == STATE_OPEN; }
};

} // namespace orvalen::entity
