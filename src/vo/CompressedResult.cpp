/*
 * Defines the record around one optional byte payload and its wire name.
 */
#include "CompressedResult.h"

namespace orvalen::vo {

ORVALEN_DEFINE_RECORD(CompressedResult, "vo", "com.orvalen.util.CompressedResult", ORVALEN_COMPRESSEDRESULT_FIELDS)

} // namespace orvalen::vo
