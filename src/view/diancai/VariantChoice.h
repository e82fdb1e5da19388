#pragma once
// What the price-variant chooser holds, without the widgets: the variants of one head dish,
// the quantity each had in the cart when the chooser opened (read from its dish line) and the
// one set now, the selected variant, and the confirming write into the cart.
#include "CartEditor.h"

#include "entity/PosPluAll.h"

#include <memory>
#include <vector>

namespace orvalen::view::diancai {

class VariantChoice {
public:
    using Decimal = platform::core::Decimal;
    using Dish = std::shared_ptr<entity::PosPluAll>;
    static inline const QString SELECT_FIRST = QStringLiteral("请先选择具体规格");
    static inline const QString SELECT_FIRST_TITLE = QStringLiteral("提示");

    struct Variant {
        Dish dish;
        Decimal before;  // in the cart when opened
        Decimal now;     // set in this opening
    };

    // The head's variants from the local cache, with their cart quantities.
    void load(const entity::PosPluAll& head);
    // Variants given directly; their quantities read from the cart.
    void setVariants(const std::vector<Dish>& dishes);
    const std::vector<Variant>& variants() const { return _variants; }

    int selected() const { return _selected; }
    // A tap on a tile: selects it, or deselects the selected one. The stepper's value after it.
    Decimal tap(int index);
    // The stepper moved; false (nothing stored) while no variant is selected.
    bool setQuantity(Decimal value);
    // "确定": the variants changed in this opening go into the cart.
    bool confirm() const;

private:
    std::vector<Variant> _variants;
    int _selected = -1;
};

} // namespace orvalen::view::diancai
