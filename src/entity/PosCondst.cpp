#include "PosCondst.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosCondst, "entity", "com.orvalen.entity.PosCondst", ORVALEN_POSCONDST_FIELDS, .observable = true)

bool PosCondst::appliesToCategory(const MaybeText& sortCode) const
{
    if (!_sortCode || _sortCode->isEmpty())
        return true;
    return _sortCode->contains(sortCode.value_or(QString()));
}

} // namespace orvalen::entity
