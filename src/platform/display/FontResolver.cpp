/*
 * Picks the font that draws a text format, backed by a fallback face that is found once. Each
 * public method first runs ensureLoaded(), which registers a font file and stores its family name
 * in a function-local static. fontFor() then keeps the requested families that hasFamily()
 * confirms, adds the fallback last, and remembers the finished font. Family answers and fonts live
 * in static tables shared by all callers.
 */
#include "platform/display/FontResolver.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <unordered_map>

namespace platform::display {

namespace {
const char* const kFallbackFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};
QString& fallbackName()
{
    static QString name;
    return name;
}
} // namespace

void FontResolver::ensureLoaded()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the search, so the files are tried once only, whatever the outcome.
    loaded = true;
    // Registering the file itself makes the face available even where fontconfig does not
    // list it, and ties both drivers to the same file.
    for (const char* path : kFallbackFiles) {
        if (!QFile::exists(QString::fromLatin1(path)))
            continue;
        // A file that can't be loaded yields no families, so the loop goes on to the next path.
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            fallbackName() = families.contains(QStringLiteral("WenQuanYi Micro Hei")) ? QStringLiteral("WenQuanYi Micro Hei")
                                                                                       : families.first();
            return;
        }
    }
    // Reached when no listed file gave a family; the system's general font then stands in, so the
    // name is still set.
    fallbackName() = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString FontResolver::fallbackFamily()
{
    ensureLoaded();
    return fallbackName();
}

bool FontResolver::hasFamily(const QString& family)
{
    ensureLoaded();
    static QHash<QString, bool> known;
    auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    // The answer is kept per exact spelling, while the comparison ignores case. A family
    // registered after its first query keeps the old answer.
    const bool has = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    known.insert(family, has);
    return has;
}

QFont FontResolver::fontFor(const TextFormat& f)
{
    ensureLoaded();
    // Text layout asks for the same few fonts over and over: keep each one made. The key is
    // plain data, so that finding a made font costs no text formatting.
    struct Key {
        QString face;
        double size;
        int flags;
        double letterSpacing;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept
        {
            return qHashMulti(0, k.face, k.size, k.flags, k.letterSpacing);
        }
    };
    static std::unordered_map<Key, QFont, KeyHash> made;
    // Unset settings take the same defaults here as below, so equal keys mean equal fonts. Flags
    // pack one bit each: bold with underline gives 1 | 4 = 5.
    const Key key{f.font.value_or(QString()), f.size.value_or(12),
                  int(f.bold.value_or(false)) | int(f.italic.value_or(false)) << 1 |
                      int(f.underline.value_or(false)) << 2 | int(f.kerning.value_or(false)) << 3,
                  f.letterSpacing.value_or(0)};
    auto it = made.find(key);
    if (it != made.end())
        return it->second;
    if (made.size() > 512)
        made.clear();  // a bound, should some caller cycle through sizes
    QFont font;
    const QString wanted = f.font.value_or(QString());
    QStringList families;
    for (const QString& name : wanted.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        if (hasFamily(trimmed))
            families << trimmed;
    }
    // Last in the list, so it serves when no wanted face exists and for characters the others
    // lack.
    families << fallbackName();
    font.setFamilies(families);
    // Rounds to whole pixels, at least 1: 12.4 gives 12 and 0.3 gives 1.
    font.setPixelSize(std::max(1, int(std::lround(f.size.value_or(12)))));
    font.setBold(f.bold.value_or(false));
    font.setItalic(f.italic.value_or(false));
    font.setUnderline(f.underline.value_or(false));
    font.setKerning(f.kerning.value_or(false));
    if (f.letterSpacing && *f.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *f.letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    made.emplace(key, font);
    return font;
}

} // namespace platform::display
