#pragma once
// A bill with its lines, as the operation that loads a bill answers it.
#include "entity/Record.h"
#include "entity/PosDetail.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"

#define ORVALEN_POSMASTERDTO_FIELDS(F) \
    F(RecordRef<PosMaster>, posMaster, PosMaster) \
    F(RecordList<PosDetail>, list1, List1)        /* the bill's lines */ \
    F(RecordList<PosOrder>, list2, List2)         /* lines held on the bill */ \
    F(ValueList, list3, List3) \
    F(MaybeText, accnts, Accnts) \
    F(MaybeText, tablenos, Tablenos) \
    F(MaybeText, amount, Amount) \
    F(MaybeText, srvamount, Srvamount) \
    F(MaybeText, taxamount, Taxamount) \
    F(MaybeText, dscamount, Dscamount) \
    F(MaybeText, credit, Credit)

namespace orvalen::dto {

using ::orvalen::entity::PosDetail;
using ::orvalen::entity::PosMaster;
using ::orvalen::entity::PosOrder;
using ::orvalen::entity::Record;
using ::orvalen::entity::MaybeText;
using ::orvalen::entity::RecordList;
using ::orvalen::entity::RecordRef;
using ::orvalen::entity::ValueList;

class PosMasterDto : public Record {
    ORVALEN_RECORD(PosMasterDto, Record, ORVALEN_POSMASTERDTO_FIELDS)
};

} // namespace orvalen::dto
