#pragma once

namespace pexo::util {

// A nine-slice grid: the widths of the left and right columns and the heights of the top and
// bottom rows of a bitmap that keep their size. The constructor takes them left, top, right,
// bottom.
struct Scale9Grid {
    Scale9Grid(double paddingLeft, double paddingTop, double paddingRight, double paddingBottom)
        : paddingLeft(paddingLeft), paddingRight(paddingRight), paddingTop(paddingTop), paddingBottom(paddingBottom)
    {
    }
    double paddingLeft;
    double paddingRight;
    double paddingTop;
    double paddingBottom;
};

} // namespace pexo::util
