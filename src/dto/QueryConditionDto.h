#pragma once
// The query argument of a bill operation; travels under the dto.opera package.
#include "entity/Record.h"

#define ORVALEN_QUERYCONDITIONDTO_FIELDS(F)    \
    F(MaybeText, roomNum, RoomNum)             \
    F(MaybeText, requestType, RequestType)     \
    F(MaybeText, payMethod, PayMethod)         \
    F(MaybeText, catPosting, CatPosting)       \
    F(MaybeText, postingSeqNum, PostingSeqNum) \
    F(MaybeText, workstationId, WorkstationId)

namespace orvalen::dto {

using entity::MaybeText;

class QueryConditionDto : public entity::Record {
    ORVALEN_RECORD(QueryConditionDto, entity::Record, ORVALEN_QUERYCONDITIONDTO_FIELDS)
};

} // namespace orvalen::dto
