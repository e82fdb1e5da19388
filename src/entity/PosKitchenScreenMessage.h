#pragma once
// A message for the kitchen screen.
#include "OperationInfo.h"

#define ORVALEN_POSKITCHENSCREENMESSAGE_FIELDS(F) \
    F(MaybeText, mode, Mode)                      \
    F(MaybeDate, bizDate, BizDate)                \
    F(MaybeText, accnt, Accnt)                    \
    F(MaybeText, tableno, Tableno)                \
    F(MaybeText, code, Code)                      \
    F(MaybeText, remark, Remark)                  \
    F(MaybeText, isDone, IsDone)

namespace orvalen::entity {

class PosKitchenScreenMessage : public OperationInfo {
    ORVALEN_RECORD(PosKitchenScreenMessage, OperationInfo, ORVALEN_POSKITCHENSCREENMESSAGE_FIELDS)
};

} // namespace orvalen::entity
