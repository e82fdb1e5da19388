/*
 * Reads single positions of flag strings and picks the starting flag1 of a new line.
 */
#include "DishFlag.h"

namespace orvalen::entity {

bool DishFlag::isSet(const platform::core::MaybeText& flags, int position)
{
    return flags && position >= 0 && position < flags->size() && flags->at(position) == QLatin1Char('1');
}

bool DishFlag::isGiftDish(const platform::core::MaybeText& dishFlag)
{
    // Needs 17 characters although position 15 exists from 16 on: a 16-character flag ending in
    // "1" is no gift.
    return dishFlag && dishFlag->size() > 16 && isSet(dishFlag, GIFT_DISH);
}

bool DishFlag::isGiftLine(const platform::core::MaybeText& lineFlag1)
{
    return lineFlag1 && lineFlag1->size() > 6 && isSet(lineFlag1, GIFT_LINE);
}

QString DishFlag::flag1ForNewLine(const platform::core::MaybeText& dishFlag)
{
    // Both constants have 10 characters, enough for isGiftLine's length test, and the gift one has
    // its "1" at position 4.
    return isGiftDish(dishFlag) ? GIFT_LINE_FLAG1 : PLAIN_LINE_FLAG1;
}

} // namespace orvalen::entity
