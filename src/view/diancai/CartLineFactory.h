#pragma once
// Every cart line the ordering screens make comes from here: a dish line from the menu tile,
// the dish preview or the variant chooser, and the add-on line of a priced cooking method.
// The three dish-line makers differ only in the quantity they start with; the amount is
// always quantity x price to the cent, and a gift dish's line always starts with its
// discount equal to its amount.
#include "entity/PosConddtl.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"

#include "platform/core/Decimal.h"

#include <memory>

namespace orvalen::view::diancai {

class CartLineFactory {
public:
    CartLineFactory() = delete;
    using Decimal = platform::core::Decimal;

    // A new line of `dish` with `quantity`, stamped with the session's hotel, workstation and
    // user, the clock's time and a fresh local id.
    static std::shared_ptr<entity::PosOrder> dishLine(const entity::PosPluAll& dish, Decimal quantity);
    // The line of a priced cooking method, to stand directly below `dishLine`: a copy of it
    // with the method's price, unit, names and code, quantity 1 and `anumber` pointing at the
    // dish line's `tnumber`.
    static std::shared_ptr<entity::PosOrder> addOnLine(const entity::PosOrder& dishLine, const entity::PosConddtl& method);
    // A line's quantity and the amount that follows from it; a gift line's discount follows
    // its amount.
    static void setQuantity(entity::PosOrder& line, Decimal quantity);
};

} // namespace orvalen::view::diancai
