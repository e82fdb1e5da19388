/*
 * Defines the key and value record as observable, identified by `id`.
 */
#include "LocalStore.h"

namespace orvalen::vo {

ORVALEN_DEFINE_RECORD(LocalStore, "vo", "com.orvalen.vo.LocalStore", ORVALEN_LOCALSTORE_FIELDS, .observable = true, .idField = "id")

} // namespace orvalen::vo
