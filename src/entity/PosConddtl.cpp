#include "PosConddtl.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosConddtl, "entity", "com.orvalen.entity.PosConddtl", ORVALEN_POSCONDDTL_FIELDS, .observable = true)

} // namespace orvalen::entity
