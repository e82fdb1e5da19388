#pragma once
#include <QString>
#include <limits>

namespace pexo::animation {

// One tweened property: `from` NaN stands for the target's value at the first write.
struct AnimationProperty {
    QString name;
    double from = std::numeric_limits<double>::quiet_NaN();
    double to = 0;
};

} // namespace pexo::animation
