/*
 * Defines the application record and names "id" as its id field.
 */
#include "App.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(App, "entity", "com.orvalen.entity.App", ORVALEN_APP_FIELDS, .idField = QStringLiteral("id"))

} // namespace orvalen::entity
