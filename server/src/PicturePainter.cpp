/*
 * Paints dish pictures and interface images at run time, so neither needs image files on disk.
 * Both kinds take their colours from tone, which hashes a text to a hue, so equal input gives an
 * equal picture. The drawing order matters: later shapes cover earlier ones.
 */
#include "PicturePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace catering {

namespace {
// The hash gives a hue of 0 to 359 degrees; callers vary only saturation and brightness, so two
// tones of one key look like shades of one colour.
QColor tone(const QString& key, int saturation, int value)
{
    const uint h = qHash(key) % 360;
    return QColor::fromHsv(int(h), saturation, value);
}
} // namespace

QImage PicturePainter::dish(const QString& code, const QString& name, const QString& nameEn, const QString& category, int width, int height)
{
    // A new QImage holds undefined pixels; the cloth fill below must cover the whole rectangle.
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cloth(0, 0, width, height);
    cloth.setColorAt(0, tone(category, 90, 200));
    cloth.setColorAt(1, tone(category, 140, 120));
    p.fillRect(img.rect(), cloth);

    // Everything scales with the picture. At 800 x 600, r is 204 and the centre is (400, 252), so
    // the plate ends at y 456, above the name band at 468.
    const qreal r = qMin(width, height) * 0.34;
    const QPointF c(width / 2.0, height * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(r * 0.06, r * 0.08), r, r);
    QRadialGradient plate(c, r);
    plate.setColorAt(0, QColor(250, 250, 247));
    plate.setColorAt(0.8, QColor(235, 233, 228));
    plate.setColorAt(1, QColor(205, 203, 198));
    p.setBrush(plate);
    p.drawEllipse(c, r, r);
    // The food: a few overlapping blobs in the dish's own colours.
    const uint seed = qHash(code);
    for (int i = 0; i < 5; ++i) {
        // Different bits of the one seed choose each blob's angle in degrees, turned into radians
        // here. The distance is 0, r/8 or r/4, which keeps the food well inside the plate.
        const qreal a = (seed >> (i * 3)) % 360 * M_PI / 180.0;
        const qreal d = r * 0.25 * ((seed >> (i * 2)) % 3) / 2.0;
        const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d);
        p.setBrush(tone(code + QString::number(i), 160, 170 + i * 12));
        p.drawEllipse(at, r * (0.42 - i * 0.05), r * (0.36 - i * 0.04));
    }

    QFont f = p.font();
    // A height of 600 gives 50 pixels and 180 gives 15; the floor of 10 applies below 120.
    f.setPixelSize(qMax(10, height / 12));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    const QRectF band(0, height * 0.78, width, height * 0.12);
    p.drawText(band, Qt::AlignCenter, name);
    f.setPixelSize(qMax(8, height / 20));
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(0, height * 0.89, width, height * 0.09), Qt::AlignCenter, nameEn);
    return img;
}

QStringList PicturePainter::interfaceImageNames()
{
    return {QStringLiteral("loginlogo.png"), QStringLiteral("roombackground.png"), QStringLiteral("theme1.png"),
            QStringLiteral("theme1icon.png"), QStringLiteral("theme2.png"), QStringLiteral("theme2icon.png"),
            QStringLiteral("theme3.png"), QStringLiteral("theme3icon.png")};
}

// Exact names are matched before the icon test; a name that fits no case gets 1024 x 768.
QImage PicturePainter::interfaceImage(const QString& name)
{
    const bool icon = name.contains(QLatin1String("icon"));
    QSize size(1024, 768);
    if (name == QLatin1String("loginlogo.png"))
        size = QSize(300, 90);
    else if (name == QLatin1String("roombackground.png"))
        size = QSize(235, 329);
    else if (icon)
        size = QSize(120, 90);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, tone(name, 70, 230));
    g.setColorAt(1, tone(name, 120, 150));
    // The logo returns before the gradient fill, so its background stays transparent.
    if (name == QLatin1String("loginlogo.png")) {
        p.setPen(QPen(QColor(40, 120, 80), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 10, 70, 70));
        QFont f = p.font();
        f.setPixelSize(40);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(95, 0, size.width() - 95, size.height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("TALVERO"));
        return img;
    }
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    // Starts one height left of the image so that the slanted lines also reach the upper left
    // corner.
    for (int x = -size.height(); x < size.width(); x += 40)
        p.drawLine(x, size.height(), x + size.height(), 0);
    return img;
}

} // namespace catering
