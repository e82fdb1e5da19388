/*
 * Works out from the day's counts which dishes are sold out, marks them, and tells the screens
 * when to show it. mark() sets the flag but does not take it back when a later count leaves
 * something.
 */
#include "SoldOutMarks.h"

#include "platform/core/Decimal.h"

namespace orvalen::view::diancai {

using platform::core::Decimal;

namespace {
std::optional<Decimal> countOf(const platform::core::MaybeText& t)
{
    // Missing or blank text counts as 0, so a count with both fields blank gives 0 - 0 and marks
    // its dish. Unreadable text gives no value.
    if (!t || t->trimmed().isEmpty())
        return Decimal(0);
    return Decimal::parse(*t);
}
} // namespace

bool SoldOutMarks::leavesNothing(const entity::PosAccess& count)
{
    const auto a = countOf(count.number()), b = countOf(count.number1());
    return a && b && *a - *b <= Decimal(0);
}

bool SoldOutMarks::isSoldOut(const entity::PosPluAll& dish, const Counts& counts)
{
    for (const auto& c : counts)
        if (c && dish.code() && c->pluCode() == dish.code() && leavesNothing(*c))
            return true;
    return false;
}

void SoldOutMarks::mark(const Dishes& dishes, const Counts& counts)
{
    for (const auto& dish : dishes)
        if (dish && isSoldOut(*dish, counts))
            dish->setIsSellOff(QStringLiteral("T"));
}

bool SoldOutMarks::showsSoldOut(const entity::PosPluAll& dish)
{
    const auto inCart = Decimal::parse(dish.itemNum().value_or(QString()));
    return dish.isSellOff() == QStringLiteral("T") && (!inCart || inCart->isZero());
}

} // namespace orvalen::view::diancai
