#pragma once

namespace pexo::animation {

// Maps the progress fraction p (0 to 1) to the fraction of the way from start to end value.
class IEase {
public:
    virtual ~IEase() = default;
    virtual double getRatio(double p) const = 0;
};

} // namespace pexo::animation
