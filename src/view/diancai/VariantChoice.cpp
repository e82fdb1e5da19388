/*
 * Holds the chooser's quantities apart from the cart until confirm() hands them over. Setting the
 * variants starts a new opening, and the dishes' `itemNum` follows each change so that tiles can
 * show it.
 */
#include "VariantChoice.h"

#include "CartAmounts.h"

#include "localdb/PosIpUtil.h"

namespace orvalen::view::diancai {

void VariantChoice::load(const entity::PosPluAll& head)
{
    const auto list = localdb::PosIpUtil::getPosPluAllManyPriceInfoByAccnt(head.uidCode());
    setVariants(list ? list->toVector() : std::vector<Dish>{});
}

void VariantChoice::setVariants(const std::vector<Dish>& dishes)
{
    _variants.clear();
    _selected = -1;
    for (const auto& d : dishes) {
        if (!d)
            continue;
        const Decimal q = CartEditor::lastQuantityOf(d->code());
        d->setItemNum(q.isZero() ? QStringLiteral("") : CartAmounts::quantityText(q));
        _variants.push_back({d, q, q});
    }
}

VariantChoice::Decimal VariantChoice::tap(int index)
{
    // Deselecting returns 0 but keeps the variant's `now`: with 2 set, tapping the same tile
    // repeatedly gives 2, 0, 2. An index out of range also deselects.
    if (index < 0 || index >= int(_variants.size()) || index == _selected) {
        _selected = -1;
        return Decimal(0);
    }
    _selected = index;
    return _variants[size_t(index)].now;
}

bool VariantChoice::setQuantity(Decimal value)
{
    if (_selected < 0)
        return false;
    auto& v = _variants[size_t(_selected)];
    v.now = value;
    v.dish->setItemNum(value.isZero() ? QStringLiteral("") : CartAmounts::quantityText(value));
    return true;
}

bool VariantChoice::confirm() const
{
    std::vector<CartEditor::VariantChoice> changed;
    // Unchanged variants are passed too, with equal `before` and `now`.
    for (const auto& v : _variants)
        changed.push_back({v.dish, v.before, v.now});
    return CartEditor::applyVariantChoices(changed);
}

} // namespace orvalen::view::diancai
