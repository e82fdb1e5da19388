#pragma once
// A role of the staff; it grants its rights only while it is in force.
#include "OperationInfo.h"

#define ORVALEN_POSUSERROLE_FIELDS(F)      \
    F(MaybeText, saveId, SaveId)           \
    F(MaybeText, parentId, ParentId)       \
    F(MaybeText, code, Code)               \
    F(MaybeText, descript, Descript)       \
    F(MaybeText, descriptEn, DescriptEn)   \
    F(MaybeText, cacheId, CacheId)         \
    F(MaybeText, isHalt, IsHalt)           \
    F(MaybeText, isGroup, IsGroup)         \
    F(MaybeText, isSys, IsSys)             \
    F(MaybeText, listOrder, ListOrder)     \
    F(MaybeText, brands, Brands)           \
    F(MaybeText, tempHotelId, TempHotelId)

namespace orvalen::entity {

class PosUserRole : public OperationInfo {
    ORVALEN_RECORD(PosUserRole, OperationInfo, ORVALEN_POSUSERROLE_FIELDS)

    // Only a role whose isHalt is exactly "F" grants its rights; absent, "" or "f" do not.
    bool isInForce() const;
};

} // namespace orvalen::entity
