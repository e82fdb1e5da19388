#include "Utf8Text.h"

#include <array>
#include <cstring>

namespace platform::core {

namespace {

// One-character ASCII texts ("0", "1", "F", "T": the flags and small codes a code table is
// full of) come from a table that lives as long as the process, like a string literal:
// neither making nor copying one allocates or counts a reference.
const QString& asciiText(quint8 c)
{
    static constexpr auto units = [] {
        std::array<char16_t, 256> u{};
        for (int i = 0; i < 128; ++i)
            u[size_t(2 * i)] = char16_t(i);
        return u;
    }();
    static const auto texts = [] {
        std::array<QString, 128> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = QString::fromRawData(reinterpret_cast<const QChar*>(units.data() + 2 * i), 1);
        return t;
    }();
    return texts[c];
}

} // namespace

// Most texts of a large payload are short and ASCII, the rest mostly Chinese: ASCII is widened
// eight bytes at a time, and UTF-8 the common way (one to three bytes a character, no byte
// order mark) decoded in the same pass; anything else, invalid bytes included, goes to Qt's
// decoder, so the result is always the one QString::fromUtf8 gives.
QString utf8Text(const char* p, qsizetype n)
{
    if (n == 1 && quint8(*p) < 0x80)
        return asciiText(quint8(*p));
    QString s(n, Qt::Uninitialized);
    char16_t* const d = reinterpret_cast<char16_t*>(s.data());
    const auto* const b = reinterpret_cast<const quint8*>(p);
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, b + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
        for (int k = 0; k < 8; ++k)
            d[i + k] = b[i + k];
    }
    char16_t* out = d + i;
    while (i < n) {
        const quint8 c = b[i];
        if (c < 0x80) {
            *out++ = c;
            ++i;
        } else if (c >= 0xc2 && c <= 0xdf && n - i >= 2 && (b[i + 1] & 0xc0) == 0x80) {
            *out++ = char16_t(((c & 0x1f) << 6) | (b[i + 1] & 0x3f));
            i += 2;
        } else if (c >= 0xe0 && c <= 0xef && n - i >= 3 && (b[i + 1] & 0xc0) == 0x80 && (b[i + 2] & 0xc0) == 0x80
                   && !(c == 0xe0 && b[i + 1] < 0xa0)      // overlong
                   && !(c == 0xed && b[i + 1] >= 0xa0)     // a surrogate
                   && !(c == 0xef && b[i + 1] == 0xbb && b[i + 2] == 0xbf)) {  // a byte order mark
            *out++ = char16_t(((c & 0x0f) << 12) | ((b[i + 1] & 0x3f) << 6) | (b[i + 2] & 0x3f));
            i += 3;
        } else {
            return QString::fromUtf8(p, n);
        }
    }
    if (out - d != n)
        s.truncate(qsizetype(out - d));
    return s;
}

} // namespace platform::core
