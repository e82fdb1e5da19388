#include "PosPluAll.h"

#include "DishFlag.h"
#include "platform/core/Decimal.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPluAll, "entity", "com.orvalen.entity.PosPluAll", ORVALEN_POSPLUALL_FIELDS, .observable = true)

bool PosPluAll::isListedInMenu() const
{
    return !_uidCode || _uidCode->isEmpty() || _uidCode == _code;
}

bool PosPluAll::hasPriceVariants() const
{
    // Only a group's head offers the choice: a dish outside any group can still be counted
    // above 1 when other dishes name its code, and it is ordered as itself.
    if (!_uidCode || _uidCode->isEmpty() || _uidCode != _code)
        return false;
    const auto n = platform::core::Decimal::parse(_uidNumber.value_or(QString()));
    return n && *n > platform::core::Decimal(1);
}

bool PosPluAll::isSoldOutBy(const std::vector<std::shared_ptr<PosAccess>>& counts) const
{
    for (const auto& c : counts)
        if (c && c->pluCode() == _code && c->marksSoldOut())
            return true;
    return false;
}

bool PosPluAll::isSetMainDish() const { return DishFlag::isSet(_flag, DishFlag::SET_MAIN_DISH); }
bool PosPluAll::isTemporaryDish() const { return DishFlag::isSet(_flag, DishFlag::TEMPORARY_DISH); }
bool PosPluAll::isRecommended() const { return DishFlag::isSet(_flag, DishFlag::RECOMMENDED); }
bool PosPluAll::isNotOfferedHere() const { return DishFlag::isSet(_flag, DishFlag::NOT_OFFERED); }
bool PosPluAll::isWine() const { return DishFlag::isSet(_flag, DishFlag::WINE); }
bool PosPluAll::isGiftDish() const { return DishFlag::isGiftDish(_flag); }

} // namespace orvalen::entity
