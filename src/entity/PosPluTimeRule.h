/*
 * Keeps a time-charging rule as one flat row of optional text. General times and amounts come
 * first, followed by three numbered lev groups and four numbered st groups, then further numbered
 * values. No method here interprets the rule, so code that charges by it has to read the fields,
 * convert them and choose between the groups itself.
 */
#pragma once
// A time-charging rule of a dish.
#include "OperationInfo.h"

// Each lev group has three entries (time, initial time, initial amount) and each st group has four
// (begin, end, interval time, interval amount), which makes 9 and 16 fields. The groups are
// separate named fields, not an array, so another st group means four new entries here and new
// calls wherever the groups are walked. Begin and end times are text as well: compared as strings,
// "9:30" sorts after "10:00".
#define ORVALEN_POSPLUTIMERULE_FIELDS(F)               \
    F(MaybeText, code, Code)                           \
    F(MaybeText, pluId, PluId)                         \
    F(MaybeText, initialTime, InitialTime)             \
    F(MaybeText, initialAmount, InitialAmount)         \
    F(MaybeText, intervalTime, IntervalTime)           \
    F(MaybeText, intervalAmount, IntervalAmount)       \
    F(MaybeText, timeBegin, TimeBegin)                 \
    F(MaybeText, timeEnd, TimeEnd)                     \
    F(MaybeText, userWeek, UserWeek)                   \
    F(MaybeText, tableType, TableType)                 \
    F(MaybeText, flag, Flag)                           \
    F(MaybeText, type, Type)                           \
    F(MaybeText, lev1Time, Lev1Time)                   \
    F(MaybeText, lev1InitialTime, Lev1InitialTime)     \
    F(MaybeText, lev1InitialAmount, Lev1InitialAmount) \
    F(MaybeText, lev2Time, Lev2Time)                   \
    F(MaybeText, lev2InitialTime, Lev2InitialTime)     \
    F(MaybeText, lev2InitialAmount, Lev2InitialAmount) \
    F(MaybeText, lev3Time, Lev3Time)                   \
    F(MaybeText, lev3InitialTime, Lev3InitialTime)     \
    F(MaybeText, lev3InitialAmount, Lev3InitialAmount) \
    F(MaybeText, st1TimeBegin, St1TimeBegin)           \
    F(MaybeText, st1TimeEnd, St1TimeEnd)               \
    F(MaybeText, st1IntervalTime, St1IntervalTime)     \
    F(MaybeText, st1IntervalAmount, St1IntervalAmount) \
    F(MaybeText, st2TimeBegin, St2TimeBegin)           \
    F(MaybeText, st2TimeEnd, St2TimeEnd)               \
    F(MaybeText, st2IntervalTime, St2IntervalTime)     \
    F(MaybeText, st2IntervalAmount, St2IntervalAmount) \
    F(MaybeText, st3TimeBegin, St3TimeBegin)           \
    F(MaybeText, st3TimeEnd, St3TimeEnd)               \
    F(MaybeText, st3IntervalTime, St3IntervalTime)     \
    F(MaybeText, st3IntervalAmount, St3IntervalAmount) \
    F(MaybeText, st4TimeBegin, St4TimeBegin)           \
    F(MaybeText, st4TimeEnd, St4TimeEnd)               \
    F(MaybeText, st4IntervalTime, St4IntervalTime)     \
    F(MaybeText, st4IntervalAmount, St4IntervalAmount) \
    F(MaybeText, exp1, Exp1)                           \
    F(MaybeText, exp2, Exp2)                           \
    F(MaybeText, exp3, Exp3)                           \
    F(MaybeText, amount1, Amount1)                     \
    F(MaybeText, amount2, Amount2)                     \
    F(MaybeText, amount3, Amount3)                     \
    F(MaybeText, number1, Number1)                     \
    F(MaybeText, number2, Number2)

namespace orvalen::entity {

class PosPluTimeRule : public OperationInfo {
    // A value that is not filled in can be told apart from one set to "0"; a reader that
    // substitutes "0" for an absent value loses that difference.
    ORVALEN_RECORD(PosPluTimeRule, OperationInfo, ORVALEN_POSPLUTIMERULE_FIELDS)
};

} // namespace orvalen::entity
