/*
 * Groups a role's discount settings as optional text in one flat record, built from a list that
 * the class and its source file share.
 */
#pragma once
// A role's discount settings; one global holder of this type exists and stays empty.
#include "OperationInfo.h"

// Every entry can be absent, and in the empty global holder they all are, so a reader has to test
// a value before dereferencing it or supply a fallback. An absent discount is not the same as "0".
#define ORVALEN_POSROLEDISCOUNTS_FIELDS(F) \
    F(MaybeText, fullDsc, FullDsc)         \
    F(MaybeText, singleDsc, SingleDsc)     \
    F(MaybeText, quotaDsc, QuotaDsc)       \
    F(MaybeText, code, Code)               \
    F(MaybeText, descript, Descript)       \
    F(MaybeText, quotaEnt, QuotaEnt)       \
    F(MaybeText, mode, Mode)               \
    F(MaybeText, flag, Flag)               \
    F(MaybeText, dc1, Dc1)                 \
    F(MaybeText, dc2, Dc2)                 \
    F(MaybeText, dc3, Dc3)                 \
    F(MaybeText, dc4, Dc4)                 \
    F(MaybeText, p1, P1)                   \
    F(MaybeText, p2, P2)                   \
    F(MaybeText, p3, P3)                   \
    F(MaybeText, p4, P4)

namespace orvalen::entity {

class PosRoleDiscounts : public OperationInfo {
    ORVALEN_RECORD(PosRoleDiscounts, OperationInfo, ORVALEN_POSROLEDISCOUNTS_FIELDS)
};

} // namespace orvalen::entity
