#include "PosMeituanRecord.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosMeituanRecord, "entity", "", ORVALEN_POSMEITUANRECORD_FIELDS, .observable = true)

} // namespace orvalen::entity
