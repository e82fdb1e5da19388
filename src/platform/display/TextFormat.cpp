/*
 * Fills, layers and compares sets of optional text settings. A complete base comes from
 * defaults(), apply() lays a partial format over it, and intersect() reduces a format to what it
 * shares with another. Both walk the same field list, so they treat each setting alike.
 */
#include "platform/display/TextFormat.h"

#include "platform/display/FontResolver.h"

namespace platform::display {

TextFormat TextFormat::defaults()
{
    // The empty url, target and tabStops are still set values, so a format started from here has
    // no unset field.
    TextFormat f;
    f.font = FontResolver::fallbackFamily();
    f.size = 12;
    f.color = 0x000000;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.url = QString();
    f.target = QString();
    f.align = QStringLiteral("left");
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.indent = 0;
    f.blockIndent = 0;
    f.leading = 0;
    f.letterSpacing = 0;
    f.kerning = false;
    f.bullet = false;
    f.tabStops = std::vector<double>();
    return f;
}

namespace {
template <class T> void take(std::optional<T>& mine, const std::optional<T>& theirs)
{
    // Presence decides, not value: bold=false replaces bold=true, while an unset bold leaves it
    // alone.
    if (theirs)
        mine = theirs;
}
template <class T> void keepEqual(std::optional<T>& mine, const std::optional<T>& theirs)
{
    // Sizes 12 and 12 stay 12; 12 and 14 become unset, and stay unset against later formats.
    if (mine != theirs)
        mine.reset();
}
} // namespace

// A setting left out of this list would be skipped by both apply() and intersect().
#define TALVERO_TEXTFORMAT_FIELDS(X)                                                                        \
    X(font) X(size) X(color) X(bold) X(italic) X(underline) X(url) X(target) X(align) X(leftMargin)        \
    X(rightMargin) X(indent) X(blockIndent) X(leading) X(letterSpacing) X(kerning) X(bullet) X(tabStops)

void TextFormat::apply(const TextFormat& over)
{
#define X(f) take(f, over.f);
    TALVERO_TEXTFORMAT_FIELDS(X)
#undef X
}

void TextFormat::intersect(const TextFormat& other)
{
#define X(f) keepEqual(f, other.f);
    TALVERO_TEXTFORMAT_FIELDS(X)
#undef X
}

} // namespace platform::display
