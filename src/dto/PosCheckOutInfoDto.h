/*
 * Bundles the texts of one payment into a record, with starting values for most of them. It
 * derives from Record directly and so has no toJson of its own.
 */
#pragma once
// The payment parameters of one check-out, passed where the plain check-out passes separate texts.
#include "entity/Record.h"

// A fourth argument is the value a new record starts with. Fields without one, such as credit,
// balance, tag and cardAccntMasterId, start absent, so a reader must test them before use. vipType
// starts as "orvalen" and therefore has to be set when another value is meant.
#define ORVALEN_POSCHECKOUTINFODTO_FIELDS(F)           \
    F(MaybeText, payCode, PayCode, "")                 \
    F(MaybeText, reason, Reason, "")                   \
    F(MaybeText, info1, Info1, "")                     \
    F(MaybeText, info2, Info2, "")                     \
    F(MaybeText, cardNo, CardNo, "")                   \
    F(MaybeText, credit, Credit)                       \
    F(MaybeText, balance, Balance)                     \
    F(MaybeText, masterId, MasterId, "")               \
    F(MaybeText, raccnt, Raccnt, "")                   \
    F(MaybeText, tag, Tag)                             \
    F(MaybeText, foliono, Foliono, "")                 \
    F(MaybeText, orderno, Orderno, "")                 \
    F(MaybeText, cardAccntMasterId, CardAccntMasterId) \
    F(MaybeText, sign, Sign, "00000000000000000000")   \
    F(MaybeText, orgPayCode, OrgPayCode, "")           \
    F(MaybeText, passWord, PassWord, "")               \
    F(MaybeText, vipType, VipType, "orvalen")          \
    F(MaybeText, issHotel, IssHotel, "")

namespace orvalen::dto {

using entity::MaybeText;

class PosCheckOutInfoDto : public entity::Record {
    ORVALEN_RECORD(PosCheckOutInfoDto, entity::Record, ORVALEN_POSCHECKOUTINFODTO_FIELDS)
};

} // namespace orvalen::dto
