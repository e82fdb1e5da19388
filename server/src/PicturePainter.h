#pragma once
// Draws the demo pictures the server hands out: a dish photo and its thumbnail for every dish,
// and the interface images of the resource package. Drawn, never copied from anywhere.
#include <QImage>
#include <QString>

namespace catering {

class PicturePainter {
public:
    static constexpr int kFullWidth = 800, kFullHeight = 600;
    static constexpr int kThumbWidth = 240, kThumbHeight = 180;

    // A plate on a coloured table cloth, the names written under it. The colour follows the
    // category, so a menu page looks ordered.
    static QImage dish(const QString& code, const QString& name, const QString& nameEn, const QString& category, int width, int height);
    // "loginlogo.png", "roombackground.png", "themeN.png", "themeNicon.png".
    static QImage interfaceImage(const QString& name);
    static QStringList interfaceImageNames();
};

} // namespace catering
