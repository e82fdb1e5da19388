#pragma once
// The positional flag strings of dishes and order lines: one property per character, counted
// from 0, set when the character is "1"; a position beyond the end reads as not set. A dish's
// `flag` is copied unchanged into its order lines; `flag1` is the line's own string.
#include "platform/core/MaybeText.h"

#include <QString>

namespace orvalen::entity {

class DishFlag {
public:
    DishFlag() = delete;

    // Positions in a dish's `flag` (and the `flag` of its lines).
    static constexpr int SET_MAIN_DISH = 0;   // main dish of a set meal, returned as a whole
    static constexpr int TEMPORARY_DISH = 2;  // a line of its own, never merged; editable in the cart
    static constexpr int RECOMMENDED = 5;
    static constexpr int NOT_OFFERED = 8;     // this client leaves the dish out
    static constexpr int WINE = 14;           // returning it needs its own right
    static constexpr int GIFT_DISH = 15;      // read only when the string is longer than 16
    // Position in a line's `flag1`.
    static constexpr int GIFT_LINE = 4;       // read only when the string is longer than 6

    static inline const QString PLAIN_LINE_FLAG1 = QStringLiteral("0000000000");
    static inline const QString GIFT_LINE_FLAG1 = QStringLiteral("0000100000");

    static bool isSet(const platform::core::MaybeText& flags, int position);
    static bool isGiftDish(const platform::core::MaybeText& dishFlag);
    // A gift line: its discount equals its amount.
    static bool isGiftLine(const platform::core::MaybeText& lineFlag1);
    // The `flag1` of a new line made from a dish with this `flag`.
    static QString flag1ForNewLine(const platform::core::MaybeText& dishFlag);
};

} // namespace orvalen::entity
