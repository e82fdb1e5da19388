/*
 * Carries two lists in one answer; ValueList names no element type, so readers must check what
 * they take out.
 */
#pragma once
// Two dish lists.
#include "entity/Record.h"

#define ORVALEN_POSPLUDTO_FIELDS(F) \
    F(ValueList, list1, List1)      \
    F(ValueList, list2, List2)

namespace orvalen::dto {

using entity::ValueList;

class PosPluDto : public entity::Record {
    ORVALEN_RECORD(PosPluDto, entity::Record, ORVALEN_POSPLUDTO_FIELDS)
};

} // namespace orvalen::dto
