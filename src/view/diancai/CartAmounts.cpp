/*
 * Turns the text fields of cart lines into decimals and adds them up to a count and a total,
 * skipping null lines.
 */
#include "CartAmounts.h"

#include "localdb/LocalPlu.h"

namespace orvalen::view::diancai {

using platform::core::Decimal;

Decimal CartAmounts::read(const platform::core::MaybeText& text)
{
    return Decimal::fromText(text.value_or(QString()));
}

Decimal CartAmounts::lineAmount(Decimal quantity, const platform::core::MaybeText& price)
{
    // Rounding is done per line, before summing: 1.5 x 3.33 = 4.995 gives 5.00, so two such lines
    // make 10.00, not 9.99.
    return (quantity * read(price)).rounded(2);
}

CartTotals CartAmounts::totals(const Lines& lines)
{
    CartTotals t;
    for (const auto& line : lines) {
        if (!line)
            continue;
        const Decimal quantity = quantityOf(*line);
        t.count += quantity;
        t.total += lineAmount(quantity, line->price());
        t.total -= read(line->dsc()).rounded(2);
    }
    return t;
}

CartTotals CartAmounts::cartTotals()
{
    return totals(localdb::LocalPlu::list()->items());
}

} // namespace orvalen::view::diancai
