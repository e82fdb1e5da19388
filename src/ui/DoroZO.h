#pragma once
// The toolkit's global look, cache and trace settings. Components copy the look settings when
// they are constructed, so changing one here reaches only components made afterwards; the
// exceptions (fontScale, themeBackgroundColorSelected, useImageCache and the trace switches)
// are read at each use.
#include "platform/core/MaybeText.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pexo {

namespace util { class NameUtil; }
namespace core { class Application; }

class DoroZO {
public:
    DoroZO() = delete;

    static platform::core::MaybeText fontFamily; // absent: the platform's default font
    static qint32 fontSize;
    static double fontScale;
    static bool fontBold;
    static double fontLeading;
    static double fontLetterSpacing;
    static QString fontAlign;
    static double fontBlockIndent;
    static bool fontBullet;
    static quint32 fontColor;
    static double fontIndent;
    static bool fontItalic;
    static bool fontKerning;
    static double fontLeftMargin;
    static double fontRightMargin;
    static bool fontUnderline;
    static bool embedFonts;

    static qint32 themeBackgroundColor;
    static quint32 themeBackgroundColorSelected;
    static double themeBackgroundAlpha;
    static quint32 themeBorderColor;
    static double themeBorderAlpha;
    static double themeRadius;
    static double themeBorderThickness;

    static bool useImageCache;

    static bool useDebug;
    static bool useCore;
    static bool useMonitor;

    // Components made so far (every unique name takes the next number).
    static qint32 currentInstanceCount() { return instanceCounter; }

    // Puts every setting back to its default (tests, and a host that rebuilds its root).
    // The instance counter keeps counting, so names stay unique for the process.
    static void resetToDefaults();

private:
    friend class util::NameUtil;
    friend class core::Application;

    static const QString VERSION;
    static qint32 instanceCounter;
    // The per-drain monitor line, written only while useMonitor is on. (The name is the
    // framework's own and kept as it is.)
    static void montior(const QString& first, const QStringList& rest = {});
};

} // namespace pexo
