/*
 * Defines the QR code record's descriptor, with change events switched on.
 */
#include "QRCodeRSDto.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(QRCodeRSDto, "entity", "", ORVALEN_QRCODERSDTO_FIELDS, .observable = true)

} // namespace orvalen::entity
