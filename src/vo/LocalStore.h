#pragma once
// One entry of the local settings store, a row of its own small database. The id is the row number
// that the database assigns on the first save.
#include "entity/Record.h"

#define ORVALEN_LOCALSTORE_FIELDS(F) \
    F(MaybeText, id, Id)             \
    F(MaybeText, key, Key)           \
    F(MaybeText, value, Value)

namespace orvalen::vo {

using entity::MaybeText;

class LocalStore : public entity::Record {
    ORVALEN_RECORD(LocalStore, entity::Record, ORVALEN_LOCALSTORE_FIELDS)
};

} // namespace orvalen::vo
