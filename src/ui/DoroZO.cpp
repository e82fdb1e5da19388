/*
 * Holds the single process-wide copy of the toolkit's look, cache and trace settings and gives
 * each its starting value. resetToDefaults assigns the same values again, so a default changed in
 * one place has to be changed in the other, or a reset would give a different look from a fresh
 * start. montior checks its switch at each call before it passes text on to the trace writer.
 */
#include "DoroZO.h"

#include "ui/util/Trace.h"

#include <QStringList>

namespace pexo {

// montior spells out the same number in its prefix, so the two have to change together.
const QString DoroZO::VERSION = QStringLiteral("4.0.8");

platform::core::MaybeText DoroZO::fontFamily;
qint32 DoroZO::fontSize = 12;
double DoroZO::fontScale = 1;
bool DoroZO::fontBold = false;
double DoroZO::fontLeading = 0;
double DoroZO::fontLetterSpacing = 0;
QString DoroZO::fontAlign = QStringLiteral("center");
double DoroZO::fontBlockIndent = 0;
bool DoroZO::fontBullet = false;
quint32 DoroZO::fontColor = 0;
double DoroZO::fontIndent = 0;
bool DoroZO::fontItalic = false;
bool DoroZO::fontKerning = true;
double DoroZO::fontLeftMargin = 0;
double DoroZO::fontRightMargin = 0;
bool DoroZO::fontUnderline = false;
bool DoroZO::embedFonts = false;

// 16776176 is 0xFFFBF0, a near-white cream.
qint32 DoroZO::themeBackgroundColor = 16776176;
quint32 DoroZO::themeBackgroundColorSelected = 16777215;
double DoroZO::themeBackgroundAlpha = 1;
// 15656649 is 0xEEE6C9.
quint32 DoroZO::themeBorderColor = 15656649;
double DoroZO::themeBorderAlpha = 1;
double DoroZO::themeRadius = 2;
double DoroZO::themeBorderThickness = 1;

bool DoroZO::useImageCache = true;

qint32 DoroZO::instanceCounter = 0;

bool DoroZO::useDebug = false;
bool DoroZO::useCore = false;
bool DoroZO::useMonitor = false;

void DoroZO::resetToDefaults()
{
    fontFamily.reset();
    fontSize = 12;
    fontScale = 1;
    fontBold = false;
    fontLeading = 0;
    fontLetterSpacing = 0;
    fontAlign = QStringLiteral("center");
    fontBlockIndent = 0;
    fontBullet = false;
    fontColor = 0;
    fontIndent = 0;
    fontItalic = false;
    fontKerning = true;
    fontLeftMargin = 0;
    fontRightMargin = 0;
    fontUnderline = false;
    embedFonts = false;
    themeBackgroundColor = 16776176;
    themeBackgroundColorSelected = 16777215;
    themeBackgroundAlpha = 1;
    themeBorderColor = 15656649;
    themeBorderAlpha = 1;
    themeRadius = 2;
    themeBorderThickness = 1;
    useImageCache = true;
    useDebug = false;
    useCore = false;
    useMonitor = false;
}

void DoroZO::montior(const QString& first, const QStringList& rest)
{
    // With the switch off, a call costs no more than building its arguments.
    if (!useMonitor)
        return;
    util::writeTrace(QStringLiteral("[dorozo4.0.8][Monitor]: "), first, rest);
}

} // namespace pexo
