/*
 * Checks typed text in steps and returns either a value or the message for the first failed step.
 */
#include "QuantityInput.h"

namespace orvalen::view::diancai {

using platform::core::Decimal;

QuantityInput::Verdict QuantityInput::quantity(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return {std::nullopt, EMPTY};
    const auto n = Decimal::parse(typed);
    if (!n || *n > Decimal::fromUnits(999990000))
        return {std::nullopt, TOO_LARGE};
    // Negative numbers pass the upper limit above and are caught here: -1 gets NEGATIVE, while
    // 1000 already got TOO_LARGE.
    if (n->isNegative())
        return {std::nullopt, NEGATIVE};
    return {n, QString()};
}

QuantityInput::Verdict QuantityInput::price(const QString& typed)
{
    const auto n = Decimal::parse(typed);
    if (!n || n->isNegative())
        return {std::nullopt, BAD_PRICE};
    return {n, QString()};
}

} // namespace orvalen::view::diancai
