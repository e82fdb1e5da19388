#pragma once
// A report template (a synchronised code table).
#include "entity/OperationInfo.h"

#define ORVALEN_MRTREPORT_FIELDS(F) \
    F(MaybeText, code, Code) \
    F(MaybeText, reportString, ReportString) /* the template */

namespace orvalen::entity {

class MrtReport : public OperationInfo {
    ORVALEN_RECORD(MrtReport, OperationInfo, ORVALEN_MRTREPORT_FIELDS)
};

} // namespace orvalen::entity
