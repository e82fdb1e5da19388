#pragma once
// Cubic ease in and out: 4p^3 below one half, 1 - 4(1 - p)^3 from one half on. Stateless, so
// one instance may serve any number of animations.
#include "IEase.h"

namespace pexo::animation {

class Ease : public IEase {
public:
    double getRatio(double p) const override;
};

} // namespace pexo::animation
