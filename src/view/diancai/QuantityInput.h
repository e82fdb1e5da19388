#pragma once
// The typed quantities and prices of the cart's editors. Only a plain decimal number is taken
// ("2", "2.50", ".5"): letters, an exponent, "inf" or "nan" are no number, and a negative
// value would turn the amount into a refund, so neither reaches a cart line.
#include "platform/core/Decimal.h"

#include <QString>
#include <optional>

namespace orvalen::view::diancai {

class QuantityInput {
public:
    QuantityInput() = delete;
    using Decimal = platform::core::Decimal;

    static inline const QString TOO_LARGE = QStringLiteral("菜品数量不能超过999.99");
    static inline const QString NEGATIVE = QStringLiteral("菜品数量不能小于0");
    static inline const QString EMPTY = QStringLiteral("请输入菜品数量");
    static inline const QString BAD_PRICE = QStringLiteral("价格必须是不小于0的数字");

    struct Verdict {
        std::optional<Decimal> value;  // set when the text is taken
        QString message;               // why not, otherwise
    };
    // A quantity: at most 999.99, not negative. A text that is no number gets TOO_LARGE
    // (the editors' long-standing message), an empty one EMPTY.
    static Verdict quantity(const QString& typed);
    // A unit price: a number, not negative.
    static Verdict price(const QString& typed);
};

} // namespace orvalen::view::diancai
