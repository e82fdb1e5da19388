/*
 * Defines the printer record from the field list in its header.
 */
#include "PosPrinter.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPrinter, "entity", "com.orvalen.entity.PosPrinter", ORVALEN_POSPRINTER_FIELDS, .observable = true)

} // namespace orvalen::entity
