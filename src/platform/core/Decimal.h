#pragma once
// Exact decimal for money and quantities. Amounts arrive as text ("12.50"), are computed
// here, rounded half up (away from zero at .5) to two places where amounts have two
// decimals, and formatted once. Never binary floating point.
//
// Held as a 64-bit integer count of millionths: six places carry quantities such as 0.125 kg
// and rates such as 0.15 exactly, and leave room for any amount a bill can reach.
#include <QString>
#include <compare>
#include <optional>

namespace platform::core {

class Decimal {
public:
    static constexpr int kScale = 6;
    static constexpr qint64 kOne = 1000000;

    Decimal() = default;
    Decimal(int whole) : _units(qint64(whole) * kOne) {}

    // "12.5", "-0.05", "+3", " 7 " (blanks trimmed). More than six places round half up at
    // the sixth. None for anything else (empty, "abc", "1.2.3", out of range).
    static std::optional<Decimal> parse(const QString& text);
    // Parse, with a fallback for absent or bad text (amount fields often hold "" or none).
    static Decimal fromText(const QString& text, Decimal fallback);
    static Decimal fromText(const QString& text) { return fromText(text, Decimal(0)); }
    static Decimal fromUnits(qint64 millionths);

    qint64 units() const { return _units; }

    // Every operation stops at the largest amount either way instead of wrapping round (a
    // total of absurd typed prices must not turn negative or be undefined).
    Decimal operator+(Decimal o) const;
    Decimal operator-(Decimal o) const;
    Decimal operator-() const { return Decimal() - *this; }
    Decimal operator*(Decimal o) const;   // rounded half up at the sixth place
    // Rounded half up at the sixth place; none on division by zero.
    std::optional<Decimal> dividedBy(Decimal o) const;
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }

    auto operator<=>(const Decimal&) const = default;
    bool isZero() const { return _units == 0; }
    bool isNegative() const { return _units < 0; }

    // Round half up to `places` (0..6) decimals.
    Decimal rounded(int places = 2) const;

    // Fixed notation with exactly `places` decimals after rounding half up: "12.50".
    QString toFixed(int places = 2) const;
    // Shortest exact form without trailing zeros: "12.5", "3", "-0.05".
    QString toString() const;
    // The money form shown to users: "￥" and two decimals.
    QString toMoney() const { return QStringLiteral("￥") + toFixed(2); }

private:
    qint64 _units = 0;
};

inline Decimal Decimal::fromUnits(qint64 millionths)
{
    Decimal d;
    d._units = millionths;
    return d;
}

} // namespace platform::core
