#pragma once
// The lines of one account. Nothing fills one and no remote operation carries it.
#include "entity/Record.h"
#include "entity/PosOrder.h"

#define ORVALEN_LOCALPLUDTO_FIELDS(F) \
    F(MaybeText, accnt, Accnt) \
    F(RecordList<PosOrder>, list, List)

namespace orvalen::dto {

using ::orvalen::entity::PosOrder;
using ::orvalen::entity::Record;
using ::orvalen::entity::MaybeText;
using ::orvalen::entity::RecordList;

class LocalPluDto : public Record {
    ORVALEN_RECORD(LocalPluDto, Record, ORVALEN_LOCALPLUDTO_FIELDS)
};

} // namespace orvalen::dto
