#pragma once
// A wrapper of a compressed payload, known to the wire under the util package.
#include "entity/Record.h"

#define ORVALEN_COMPRESSEDRESULT_FIELDS(F) \
    F(MaybeBytes, data, Data)

namespace orvalen::vo {

using entity::MaybeBytes;

class CompressedResult : public entity::Record {
    ORVALEN_RECORD(CompressedResult, entity::Record, ORVALEN_COMPRESSEDRESULT_FIELDS)
};

} // namespace orvalen::vo
