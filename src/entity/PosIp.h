#pragma once
// A named server address of the hotel (a synchronised code table).
#include "OperationInfo.h"

#define ORVALEN_POSIP_FIELDS(F)   \
    F(MaybeText, code, Code)      \
    F(MaybeText, descript, Descript) \
    F(MaybeText, serverIp, ServerIp)

namespace orvalen::entity {

class PosIp : public OperationInfo {
    ORVALEN_RECORD(PosIp, OperationInfo, ORVALEN_POSIP_FIELDS)
};

} // namespace orvalen::entity
