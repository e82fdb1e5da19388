/*
 * Describes the bill record through a single field list, which is expanded twice: in the class
 * body for the members and in the source file for the descriptor. Both expansions must see the
 * same list, so a field is added, renamed or removed here and nowhere else. The descriptor then
 * serves listing, JSON and by-name access.
 */
#pragma once
// A bill ordered through WeChat: the bill's fields up to resno, then qrCode and stateFlag (no
// seat, no flight).
#include "OperationInfo.h"

// Each entry gives the type, the field name and the capitalised name; no entry here passes a
// default. The field name is also the wire, JSON and column name, so renaming one changes the data
// exchanged, and the order of entries sets the listing order. Everything is text except bizDate,
// amounts included, so amount or tax must be converted before any arithmetic. A remark inside the
// list has to be a block comment, since a line comment would run on through the backslash and
// swallow the following entries.
#define ORVALEN_WECHATPOSMASTER_FIELDS(F)      \
    F(MaybeText, accnt, Accnt)                 \
    F(MaybeText, type1, Type1)                 \
    F(MaybeText, type2, Type2)                 \
    F(MaybeText, type3, Type3)                 \
    F(MaybeText, type4, Type4)                 \
    F(MaybeText, type5, Type5)                 \
    F(MaybeText, pccode, Pccode)               \
    F(MaybeText, mode, Mode)                   \
    F(MaybeText, shift, Shift)                 \
    F(MaybeText, empid, Empid)                 \
    F(MaybeText, sta, Sta)                     \
    F(MaybeText, osta, Osta)                   \
    F(MaybeDate, bizDate, BizDate)             \
    F(MaybeText, tableno, Tableno)             \
    F(MaybeText, exttableno, Exttableno)       \
    F(MaybeText, gsts, Gsts)                   \
    F(MaybeText, children, Children)           \
    F(MaybeText, phone, Phone)                 \
    F(MaybeText, market, Market)               \
    F(MaybeText, source, Source)               \
    F(MaybeText, haccnt, Haccnt)               \
    F(MaybeText, name, Name)                   \
    F(MaybeText, cusno, Cusno)                 \
    F(MaybeText, cusinfo, Cusinfo)             \
    F(MaybeText, cardno, Cardno)               \
    F(MaybeText, cardinfo, Cardinfo)           \
    F(MaybeText, saleid, Saleid)               \
    F(MaybeText, saleinfo, Saleinfo)           \
    F(MaybeText, dsc, Dsc)                     \
    F(MaybeText, reason, Reason)               \
    F(MaybeText, srv, Srv)                     \
    F(MaybeText, tax, Tax)                     \
    F(MaybeText, amount, Amount)               \
    F(MaybeText, amount1, Amount1)             \
    F(MaybeText, amount2, Amount2)             \
    F(MaybeText, amount3, Amount3)             \
    F(MaybeText, amount4, Amount4)             \
    F(MaybeText, amount5, Amount5)             \
    F(MaybeText, maxamount, Maxamount)         \
    F(MaybeText, charge, Charge)               \
    F(MaybeText, credit, Credit)               \
    F(MaybeText, bal, Bal)                     \
    F(MaybeText, billno, Billno)               \
    F(MaybeText, dscamount, Dscamount)         \
    F(MaybeText, srvamount, Srvamount)         \
    F(MaybeText, taxamount, Taxamount)         \
    F(MaybeText, paycode, Paycode)             \
    F(MaybeText, extra, Extra)                 \
    F(MaybeText, lastnum, Lastnum)             \
    F(MaybeText, lastrnum, Lastrnum)           \
    F(MaybeText, lastpnum, Lastpnum)           \
    F(MaybeText, pcrec, Pcrec)                 \
    F(MaybeText, cmscode, Cmscode)             \
    F(MaybeText, receiptNo, ReceiptNo)         \
    F(MaybeText, receiptAmount, ReceiptAmount) \
    F(MaybeText, info, Info)                   \
    F(MaybeText, toaccnt, Toaccnt)             \
    F(MaybeText, accntinfo, Accntinfo)         \
    F(MaybeText, resno, Resno)                 \
    F(MaybeText, qrCode, QrCode)               \
    F(MaybeText, stateFlag, StateFlag)

namespace orvalen::entity {

class WeChatPosMaster : public OperationInfo {
    // The fields of OperationInfo come before these in the combined table, and a name already used
    // there must not appear again in the list: RecordDescriptor::finish asserts that names are
    // unique across the class and its bases.
    ORVALEN_RECORD(WeChatPosMaster, OperationInfo, ORVALEN_WECHATPOSMASTER_FIELDS)
};

} // namespace orvalen::entity
