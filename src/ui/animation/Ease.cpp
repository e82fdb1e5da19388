/*
 * Computes the cubic curve by mirroring its second half: 0.25 gives 0.0625, 0.75 gives 0.9375.
 */
#include "Ease.h"

namespace pexo::animation {

double Ease::getRatio(double p) const
{
    double q = p < 0.5 ? 2 * p : 2 * (1 - p);
    q = q * q * q;
    return p < 0.5 ? q / 2 : 1 - q / 2;
}

} // namespace pexo::animation
