#pragma once
// A wrapper of a remote result, known to the wire under the util package.
#include "entity/Record.h"

#define ORVALEN_RORESULT_FIELDS(F) \
    F(Value, result, Result)

namespace orvalen::vo {

using entity::Value;

class ROResult : public entity::Record {
    ORVALEN_RECORD(ROResult, entity::Record, ORVALEN_RORESULT_FIELDS)
};

} // namespace orvalen::vo
