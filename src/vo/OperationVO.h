#pragma once
// The traffic counters of one remote operation on one endpoint and destination, kept while
// statistics mode is on.
#include "entity/Record.h"

#define ORVALEN_OPERATIONVO_FIELDS(F)      \
    F(MaybeText, endpoint, Endpoint)       \
    F(MaybeText, operation, Operation)     \
    F(MaybeText, destination, Destination) \
    F(double, count, Count, 0.0)           \
    F(double, request, Request, 0.0)       \
    F(double, response, Response, 0.0)     \
    F(double, average, Average, 0.0)

namespace orvalen::vo {

using entity::MaybeText;

class OperationVO : public entity::Record {
    ORVALEN_RECORD(OperationVO, entity::Record, ORVALEN_OPERATIONVO_FIELDS)

    // Folds one measured round trip into `average`: the first one (while the average is 0)
    // replaces it, each later one weighs one half. A time that is not a number is no
    // measurement and leaves the average as it is.
    void addReplyTime(double milliseconds);
};

} // namespace orvalen::vo
