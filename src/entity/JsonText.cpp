/*
 * Builds JSON string literals, number texts and date texts. The three functions are independent of
 * each other and keep no state; number also serves text fields that are given a double.
 */
#include "JsonText.h"

#include "DUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvalen::entity {

QString JsonText::quote(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (u < 0x20)
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString JsonText::number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");  // -0 too
    // Shortest round-trip digits and the decimal exponent, then laid out by the rules of
    // the original runtime's number-to-text conversion.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);  // "d.ddde+XX"
    const size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exp10 = std::atoi(sci.c_str() + e + 1);
    const int k = int(digits.size());
    // n is the position of the decimal point counted from the first digit, and it picks the
    // layout. 1000000 has digits "1" and n = 7, so six zeros follow; 12.5 has "125" and n = 2;
    // 0.001 has n = -2 and gets two zeros after the point; 1e-7 has n = -6 and falls through to
    // the exponent form.
    const int n = exp10 + 1;  // value = 0.digits * 10^n
    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, size_t(n)) + '.' + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(size_t(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1)
            out += '.' + digits.substr(1);
        out += 'e';
        out += (n - 1 >= 0) ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// The date may roll over with the shift: 20:30 UTC on 1 January reads 04:30:00 on 2 January.
QString JsonText::date(const QDateTime& instant)
{
    // Shift the instant by eight hours and read it on the UTC wall clock: the machine's own
    // zone never enters.
    const MaybeDate shifted = DUtil::addHours(instant.toUTC(), 8);
    return shifted->toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace orvalen::entity
