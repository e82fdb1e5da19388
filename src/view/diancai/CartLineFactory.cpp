/*
 * Builds cart lines in memory and keeps quantity, amount and gift discount in step; adding them to
 * the cart is left to the caller. Both makers fill in the fields first and end their pricing with
 * setQuantity, which reads the line's price.
 */
#include "CartLineFactory.h"

#include "CartAmounts.h"
#include "CartLineIds.h"

#include "localdb/SessionScope.h"
#include "service/UserManager.h"

#include "platform/core/Clock.h"

#include <QDateTime>

namespace orvalen::view::diancai {

using entity::PosOrder;

std::shared_ptr<PosOrder> CartLineFactory::dishLine(const entity::PosPluAll& dish, Decimal quantity)
{
    auto line = PosOrder::newCartLine(dish);
    const QString empty, zero = QStringLiteral("0");
    line->setHotelGroupId(localdb::SessionScope::hotelGroupId());
    line->setHotelId(localdb::SessionScope::hotelId());
    line->setPcid(service::UserManager::getWorkStationId().value_or(QString()));
    line->setTnumber(zero);
    line->setCondCode(empty);
    line->setCook(empty);
    line->setRemark(empty);
    line->setEmpid(localdb::SessionScope::userCode());
    line->setLogdate(QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now()));
    // Cleared before setQuantity, which fills the discount in again for a gift line; the other way
    // round that discount would be lost.
    line->setDsc(std::nullopt);
    setQuantity(*line, quantity);
    line->setId(CartLineIds::next());
    return line;
}

std::shared_ptr<PosOrder> CartLineFactory::addOnLine(const PosOrder& dishLine, const entity::PosConddtl& method)
{
    auto line = dishLine.copy();
    line->setId(CartLineIds::next());
    line->setPrice(method.price());
    line->setUnit(method.unit());
    line->setDescript(method.descript());
    line->setDescriptEn(method.descriptEn());
    line->setInfo(method.code());
    line->setCondCode(method.code());
    line->setCook(QStringLiteral(""));
    line->setAnumber(dishLine.tnumber());
    // The copy still has the dish's amount, so it is worked out again from the method's price set
    // above.
    setQuantity(*line, Decimal(1));
    return line;
}

void CartLineFactory::setQuantity(PosOrder& line, Decimal quantity)
{
    line.setNumber(CartAmounts::quantityText(quantity));
    // Must run again after any change of price, as the amount is stored and not derived on
    // reading.
    line.setAmount(CartAmounts::amountText(CartAmounts::lineAmount(quantity, line.price())));
    if (line.isGiftLine())
        line.setDsc(line.amount());
}

} // namespace orvalen::view::diancai
