#pragma once
// The one arithmetic and the one set of text forms of the cart, so that the badge, the menu,
// the preview, the variant chooser and the cart screen always agree to the cent.
//
// A line counts its quantity (`number`); it costs `number` x `price` rounded half up to two
// places, less its discount `dsc` rounded to two places (a missing discount is 0). A text that
// is no number reads as 0: bad data costs nothing rather than stopping the cart.
#include "entity/PosOrder.h"

#include "platform/core/Decimal.h"

#include <memory>
#include <vector>

namespace orvalen::view::diancai {

struct CartTotals {
    platform::core::Decimal count;
    platform::core::Decimal total;
    bool operator==(const CartTotals&) const = default;
};

class CartAmounts {
public:
    CartAmounts() = delete;
    using Decimal = platform::core::Decimal;
    using Lines = std::vector<std::shared_ptr<entity::PosOrder>>;

    static Decimal read(const platform::core::MaybeText& text);
    static Decimal quantityOf(const entity::PosOrder& line) { return read(line.number()); }
    // `quantity` x `price`, rounded half up to two places.
    static Decimal lineAmount(Decimal quantity, const platform::core::MaybeText& price);
    static CartTotals totals(const Lines& lines);
    // The shared in-memory cart's totals.
    static CartTotals cartTotals();

    // `amount` and `dsc` of a line: two decimals ("12.50").
    static QString amountText(Decimal amount) { return amount.toFixed(2); }
    // `number` of a line: the plain number ("1", "1.5").
    static QString quantityText(Decimal quantity) { return quantity.toString(); }
    // A dish's quantity on the menu (`itemNum`) and every quantity shown: two decimals.
    static QString shownQuantity(Decimal quantity) { return quantity.toFixed(2); }
    // The badge's total: two places at most, no trailing zeros ("12.5", "30").
    static QString badgeTotal(Decimal total) { return total.rounded(2).toString(); }
};

} // namespace orvalen::view::diancai
