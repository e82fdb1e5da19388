/*
 * Defines the record for an outlet's menu by type, from the shared field list.
 */
#include "PosPccodeNoteType.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPccodeNoteType, "entity", "com.orvalen.entity.PosPccodeNoteType", ORVALEN_POSPCCODENOTETYPE_FIELDS, .observable = true)

} // namespace orvalen::entity
