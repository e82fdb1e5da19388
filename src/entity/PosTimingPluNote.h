#pragma once
// A timing note of a bill line; it has no key, no hotel pair and no JSON text.
#include "Record.h"

#define ORVALEN_POSTIMINGPLUNOTE_FIELDS(F) \
    F(MaybeText, accnt, Accnt)             \
    F(MaybeText, detailId, DetailId)       \
    F(MaybeText, code, Code)               \
    F(MaybeText, descript, Descript)       \
    F(MaybeText, inumber, Inumber)         \
    F(MaybeText, sta, Sta)                 \
    F(MaybeText, type, Type)               \
    F(MaybeDate, logdate, Logdate)         \
    F(MaybeText, times, Times)             \
    F(MaybeDate, date1, Date1)             \
    F(MaybeText, exp1, Exp1)               \
    F(MaybeText, exp2, Exp2)               \
    F(MaybeText, number1, Number1)         \
    F(MaybeText, number2, Number2)

namespace orvalen::entity {

class PosTimingPluNote : public Record {
    ORVALEN_RECORD(PosTimingPluNote, Record, ORVALEN_POSTIMINGPLUNOTE_FIELDS)
};

} // namespace orvalen::entity
