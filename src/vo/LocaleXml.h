#pragma once
// A loaded language file with the language it belongs to.
#include "Locale.h"

#include "entity/Record.h"

#define ORVALEN_LOCALEXML_FIELDS(F)      \
    F(RecordRef<Locale>, locale, Locale) \
    F(MaybeXml, xml, Xml)

namespace orvalen::vo {

using entity::MaybeXml;
using entity::RecordRef;

class LocaleXml : public entity::Record {
    ORVALEN_RECORD(LocaleXml, entity::Record, ORVALEN_LOCALEXML_FIELDS)
};

} // namespace orvalen::vo
