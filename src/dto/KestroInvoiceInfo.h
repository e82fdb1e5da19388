/*
 * Declares an invoice record whose fields are written once, in a list macro that takes another
 * macro as F. The class passes the list to ORVALEN_RECORD and the .cpp file passes the same list
 * to ORVALEN_DEFINE_RECORD, so a field is added or renamed in one place.
 */
#pragma once
// Invoice data saved through the invoice interface. The class texts are the values of sourceFlag.
#include "entity/Record.h"

// Each entry gives the type, the name and the capitalised name. Only bizDate and invoiceDate are
// dates; amountWithTax is text, so it needs converting before any arithmetic.
#define ORVALEN_KESTROINVOICEINFO_FIELDS(F)    \
    F(MaybeText, accnt, Accnt)                 \
    F(MaybeText, posAccnt, PosAccnt)           \
    F(MaybeDate, bizDate, BizDate)             \
    F(MaybeText, invoiceType, InvoiceType)     \
    F(MaybeText, isEle, IsEle)                 \
    F(MaybeText, sourceFlag, SourceFlag)       \
    F(MaybeText, isEarly, IsEarly)             \
    F(MaybeText, company, Company)             \
    F(MaybeText, phone, Phone)                 \
    F(MaybeText, address, Address)             \
    F(MaybeText, taxpayerId, TaxpayerId)       \
    F(MaybeText, bank, Bank)                   \
    F(MaybeText, bankAccount, BankAccount)     \
    F(MaybeText, openId, OpenId)               \
    F(MaybeText, invoiceNo, InvoiceNo)         \
    F(MaybeDate, invoiceDate, InvoiceDate)     \
    F(MaybeText, remark, Remark)               \
    F(MaybeText, invoiceCode, InvoiceCode)     \
    F(MaybeText, invoiceUnit, InvoiceUnit)     \
    F(MaybeText, invoiceResMsg, InvoiceResMsg) \
    F(MaybeText, invoiceDBUrl, InvoiceDBUrl)   \
    F(MaybeText, cashierName, CashierName)     \
    F(MaybeText, reviewerName, ReviewerName)   \
    F(MaybeText, drawerName, DrawerName)       \
    F(MaybeText, amountWithTax, AmountWithTax)

namespace orvalen::dto {

using entity::MaybeDate;
using entity::MaybeText;

class KestroInvoiceInfo : public entity::Record {
    // The list names MaybeText and MaybeDate unqualified; the using lines above bring them into
    // this namespace.
    ORVALEN_RECORD(KestroInvoiceInfo, entity::Record, ORVALEN_KESTROINVOICEINFO_FIELDS)

    // The values of sourceFlag: which system the invoice comes from.
    static inline const QString SOURCE_FLAG_PMS = QStringLiteral("PMS");
    static inline const QString SOURCE_FLAG_POS = QStringLiteral("POS");
    static inline const QString SOURCE_FLAG_AR = QStringLiteral("AR");
    static inline const QString SOURCE_FLAG_3RD = QStringLiteral("3RD");
    // This text also ends in "POS", so compare whole values: a search for part of the text would
    // mix the two up.
    static inline const QString SOURCE_FLAG_YPOS = QStringLiteral("YPOS");
};

} // namespace orvalen::dto
