/*
 * Defines the trace category with warnings as its default threshold.
 */
#include "ResourceTrace.h"

namespace orvalen::util {

Q_LOGGING_CATEGORY(lcResource, "talvero.resource", QtWarningMsg)

const QLoggingCategory& resourceTrace() { return lcResource(); }

} // namespace orvalen::util
