/*
 * Passes queries on to ApplicationRuntime at each call without keeping the answers, except that
 * the screen density can be overridden by a value held for the whole process.
 */
#include "RuntimeFigures_p.h"

#include "platform/runtime/ApplicationRuntime.h"

#include <cmath>

namespace pexo::util::detail {

using platform::runtime::ApplicationRuntime;

namespace {
// NaN stands for no override, which leaves zero usable as a set density.
double g_dpiOverride = std::nan("");
}

QString runtimeVersionText() { return ApplicationRuntime::runtimeVersion(); }
QString operatingSystemText() { return ApplicationRuntime::operatingSystem(); }
QString hostKindText() { return ApplicationRuntime::hostKind(); }

void setScreenDPIOverride(double dpi) { g_dpiOverride = dpi; }

double screenDPI() { return std::isnan(g_dpiOverride) ? ApplicationRuntime::screenDPI() : g_dpiOverride; }

qint64 memoryInUseBytes() { return ApplicationRuntime::totalMemory(); }
qint64 memoryFreeBytes() { return ApplicationRuntime::freeMemory(); }

} // namespace pexo::util::detail
