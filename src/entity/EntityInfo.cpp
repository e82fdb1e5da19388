/*
 * Defines the EntityInfo record, naming id as its id field.
 */
#include "EntityInfo.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(EntityInfo, "entity", "", ORVALEN_ENTITYINFO_FIELDS, .idField = QStringLiteral("id"))

} // namespace orvalen::entity
