/*
 * Names the record's fields once, in a macro that both the class here and the definition in the
 * .cpp expand, so the two stay in step. No field declares a default.
 */
#pragma once
// A verification record of the remote API, carried only.
#include "entity/OperationInfo.h"

#define ORVALEN_EDMVERIFY_FIELDS(F) \
    F(MaybeText, linkType, LinkType) \
    F(MaybeText, linkId, LinkId) \
    F(MaybeText, linkCode, LinkCode) \
    F(MaybeText, linkMobile, LinkMobile) \
    F(MaybeText, linkMoney, LinkMoney) \
    F(MaybeText, verifyCode, VerifyCode) \
    F(MaybeText, verigySign, VerigySign) \
    F(MaybeDate, verifyTime, VerifyTime)

namespace orvalen::entity {

class EdmVerify : public OperationInfo {
    ORVALEN_RECORD(EdmVerify, OperationInfo, ORVALEN_EDMVERIFY_FIELDS)
};

} // namespace orvalen::entity
