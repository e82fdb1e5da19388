#pragma once
// An open dish: a dish entered by hand with its own name, unit and price.
#include "OperationInfo.h"

#define ORVALEN_POSOPENFOODHISTORY_FIELDS(F) \
    F(MaybeText, code, Code)                 \
    F(MaybeText, descript, Descript)         \
    F(MaybeText, helpcode, Helpcode)         \
    F(MaybeText, unit, Unit)                 \
    F(MaybeText, price, Price)               \
    F(MaybeText, number, Number)             \
    F(MaybeText, cook, Cook)

namespace orvalen::entity {

class PosOpenFoodHistory : public OperationInfo {
    ORVALEN_RECORD(PosOpenFoodHistory, OperationInfo, ORVALEN_POSOPENFOODHISTORY_FIELDS)
};

} // namespace orvalen::entity
