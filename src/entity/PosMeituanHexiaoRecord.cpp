#include "PosMeituanHexiaoRecord.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosMeituanHexiaoRecord, "entity", "", ORVALEN_POSMEITUANHEXIAORECORD_FIELDS, .observable = true)

} // namespace orvalen::entity
