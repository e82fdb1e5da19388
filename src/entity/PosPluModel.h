#pragma once
// A dish in the dish list of a workstation; it travels as a plain object.
#include "OperationInfo.h"

#define ORVALEN_POSPLUMODEL_FIELDS(F)              \
    F(MaybeText, code, Code)                       \
    F(MaybeText, sortCode, SortCode)               \
    F(MaybeText, descript, Descript)               \
    F(MaybeText, descriptEn, DescriptEn)           \
    F(MaybeText, descriptSort, DescriptSort)       \
    F(MaybeText, descriptEnSort, DescriptEnSort)   \
    F(MaybeText, workStationCode, WorkStationCode)

namespace orvalen::entity {

class PosPluModel : public OperationInfo {
    ORVALEN_RECORD(PosPluModel, OperationInfo, ORVALEN_POSPLUMODEL_FIELDS)
};

} // namespace orvalen::entity
