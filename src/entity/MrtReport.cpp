/*
 * Defines the MrtReport record, observable and with one index over hotelGroupId, hotelId and code.
 */
#include "MrtReport.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(MrtReport, "entity", "com.orvalen.entity.MrtReport", ORVALEN_MRTREPORT_FIELDS, .observable = true, .indexes = {{QStringLiteral("index_1"), QStringLiteral("hotelGroupId,hotelId,code")}})

} // namespace orvalen::entity
