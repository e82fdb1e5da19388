#pragma once
// Cubic ease out, (p - 1)^3 + 1: starts fast, ends slow.
#include "Ease.h"

namespace pexo::animation {

class EaseOut : public Ease {
public:
    double getRatio(double p) const override
    {
        const double q = p - 1;
        return q * q * q + 1;
    }
};

} // namespace pexo::animation
