/*
 * Sorts screen densities into six classes and scales between them; getRuntimeDPI only gathers the
 * figures, and runtimeDPIFor decides from plain numbers.
 */
#include "DPIUtil.h"

#include "ui/util/Platform.h"
#include "platform/display/Stage.h"
#include "ui/util/RuntimeFigures_p.h"

#include <cmath>

namespace pexo::util {

double DPIUtil::getDPIScale(double sourceDPI, double targetDPI)
{
    // The match is exact: 160 to 320 gives 2, but 163 to 320 gives 1, so a raw density has to go
    // through getDPI first.
    auto isClass = [](double d) {
        return d == DPI_120 || d == DPI_160 || d == DPI_240 || d == DPI_320 || d == DPI_480 || d == DPI_640;
    };
    if (!isClass(sourceDPI) || !isClass(targetDPI))
        return 1;
    return targetDPI / sourceDPI;
}

double DPIUtil::getDPI(double dpi)
{
    // Comparisons with NaN are all false, so NaN falls through to the top class.
    if (dpi <= 140)
        return DPI_120;
    if (dpi <= 200)
        return DPI_160;
    if (dpi <= 280)
        return DPI_240;
    if (dpi <= 400)
        return DPI_320;
    if (dpi <= 560)
        return DPI_480;
    return DPI_640;
}

double DPIUtil::getRuntimeDPI(const platform::display::Stage* stage)
{
    return runtimeDPIFor(Platform::isIOS(), stage != nullptr, stage ? stage->fullScreenWidth() : 0,
                         stage ? stage->fullScreenHeight() : 0, detail::screenDPI());
}

double DPIUtil::runtimeDPIFor(bool iOS, bool hasStage, double fullScreenWidth, double fullScreenHeight,
                              double screenDPI)
{
    if (iOS && hasStage) {
        // Either side may match, so orientation does not matter: 1536 x 2048 gives 320. An iOS
        // screen with neither extent, or without a stage, is classed by screenDPI; 326 gives 320.
        if (fullScreenWidth == IPAD_RETINA_MAX_EXTENT || fullScreenHeight == IPAD_RETINA_MAX_EXTENT)
            return DPI_320;
        if (fullScreenWidth == IPAD_MAX_EXTENT || fullScreenHeight == IPAD_MAX_EXTENT)
            return DPI_160;
    }
    return getDPI(screenDPI);
}

} // namespace pexo::util
