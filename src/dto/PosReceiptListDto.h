/*
 * Describes a receipt as a flat record of optional texts and one optional date. The same field
 * list feeds the class here and its definition in the source file.
 */
#pragma once
// A receipt of a bill. Its audit-like fields are its own: createUser starts empty but modifyUser
// absent.
#include "entity/Record.h"

// The fourth argument separates a text that starts present but empty from one that starts absent:
// amount, receiptId, detailId and modifyUser are absent until set, so test them before reading.
#define ORVALEN_POSRECEIPTLISTDTO_FIELDS(F)      \
    F(MaybeText, accnt, Accnt, "")               \
    F(MaybeText, pcrec, Pcrec, "")               \
    F(MaybeText, tableno, Tableno, "")           \
    F(MaybeText, sta, Sta, "")                   \
    F(MaybeText, companyName, CompanyName, "")   \
    F(MaybeText, receiptNo, ReceiptNo, "")       \
    F(MaybeText, amount, Amount)                 \
    F(MaybeText, remark, Remark, "")             \
    F(MaybeText, createUser, CreateUser, "")     \
    F(MaybeDate, createDatetime, CreateDatetime) \
    F(MaybeText, receiptId, ReceiptId)           \
    F(MaybeText, detailId, DetailId)             \
    F(MaybeText, modifyUser, ModifyUser)

namespace orvalen::dto {

using entity::MaybeDate;
using entity::MaybeText;

class PosReceiptListDto : public entity::Record {
    ORVALEN_RECORD(PosReceiptListDto, entity::Record, ORVALEN_POSRECEIPTLISTDTO_FIELDS)
};

} // namespace orvalen::dto
