/*
 * Checks two cubic easing curves at five progress values, ends included. The in-out curve is 4p³
 * up to one half and 1 - 4(1 - p)³ after it; the out curve is 1 - (1 - p)³.
 */
#include "ui/animation/Ease.h"
#include "ui/animation/EaseOut.h"

#include <gtest/gtest.h>

using pexo::animation::Ease;
using pexo::animation::EaseOut;

TEST(Ease, InOutAndOutCurves)
{
    const Ease ease;
    const EaseOut out;
    // At 0.5 the halves of the in-out curve meet: 4 * 0.125 = 0.5. The out curve is already at 1 -
    // 0.125 = 0.875.
    const struct { double p, inOut, easeOut; } rows[] = {
        {0, 0, 0},
        {0.25, 4 * 0.25 * 0.25 * 0.25, 1 - 0.75 * 0.75 * 0.75},
        {0.5, 0.5, 0.875},
        {0.75, 1 - 4 * 0.25 * 0.25 * 0.25, 1 - 0.25 * 0.25 * 0.25},
        {1, 1, 1},
    };
    for (const auto& r : rows) {
        EXPECT_DOUBLE_EQ(ease.getRatio(r.p), r.inOut) << "p " << r.p;
        EXPECT_DOUBLE_EQ(out.getRatio(r.p), r.easeOut) << "p " << r.p;
    }
}
