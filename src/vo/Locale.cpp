/*
 * Defines the record of a language's label, code and path.
 */
#include "Locale.h"

namespace orvalen::vo {

ORVALEN_DEFINE_RECORD(Locale, "vo", "", ORVALEN_LOCALE_FIELDS)

} // namespace orvalen::vo
