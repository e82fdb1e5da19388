/*
 * Defines the traffic counter record and keeps its running average of reply times.
 */
#include "OperationVO.h"

#include <cmath>

namespace orvalen::vo {

ORVALEN_DEFINE_RECORD(OperationVO, "vo", "", ORVALEN_OPERATIONVO_FIELDS)

void OperationVO::addReplyTime(double milliseconds)
{
    if (std::isnan(milliseconds))
        return;
    // Recent replies weigh most: 100, 200 and 50 give 100, 150 and 100.
    setAverage(_average == 0 ? milliseconds : (_average + milliseconds) * 0.5);
}

} // namespace orvalen::vo
