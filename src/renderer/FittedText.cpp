/*
 * Measures a text in the application's own face, scaled and weighted as asked, and cuts it there.
 */
#include "FittedText.h"

#include "ui/DoroZO.h"
#include "platform/display/FontResolver.h"
#include "platform/display/TextFormat.h"

#include <QFontMetricsF>

namespace orvalen::renderer {

QString fittedText(const QString& text, qint32 fontSize, bool bold, double room)
{
    platform::display::TextFormat format = platform::display::TextFormat::defaults();
    format.size = double(fontSize) * pexo::DoroZO::fontScale;
    // Without an application family the default format's font stays, so the measuring still has a
    // face to work with.
    if (pexo::DoroZO::fontFamily)
        format.font = *pexo::DoroZO::fontFamily;
    format.bold = bold;
    return QFontMetricsF(platform::display::FontResolver::fontFor(format)).elidedText(text, Qt::ElideRight, room);
}

} // namespace orvalen::renderer
