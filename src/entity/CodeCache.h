#pragma once
// The synchronisation's bookkeeping row of one code table: the inherited id names the table's
// row on the server, the hotel pair the rows it covers, modifyDatetime the table's last change.
#include "entity/OperationInfo.h"

#define ORVALEN_CODECACHE_FIELDS(F) \
    F(MaybeText, entityName, EntityName)   /* wire class name of the table's records */ \
    F(MaybeText, flexService, FlexService) \
    F(MaybeText, flexMethod, FlexMethod)

namespace orvalen::entity {

class CodeCache : public OperationInfo {
    ORVALEN_RECORD(CodeCache, OperationInfo, ORVALEN_CODECACHE_FIELDS)

public:
    // The local table of the records: the part of `entityName` after the last ".".
    QString tableName() const;
    // Whether the server's row (this) asks for a fetch of its table, given the stored row of
    // the same id (null when none) and whether a full rebuild was asked for.
    bool needsFetch(const CodeCache* stored, bool rebuild) const;
};

} // namespace orvalen::entity
