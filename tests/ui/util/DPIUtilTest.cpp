/*
 * Pins down how DPIUtil sorts a screen density into fixed classes, derives a scale from two
 * classes, and picks a density for the running device. The cases are tables of plain inputs and
 * results, with no state between them.
 */
#include "ui/util/DPIUtil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using pexo::util::DPIUtil;

TEST(DPIUtil, DensityClassBoundsBelongToTheLowerClass)
{
    // Each bound is the midpoint of two neighbouring classes, and the midpoint goes to the lower
    // one: (120 + 160) / 2 = 140 gives 120, while 141 gives 160. NaN compares false with any bound
    // and is expected in the top class.
    const struct { double dpi; double cls; } rows[] = {
        {0, 120},   {120, 120}, {140, 120}, {141, 160}, {160, 160}, {200, 160}, {201, 240},
        {280, 240}, {281, 320}, {400, 320}, {401, 480}, {560, 480}, {561, 640}, {1000, 640},
        {std::numeric_limits<double>::quiet_NaN(), 640},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DPIUtil::getDPI(r.dpi), r.cls) << "dpi " << r.dpi;
}

TEST(DPIUtil, ScaleOnlyBetweenKnownClasses)
{
    EXPECT_EQ(DPIUtil::getDPIScale(160, 320), 2);
    EXPECT_EQ(DPIUtil::getDPIScale(160, 240), 1.5);
    EXPECT_EQ(DPIUtil::getDPIScale(320, 160), 0.5);
    // 300 and 150 are not classes themselves, so the answer is the neutral scale 1 and not 300 /
    // 160.
    EXPECT_EQ(DPIUtil::getDPIScale(160, 300), 1);
    EXPECT_EQ(DPIUtil::getDPIScale(150, 320), 1);
}

TEST(DPIUtil, RuntimeDensityOfTabletsFollowsTheirScreenExtent)
{
    // iOS with a stage: the full-screen extent decides, whatever density the runtime reports.
    EXPECT_EQ(DPIUtil::runtimeDPIFor(true, true, 1536, 2048, 100), 320);
    // Orientation does not matter: the swapped extent gives the same class.
    EXPECT_EQ(DPIUtil::runtimeDPIFor(true, true, 2048, 1536, 500), 320);
    EXPECT_EQ(DPIUtil::runtimeDPIFor(true, true, 768, 1024, 500), 160);
    EXPECT_EQ(DPIUtil::runtimeDPIFor(true, true, 750, 1334, 326), 320);
    // Without a stage, or elsewhere, the reported density's class.
    EXPECT_EQ(DPIUtil::runtimeDPIFor(true, false, 1536, 2048, 100), 120);
    EXPECT_EQ(DPIUtil::runtimeDPIFor(false, true, 1536, 2048, 96), 120);
    EXPECT_EQ(DPIUtil::runtimeDPIFor(false, true, 1080, 1920, 480), 480);
}
