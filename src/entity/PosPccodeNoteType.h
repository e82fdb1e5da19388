#pragma once
// A menu of an outlet for a type; carried for the remote API only.
#include "entity/OperationInfo.h"

#define ORVALEN_POSPCCODENOTETYPE_FIELDS(F) \
    F(MaybeText, pccode, Pccode) \
    F(MaybeText, masterType, MasterType) \
    F(MaybeText, noteCode, NoteCode) \
    F(MaybeText, isHalt, IsHalt) \
    F(MaybeText, listOrder, ListOrder) \
    F(MaybeText, isGroup, IsGroup) \
    F(MaybeText, groupCode, GroupCode) \
    F(MaybeText, codeType, CodeType)

namespace orvalen::entity {

class PosPccodeNoteType : public OperationInfo {
    ORVALEN_RECORD(PosPccodeNoteType, OperationInfo, ORVALEN_POSPCCODENOTETYPE_FIELDS)
};

} // namespace orvalen::entity
