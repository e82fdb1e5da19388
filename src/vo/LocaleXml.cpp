/*
 * Defines the record that pairs loaded XML with its `Locale`.
 */
#include "LocaleXml.h"

namespace orvalen::vo {

ORVALEN_DEFINE_RECORD(LocaleXml, "vo", "", ORVALEN_LOCALEXML_FIELDS)

} // namespace orvalen::vo
