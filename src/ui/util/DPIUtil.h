#pragma once
// Screen density classes and the scale between two of them.
#include <QtGlobal>

namespace platform::display { class Stage; }

namespace pexo::util {

class DPIUtil {
public:
    DPIUtil() = delete;

    static constexpr double DPI_120 = 120;
    static constexpr double DPI_160 = 160;
    static constexpr double DPI_240 = 240;
    static constexpr double DPI_320 = 320;
    static constexpr double DPI_480 = 480;
    static constexpr double DPI_640 = 640;

    // The density class of the device. On iOS the full-screen size of the stage decides
    // (2048 gives 320, 1024 gives 160), elsewhere the density the runtime reports.
    static double getRuntimeDPI(const platform::display::Stage* stage);
    // targetDPI / sourceDPI when both are one of the six classes, else 1.
    static double getDPIScale(double sourceDPI, double targetDPI);
    // The class of a density; each bound belongs to the lower class, NaN gives 640.
    static double getDPI(double dpi);

    // getRuntimeDPI once the stage's figures are read: a stage is given when hasStage.
    static double runtimeDPIFor(bool iOS, bool hasStage, double fullScreenWidth, double fullScreenHeight,
                                double screenDPI);

private:
    static constexpr double IPAD_MAX_EXTENT = 1024;
    static constexpr double IPAD_RETINA_MAX_EXTENT = 2048;
};

} // namespace pexo::util
