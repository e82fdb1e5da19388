#pragma once
// Character and paragraph format of text in a TextField. Every setting may be unset; a set
// setting overrides the one beneath it (a field's default format, then the format of a
// range). Sizes are pixels; colours 0xRRGGBB; align is "left", "center", "right" or
// "justify" (drawn as left).
#include <QString>
#include <optional>
#include <vector>

namespace platform::display {

struct TextFormat {
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<quint32> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QString> url;
    std::optional<QString> target;
    std::optional<QString> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> blockIndent;
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<bool> kerning;
    std::optional<bool> bullet;
    std::optional<std::vector<double>> tabStops;

    TextFormat() = default;
    TextFormat(std::optional<QString> font, std::optional<double> size = std::nullopt,
               std::optional<quint32> color = std::nullopt, std::optional<bool> bold = std::nullopt,
               std::optional<bool> italic = std::nullopt, std::optional<bool> underline = std::nullopt)
        : font(std::move(font)), size(size), color(color), bold(bold), italic(italic), underline(underline)
    {
    }

    // The runtime's defaults: the CJK face, 12 px, black, left, no margins.
    static TextFormat defaults();

    // Takes over every setting that `over` has set.
    void apply(const TextFormat& over);
    // Keeps only the settings equal in both (what a range of mixed formats reports).
    void intersect(const TextFormat& other);

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform::display
