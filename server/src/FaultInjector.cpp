/*
 * Queues injections in arming order and spends each on a single matching call, so arming the same
 * one twice affects two calls.
 */
#include "FaultInjector.h"

namespace catering {

void FaultInjector::arm(const Injection& injection)
{
    if (_enabled)
        _armed.append(injection);
}

std::optional<Injection> FaultInjector::take(const QString& destination, const QString& operation)
{
    if (!_enabled)
        return std::nullopt;
    for (qsizetype i = 0; i < _armed.size(); ++i) {
        const Injection& in = _armed.at(i);
        // Only the destination has a wildcard; the operation must match exactly, even when empty.
        if (in.operation == operation && (in.destination.isEmpty() || in.destination == destination))
            return _armed.takeAt(i);
    }
    return std::nullopt;
}

} // namespace catering
