#include "Decimal.h"

#include <limits>

namespace platform::core {

namespace {

constexpr qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Divide rounding half away from zero.
__int128 divRoundHalfUp(__int128 num, __int128 den)
{
    bool neg = (num < 0) != (den < 0);
    if (num < 0) num = -num;
    if (den < 0) den = -den;
    __int128 q = num / den;
    __int128 r = num % den;
    if (r * 2 >= den)
        ++q;
    return neg ? -q : q;
}

qint64 clamp64(__int128 v)
{
    if (v > std::numeric_limits<qint64>::max()) return std::numeric_limits<qint64>::max();
    if (v < std::numeric_limits<qint64>::min()) return std::numeric_limits<qint64>::min();
    return qint64(v);
}

} // namespace

std::optional<Decimal> Decimal::parse(const QString& raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    int i = 0;
    bool neg = false;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        neg = text[0] == QLatin1Char('-');
        ++i;
    }
    __int128 whole = 0;
    int wholeDigits = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        whole = whole * 10 + (text[i].unicode() - '0');
        if (whole > __int128(std::numeric_limits<qint64>::max() / kOne))
            return std::nullopt;
        ++wholeDigits;
    }
    __int128 frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
            int digit = text[i].unicode() - '0';
            if (fracDigits < kScale) {
                frac = frac * 10 + digit;
                ++fracDigits;
            } else if (fracDigits == kScale) {
                roundUp = digit >= 5;
                ++fracDigits;
            }
        }
        if (fracDigits == 0 && wholeDigits == 0)
            return std::nullopt;
    }
    if (i != text.size() || (wholeDigits == 0 && fracDigits == 0))
        return std::nullopt;
    for (int k = std::min(fracDigits, kScale); k < kScale; ++k)
        frac *= 10;
    __int128 units = whole * kOne + frac + (roundUp ? 1 : 0);
    if (units > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return fromUnits(neg ? -qint64(units) : qint64(units));
}

Decimal Decimal::fromText(const QString& text, Decimal fallback)
{
    auto d = parse(text);
    return d ? *d : fallback;
}

Decimal Decimal::operator+(Decimal o) const { return fromUnits(clamp64(__int128(_units) + o._units)); }

Decimal Decimal::operator-(Decimal o) const { return fromUnits(clamp64(__int128(_units) - o._units)); }

Decimal Decimal::operator*(Decimal o) const
{
    return fromUnits(clamp64(divRoundHalfUp(__int128(_units) * o._units, kOne)));
}

std::optional<Decimal> Decimal::dividedBy(Decimal o) const
{
    if (o._units == 0)
        return std::nullopt;
    return fromUnits(clamp64(divRoundHalfUp(__int128(_units) * kOne, o._units)));
}

Decimal Decimal::rounded(int places) const
{
    if (places >= kScale)
        return *this;
    if (places < 0)
        places = 0;
    const qint64 step = pow10(kScale - places);
    return fromUnits(clamp64(divRoundHalfUp(_units, step) * step));
}

QString Decimal::toFixed(int places) const
{
    places = std::clamp(places, 0, kScale);
    const qint64 units = rounded(places)._units;
    const bool neg = units < 0;
    const quint64 mag = neg ? quint64(-(units + 1)) + 1 : quint64(units);
    QString out = QString::number(mag / quint64(kOne));
    if (places > 0) {
        QString frac = QString::number(mag % quint64(kOne)).rightJustified(kScale, QLatin1Char('0'));
        out += QLatin1Char('.') + frac.left(places);
    }
    return (neg && mag != 0 ? QStringLiteral("-") : QString()) + out;
}

QString Decimal::toString() const
{
    QString s = toFixed(kScale);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

} // namespace platform::core
