#include "PosOrder.h"

#include "DishFlag.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosOrder, "entity", "com.orvalen.entity.PosOrder", ORVALEN_POSORDER_FIELDS, .observable = true)

bool PosOrder::isSetMainDish() const { return DishFlag::isSet(_flag, DishFlag::SET_MAIN_DISH); }
bool PosOrder::isTemporaryDish() const { return DishFlag::isSet(_flag, DishFlag::TEMPORARY_DISH); }
bool PosOrder::isWine() const { return DishFlag::isSet(_flag, DishFlag::WINE); }
bool PosOrder::isGiftLine() const { return DishFlag::isGiftLine(_flag1); }
platform::core::Decimal PosOrder::discountAmount() const { return platform::core::Decimal::fromText(_dsc.value_or(QString())); }
platform::core::Decimal PosOrder::serviceAmount() const { return platform::core::Decimal::fromText(_srv.value_or(QString())); }


std::shared_ptr<PosOrder> PosOrder::newCartLine(const PosPluAll& dish)
{
    auto line = create();
    line->setPluCode(dish.code());
    line->setDescript(dish.descript());
    line->setDescriptEn(dish.descriptEn());
    line->setSortCode(dish.sortCode());
    line->setTocode(dish.tocode());
    line->setUnit(dish.unit());
    line->setPrice(dish.price());
    line->setAmount(dish.price());
    line->setFlag(dish.flag());
    line->setFlag1(DishFlag::flag1ForNewLine(dish.flag()));
    const QString empty, zero = QStringLiteral("0");
    line->setAccnt(empty);
    line->setInumber(zero);
    line->setAnumber(zero);
    line->setMnumber(zero);
    line->setType(QStringLiteral("1"));
    line->setOrderno(zero);
    line->setNoteCode(empty);
    line->setSta(QStringLiteral("I"));
    line->setSaleid(empty);
    line->setTableno(empty);
    line->setSiteno(empty);
    line->setPrinter(empty);
    line->setEmpid1(empty);
    line->setEmpid2(empty);
    line->setEmpid3(empty);
    return line;
}

} // namespace orvalen::entity
