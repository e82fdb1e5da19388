#pragma once
// Three lists, known to the remoting layer as a typed record.
#include "entity/Record.h"

#define ORVALEN_ORDERPAGEDTO_FIELDS(F) \
    F(ValueList, list1, List1) \
    F(ValueList, list2, List2) \
    F(ValueList, list3, List3)

namespace orvalen::dto {

using ::orvalen::entity::Record;
using ::orvalen::entity::ValueList;

class OrderPageDto : public Record {
    ORVALEN_RECORD(OrderPageDto, Record, ORVALEN_ORDERPAGEDTO_FIELDS)
};

} // namespace orvalen::dto
