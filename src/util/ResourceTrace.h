#pragma once
// The developer trace of the resource updates (pictures, language files): "talvero.resource",
// off below warnings until a rule turns it on.
#include <QLoggingCategory>

namespace orvalen::util {

const QLoggingCategory& resourceTrace();

} // namespace orvalen::util
