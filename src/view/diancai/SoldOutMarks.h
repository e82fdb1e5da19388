#pragma once
// The day's sold-out marks on the menu's dishes. A dish is sold out when a count of the day
// names it and nothing is left of it: `number` minus `number1` at or below 0 (an over-sold
// dish is sold out too). A count that is no number never marks a dish.
#include "entity/PosAccess.h"
#include "entity/PosPluAll.h"

#include <memory>
#include <vector>

namespace orvalen::view::diancai {

class SoldOutMarks {
public:
    SoldOutMarks() = delete;
    using Counts = std::vector<std::shared_ptr<entity::PosAccess>>;
    using Dishes = std::vector<std::shared_ptr<entity::PosPluAll>>;

    static bool leavesNothing(const entity::PosAccess& count);
    static bool isSoldOut(const entity::PosPluAll& dish, const Counts& counts);
    // `isSellOff` "T" on every sold-out dish of `dishes`.
    static void mark(const Dishes& dishes, const Counts& counts);
    // The tile and the preview show "售罄" instead of the stepper: sold out and not in the cart.
    static bool showsSoldOut(const entity::PosPluAll& dish);
};

} // namespace orvalen::view::diancai
