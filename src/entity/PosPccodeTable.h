/*
 * Describes one table of an outlet through a field list that the class and its source file both
 * expand, so an entry added to the list reaches both. Every value is optional text, including the
 * measurements and the list order.
 */
#pragma once
// A table definition of an outlet, the query example of the outlet-table listing.
#include "OperationInfo.h"

// Width, height, amount and listOrder are not numbers here: code that calculates or sorts with
// them has to convert them first and decide what an absent or empty value means.
#define ORVALEN_POSPCCODETABLE_FIELDS(F) \
    F(MaybeText, code, Code)             \
    F(MaybeText, type, Type)             \
    F(MaybeText, pccode, Pccode)         \
    F(MaybeText, descript, Descript)     \
    F(MaybeText, descriptEn, DescriptEn) \
    F(MaybeText, sta, Sta)               \
    F(MaybeText, mode, Mode)             \
    F(MaybeText, amount, Amount)         \
    F(MaybeText, minId, MinId)           \
    F(MaybeText, area, Area)             \
    F(MaybeText, regcode, Regcode)       \
    F(MaybeText, x, X)                   \
    F(MaybeText, y, Y)                   \
    F(MaybeText, width, Width)           \
    F(MaybeText, height, Height)         \
    F(MaybeText, tag, Tag)               \
    F(MaybeText, mapcode, Mapcode)       \
    F(MaybeText, modi, Modi)             \
    F(MaybeText, reason, Reason)         \
    F(MaybeText, placecode, Placecode)   \
    F(MaybeText, isGroup, IsGroup)       \
    F(MaybeText, groupCode, GroupCode)   \
    F(MaybeText, codeType, CodeType)     \
    F(MaybeText, isHalt, IsHalt)         \
    F(MaybeText, listOrder, ListOrder)

namespace orvalen::entity {

class PosPccodeTable : public OperationInfo {
    ORVALEN_RECORD(PosPccodeTable, OperationInfo, ORVALEN_POSPCCODETABLE_FIELDS)
};

} // namespace orvalen::entity
