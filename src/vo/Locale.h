#pragma once
// One language that the localisation loader offers: a locale element of the language index.
#include "entity/Record.h"

#define ORVALEN_LOCALE_FIELDS(F) \
    F(MaybeText, label, Label)   \
    F(MaybeText, code, Code)     \
    F(MaybeText, path, Path)

namespace orvalen::vo {

using entity::MaybeText;

class Locale : public entity::Record {
    ORVALEN_RECORD(Locale, entity::Record, ORVALEN_LOCALE_FIELDS)
};

} // namespace orvalen::vo
