#pragma once
// UTF-8 bytes to text the quick way, always with the result QString::fromUtf8 gives. The
// decoders of the wire format and the local database read millions of short texts, most of
// them ASCII, the rest mostly Chinese.
#include <QString>

namespace platform::core {

// The text of `n` UTF-8 bytes. One-character ASCII texts come from a table that lives as long
// as the process, like a string literal: neither making nor copying one allocates or counts a
// reference.
QString utf8Text(const char* p, qsizetype n);

// True when `n` ASCII bytes spell exactly `text`; false for any byte outside ASCII, so a caller
// can keep a text it already holds instead of decoding the same bytes again.
inline bool sameAsciiText(const QString& text, const char* p, qsizetype n)
{
    if (text.size() != n)
        return false;
    const char16_t* t = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c >= 0x80 || t[i] != c)
            return false;
    }
    return true;
}

} // namespace platform::core
