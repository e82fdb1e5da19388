// Paints the interface pictures installed beside the client in "assets/": the login logo, the
// outlet-tile background and the three background themes with their small pictures. They are
// drawn here at build time so the installation carries only pictures of our own.
//
//   assetgen <output folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

struct Palette {
    QColor top, bottom, glow;
};

// Soft, low-contrast colour pairs: the screens draw dark text and white cards over them.
const Palette kThemes[] = {
    {QColor(0xE8, 0xF1, 0xF8), QColor(0xB9, 0xD3, 0xE6), QColor(255, 255, 255, 70)},  // mist blue
    {QColor(0xFB, 0xF1, 0xE6), QColor(0xEE, 0xCF, 0xB4), QColor(255, 250, 240, 80)},  // sand
    {QColor(0xEE, 0xF5, 0xEC), QColor(0xC2, 0xDB, 0xC4), QColor(255, 255, 255, 70)},  // sage
};

void paintTheme(QPainter& p, const QSize& size, const Palette& c)
{
    QLinearGradient base(0, 0, size.width() * 0.35, size.height());
    base.setColorAt(0, c.top);
    base.setColorAt(1, c.bottom);
    p.fillRect(QRect(QPoint(0, 0), size), base);
    // Two large, faint light pools give depth without drawing attention.
    const struct { double x, y, r; } pools[] = {{0.18, 0.22, 0.55}, {0.86, 0.80, 0.45}};
    for (const auto& pool : pools) {
        const QPointF centre(size.width() * pool.x, size.height() * pool.y);
        const double radius = size.width() * pool.r;
        QRadialGradient g(centre, radius);
        g.setColorAt(0, c.glow);
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, radius, radius);
    }
}

QImage theme(const QSize& size, const Palette& c)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintTheme(p, size, c);
    return img;
}

QImage themeIcon(const Palette& c)
{
    const QSize size(160, 120);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 10, 10);
    p.setClipPath(clip);
    paintTheme(p, size, c);
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    return img;
}

QImage loginLogo()
{
    const QSize size(360, 96);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The emblem: a green rounded square with a white leaf-shaped "T".
    const QRectF emblem(8, 12, 72, 72);
    QLinearGradient g(emblem.topLeft(), emblem.bottomRight());
    g.setColorAt(0, QColor(0x3F, 0xB5, 0x7A));
    g.setColorAt(1, QColor(0x22, 0x8B, 0x5B));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(emblem, 18, 18);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(emblem.left() + 18, emblem.top() + 20, 36, 8), 4, 4);
    QPainterPath stem;
    stem.moveTo(emblem.center().x() - 4, emblem.top() + 26);
    stem.lineTo(emblem.center().x() + 4, emblem.top() + 26);
    stem.quadTo(emblem.center().x() + 6, emblem.bottom() - 20, emblem.center().x(), emblem.bottom() - 14);
    stem.quadTo(emblem.center().x() - 6, emblem.bottom() - 20, emblem.center().x() - 4, emblem.top() + 26);
    p.drawPath(stem);
    // The wordmark.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(46);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    p.setPen(QColor(0x2E, 0x3A, 0x44));
    p.drawText(QRectF(96, 0, size.width() - 100, size.height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Talvero"));
    return img;
}

QImage roomBackground()
{
    const QSize size(240, 160);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Square corners: the tiles round the picture themselves. Corners of its own would be
    // stretched with the picture to the tile's shape and let the tile's ground show through.
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x4C, 0x9F, 0xA8));
    g.setColorAt(1, QColor(0x2F, 0x6F, 0x8F));
    p.fillRect(img.rect(), g);
    // A few faint arcs, like a table seen from above.
    p.setPen(QPen(QColor(255, 255, 255, 36), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(size.width() * 0.85, size.height() * 0.15), 70, 70);
    p.drawEllipse(QPointF(size.width() * 0.1, size.height() * 1.0), 55, 55);
    return img;
}

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    if (img.save(dir.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: assetgen <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = save(loginLogo(), dir, QStringLiteral("loginlogo.png"));
    ok = save(roomBackground(), dir, QStringLiteral("roombackground.png")) && ok;
    for (int i = 0; i < 3; ++i) {
        ok = save(theme(QSize(1024, 768), kThemes[i]), dir, QStringLiteral("theme%1.png").arg(i + 1)) && ok;
        ok = save(themeIcon(kThemes[i]), dir, QStringLiteral("theme%1icon.png").arg(i + 1)) && ok;
    }
    return ok ? 0 : 1;
}
