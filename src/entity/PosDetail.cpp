#include "PosDetail.h"

#include "DishFlag.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosDetail, "entity", "com.orvalen.entity.PosDetail", ORVALEN_POSDETAIL_FIELDS, .observable = true)

bool PosDetail::isSetMainDish() const { return DishFlag::isSet(_flag, DishFlag::SET_MAIN_DISH); }
bool PosDetail::isTemporaryDish() const { return DishFlag::isSet(_flag, DishFlag::TEMPORARY_DISH); }
bool PosDetail::isWine() const { return DishFlag::isSet(_flag, DishFlag::WINE); }
bool PosDetail::isGiftLine() const { return DishFlag::isGiftLine(_flag1); }
platform::core::Decimal PosDetail::discountAmount() const { return platform::core::Decimal::fromText(_dsc.value_or(QString())); }
platform::core::Decimal PosDetail::serviceAmount() const { return platform::core::Decimal::fromText(_srv.value_or(QString())); }

} // namespace orvalen::entity
