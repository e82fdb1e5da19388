#pragma once
// Turns a text format into the QFont that draws it, the same way in the window and
// headless, so that text measures and looks the same in both: the CJK face installed with
// the runtime stands in for any face that is missing and for characters the face lacks;
// sizes are pixels; glyphs are antialiased in grey (no sub-pixel colour) and not hinted.
#include "platform/display/TextFormat.h"

#include <QFont>
#include <QString>

namespace platform::display {

class FontResolver {
public:
    // The stand-in face ("WenQuanYi Micro Hei" when installed).
    static QString fallbackFamily();
    // True when the system has the face.
    static bool hasFamily(const QString& family);
    // A fully resolved format (every setting present) -> the font.
    static QFont fontFor(const TextFormat& resolved);

private:
    static void ensureLoaded();
};

} // namespace platform::display
