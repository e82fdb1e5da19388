#pragma once
// The runtime figures the toolkit reads: the three probe texts, the screen density and the
// memory in use and free. One place, so the toolkit asks the runtime for them in one way.
#include <QString>
#include <QtGlobal>

namespace pexo::util::detail {

QString runtimeVersionText();
QString operatingSystemText();
QString hostKindText();
double screenDPI();
// Replaces the reported screen density (a test posing as a device); NaN restores it.
void setScreenDPIOverride(double dpi);
qint64 memoryInUseBytes();
qint64 memoryFreeBytes();

} // namespace pexo::util::detail
