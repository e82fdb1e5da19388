/*
 * Describes a transaction code as a flat record of optional texts. Its own fields are listed here,
 * while the hotel pair used by both indexes comes from the OperationInfo base.
 */
#pragma once
// A transaction code of the hotel (a synchronised code table).
#include "entity/OperationInfo.h"

// code, descript and descriptEn start absent; the others start present, isGroup as "F". isHalt
// does not start as "F", so a test for that value fails on a record nobody has filled. commission,
// creditLimit and listOrder are texts too and need converting before they are compared as numbers.
#define ORVALEN_CODETRANSACTION_FIELDS(F) \
    F(MaybeText, code, Code) \
    F(MaybeText, descript, Descript) \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, moduCode, ModuCode, "") \
    F(MaybeText, codeTag, CodeTag, "") \
    F(MaybeText, commission, Commission, "") \
    F(MaybeText, creditLimit, CreditLimit, "") \
    F(MaybeText, isNeedReason, IsNeedReason, "") \
    F(MaybeText, scene, Scene, "") \
    F(MaybeText, categoryCode, CategoryCode, "") \
    F(MaybeText, appScope, AppScope, "") \
    F(MaybeText, isRebate, IsRebate, "") \
    F(MaybeText, catDept, CatDept, "") \
    F(MaybeText, catPosting, CatPosting, "") \
    F(MaybeText, catBal, CatBal, "") \
    F(MaybeText, catSum, CatSum, "") \
    F(MaybeText, catInv, CatInv, "") \
    F(MaybeText, tailCode, TailCode, "") \
    F(MaybeText, arrangeCode, ArrangeCode, "") \
    F(MaybeText, arAccnt, ArAccnt, "") \
    F(MaybeText, extraCategroy1, ExtraCategroy1, "") \
    F(MaybeText, extraCategroy2, ExtraCategroy2, "") \
    F(MaybeText, extraCategroy3, ExtraCategroy3, "") \
    F(MaybeText, extraCategroy4, ExtraCategroy4, "") \
    F(MaybeText, isShow, IsShow, "") \
    F(MaybeText, isHalt, IsHalt, "") \
    F(MaybeText, listOrder, ListOrder, "") \
    F(MaybeText, codeType, CodeType, "") \
    F(MaybeText, groupCode, GroupCode, "") \
    F(MaybeText, isGroup, IsGroup, "F")

namespace orvalen::entity {

// Has the same shape as CodeBase but is a separate type with different starting values, so neither
// can stand in for the other.
class CodeTransaction : public OperationInfo {
    ORVALEN_RECORD(CodeTransaction, OperationInfo, ORVALEN_CODETRANSACTION_FIELDS)
};

} // namespace orvalen::entity
