#include "theme/AssetsBitmapData.h"

// The built-in pictures are drawn here, in vector shapes, rather than shipped as files: one
// drawing language keeps the set consistent and the pictures crisp at the size each user
// needs.
//
// Sections:
//   1. palette and the drawing language (one stroke weight, one corner family)
//   2. line glyphs on a 24-unit grid
//   3. composed pictures: badges, buttons, backgrounds, tiles
//   4. initBitmapData()
//
// Line glyphs are laid out on a 24 x 24 grid and stroked 2 grid units wide with round caps
// and joins, whatever size they are drawn at; a "half" picture is painted with its painter
// scaled by 2, so its strokes come out exactly as wide as those of a picture drawn at its own
// size once its user halves it.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace orvalen::theme {

namespace {

using Bitmap = AssetsBitmapData::Bitmap;

// ---------------------------------------------------------------- 1. palette and language

constexpr quint32 kGreen = 0x66CC99;      // the brand green: confirmations, free tables, plus
constexpr quint32 kGreenLight = 0x79D6A8;  // top of green gradients
constexpr quint32 kGreenDeep = 0x52BA87;   // bottom of green gradients, green borders
constexpr quint32 kBlue = 0x4776B3;        // reservations, "top" marks
constexpr quint32 kRed = 0xF0554A;         // errors, "hot" marks
constexpr quint32 kAmber = 0xF5A623;       // warnings
constexpr quint32 kCoralLight = 0xF38A70;  // occupied tables
constexpr quint32 kCoral = 0xE8614E;
constexpr quint32 kGrey = 0x999999;        // neutral glyphs
constexpr quint32 kGreyLight = 0xAAAAAA;   // idle page dots, stepper rings
constexpr quint32 kBorder = 0xD4D4D5;      // borders of light buttons
constexpr quint32 kPanelBorder = 0xE1E2E4;
constexpr quint32 kDark = 0x403F45;        // dark buttons, occupied badges
constexpr quint32 kWhite = 0xFFFFFF;

constexpr double kHeaderGlyphAlpha = 0.85;

constexpr double kGrid = 24;       // glyph design grid
constexpr double kStrokeUnits = 2; // stroke width in grid units

QColor rgb(quint32 c, double alpha = 1.0)
{
    QColor color = QColor::fromRgb(c);
    color.setAlphaF(float(alpha));
    return color;
}

// A transparent picture of `w` x `h` px; `scale` is 2 for the pictures drawn at double size,
// so that `draw` works in the units in which the picture will be seen.
Bitmap picture(int w, int h, double scale, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        draw(p);
    }
    return std::make_shared<platform::display::BitmapData>(image, true);
}

// Runs `draw` in grid units inside `box`, with the pen and brush the glyph asks for.
struct Glyph {
    QPainter& p;
    double unit; // px per grid unit

    Glyph(QPainter& painter, const QRectF& box) : p(painter), unit(box.width() / kGrid)
    {
        p.save();
        p.translate(box.topLeft());
        p.scale(unit, unit);
    }
    ~Glyph() { p.restore(); }

    void stroke(quint32 colour, double alpha = 1.0, double units = kStrokeUnits)
    {
        QPen pen(rgb(colour, alpha), units, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    void fill(quint32 colour, double alpha = 1.0)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(colour, alpha));
    }
    void line(double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void circle(double cx, double cy, double r) { p.drawEllipse(QPointF(cx, cy), r, r); }
    void path(const QPainterPath& path) { p.drawPath(path); }
    void polyline(std::initializer_list<QPointF> points)
    {
        QPainterPath path(*points.begin());
        for (auto it = points.begin() + 1; it != points.end(); ++it)
            path.lineTo(*it);
        p.drawPath(path);
    }
};

// ---------------------------------------------------------------- 2. line glyphs

using GlyphDraw = void (*)(Glyph&, quint32);

void drawPerson(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.circle(12, 8, 4);
    QPainterPath body(QPointF(4.5, 20.5));
    body.cubicTo(4.5, 16.2, 7.9, 13.5, 12, 13.5);
    body.cubicTo(16.1, 13.5, 19.5, 16.2, 19.5, 20.5);
    g.path(body);
}

void drawLock(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.p.drawRoundedRect(QRectF(5, 10.5, 14, 10.5), 2.5, 2.5);
    QPainterPath shackle(QPointF(8, 10.5));
    shackle.lineTo(8, 7.5);
    shackle.arcTo(QRectF(8, 3.5, 8, 8), 180, -180);
    shackle.lineTo(16, 10.5);
    g.path(shackle);
    g.line(12, 14.6, 12, 16.8);
}

void drawBuilding(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.line(3.5, 20.5, 20.5, 20.5);
    g.polyline({{6, 20.5}, {6, 5}, {18, 5}, {18, 20.5}});
    g.polyline({{10.2, 20.5}, {10.2, 16.5}, {13.8, 16.5}, {13.8, 20.5}});
    g.fill(c);
    for (double y : {8.2, 12.2})
        for (double x : {8.6, 13.4})
            g.p.drawRoundedRect(QRectF(x, y, 2, 2), 0.4, 0.4);
}

void drawDownload(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.line(12, 3.5, 12, 14.5);
    g.polyline({{7.5, 10}, {12, 14.5}, {16.5, 10}});
    g.polyline({{4, 14.5}, {4, 19.5}, {20, 19.5}, {20, 14.5}});
}

void drawGear(Glyph& g, quint32 c)
{
    g.stroke(c);
    constexpr int teeth = 8;
    constexpr double rIn = 7.2, rOut = 9.6;
    QPainterPath gear;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 360.0 / teeth;
        const double pts[4][2] = {{rIn, a - 15}, {rOut, a - 8.5}, {rOut, a + 8.5}, {rIn, a + 15}};
        for (int k = 0; k < 4; ++k) {
            const double rad = qDegreesToRadians(pts[k][1] - 90);
            const QPointF pt(12 + pts[k][0] * std::cos(rad), 12 + pts[k][0] * std::sin(rad));
            if (i == 0 && k == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
    }
    gear.closeSubpath();
    g.path(gear);
    g.circle(12, 12, 3);
}

void drawHash(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.line(10, 4, 8, 20);
    g.line(16, 4, 14, 20);
    g.line(4.5, 9, 19.5, 9);
    g.line(4.5, 15, 19.5, 15);
}

void drawCard(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.p.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
    g.circle(8.5, 10.3, 1.9);
    QPainterPath shoulders(QPointF(5.6, 15.6));
    shoulders.cubicTo(5.9, 14, 7.1, 13.4, 8.5, 13.4);
    shoulders.cubicTo(9.9, 13.4, 11.1, 14, 11.4, 15.6);
    g.path(shoulders);
    g.line(14, 10, 17.8, 10);
    g.line(14, 14, 16.5, 14);
}

void drawDocument(Glyph& g, quint32 c)
{
    g.stroke(c);
    QPainterPath sheet(QPointF(14, 3.5));
    sheet.lineTo(6.5, 3.5);
    sheet.quadTo(5, 3.5, 5, 5);
    sheet.lineTo(5, 19);
    sheet.quadTo(5, 20.5, 6.5, 20.5);
    sheet.lineTo(17.5, 20.5);
    sheet.quadTo(19, 20.5, 19, 19);
    sheet.lineTo(19, 8.5);
    sheet.closeSubpath();
    g.path(sheet);
    g.polyline({{14, 3.8}, {14, 8.5}, {18.7, 8.5}});
    g.line(8.5, 12.5, 15.5, 12.5);
    g.line(8.5, 16.5, 13, 16.5);
}

void drawPhone(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.p.drawRoundedRect(QRectF(6.5, 3, 11, 18), 2.5, 2.5);
    g.line(10.5, 17.3, 13.5, 17.3);
}

void drawCloche(Glyph& g, quint32 c)
{
    g.stroke(c);
    QPainterPath dome(QPointF(4.5, 16.5));
    dome.arcTo(QRectF(4.5, 8.5, 15, 16), 180, -180);
    g.path(dome);
    g.line(2.5, 16.5, 21.5, 16.5);
    g.line(4.5, 20, 19.5, 20);
    g.line(12, 5, 12, 8.5);
    g.line(10.3, 5, 13.7, 5);
}

void drawBadge(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.p.drawRoundedRect(QRectF(5, 4.5, 14, 16.5), 2.5, 2.5);
    g.line(10, 4.5, 10, 2.8);
    g.line(14, 4.5, 14, 2.8);
    g.circle(12, 10.6, 2.4);
    QPainterPath shoulders(QPointF(8.3, 17.3));
    shoulders.cubicTo(8.6, 15.2, 10.1, 14.3, 12, 14.3);
    shoulders.cubicTo(13.9, 14.3, 15.4, 15.2, 15.7, 17.3);
    g.path(shoulders);
}

void drawCalendar(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.p.drawRoundedRect(QRectF(4, 5.5, 16, 15), 2.5, 2.5);
    g.line(4, 10.2, 20, 10.2);
    g.line(8.5, 3.2, 8.5, 7);
    g.line(15.5, 3.2, 15.5, 7);
    g.fill(c);
    g.p.drawRoundedRect(QRectF(7.5, 13.3, 3, 3), 0.6, 0.6);
}

void drawMagnifier(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.circle(10.5, 10.5, 6.5);
    g.line(15.4, 15.4, 20, 20);
}

void drawChevronLeft(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.polyline({{15, 4.8}, {7.8, 12}, {15, 19.2}});
}

void drawPin(Glyph& g, quint32 c)
{
    g.stroke(c);
    QPainterPath pin(QPointF(12, 21));
    pin.cubicTo(8.2, 17.2, 5, 13.6, 5, 9.8);
    pin.arcTo(QRectF(5, 2.8, 14, 14), 180, -180);
    pin.cubicTo(19, 13.6, 15.8, 17.2, 12, 21);
    g.path(pin);
    g.circle(12, 9.8, 2.5);
}

void drawCart(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.polyline({{2.8, 4.5}, {5.2, 4.5}, {7.8, 15}, {17.8, 15}, {20.4, 7.6}, {6.3, 7.6}});
    g.fill(c);
    g.circle(9, 19, 1.7);
    g.circle(16.6, 19, 1.7);
}

void drawClock(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.circle(12, 12, 8);
    g.polyline({{12, 7.5}, {12, 12}, {15.2, 14}});
}

void drawCheck(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.polyline({{6.6, 12.4}, {10.3, 16.1}, {17.4, 8.6}});
}

void drawCross(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.line(8.2, 8.2, 15.8, 15.8);
    g.line(15.8, 8.2, 8.2, 15.8);
}

void drawExclamation(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.line(12, 6.5, 12, 13.2);
    g.fill(c);
    g.circle(12, 17.2, 1.3);
}

void drawMinus(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.line(7, 12, 17, 12);
}

void drawPlus(Glyph& g, quint32 c)
{
    g.stroke(c);
    g.line(7, 12, 17, 12);
    g.line(12, 7, 12, 17);
}

// Solid marks of the category rows: filled shapes read better than outlines at 18 px on a
// coloured tag.
void drawFlame(Glyph& g, quint32 c)
{
    g.fill(c);
    QPainterPath flame(QPointF(12.4, 3.2));
    flame.cubicTo(13.2, 7.2, 18.2, 9.4, 18.2, 14.6);
    flame.cubicTo(18.2, 18.3, 15.5, 20.8, 12, 20.8);
    flame.cubicTo(8.5, 20.8, 5.8, 18.3, 5.8, 14.8);
    flame.cubicTo(5.8, 11.9, 7.6, 10.3, 8.7, 8.4);
    flame.cubicTo(9.3, 10.3, 10.2, 11.4, 11.3, 11.9);
    flame.cubicTo(12.1, 9.4, 12.8, 6.4, 12.4, 3.2);
    g.path(flame);
}

void drawCrown(Glyph& g, quint32 c)
{
    g.fill(c);
    QPainterPath crown(QPointF(4.2, 16.6));
    crown.lineTo(3.6, 8.2);
    crown.lineTo(8.4, 11.8);
    crown.lineTo(12, 5.6);
    crown.lineTo(15.6, 11.8);
    crown.lineTo(20.4, 8.2);
    crown.lineTo(19.8, 16.6);
    crown.closeSubpath();
    g.path(crown);
    g.p.drawRoundedRect(QRectF(4.2, 18, 15.6, 2.4), 0.8, 0.8);
}

// A round table seen from above with four chairs: the watermark of the table tiles.
void drawTableTop(Glyph& g, quint32 c, double alpha)
{
    g.fill(c, alpha);
    g.circle(12, 12, 5.6);
    g.p.drawRoundedRect(QRectF(9, 1.8, 6, 3), 1.5, 1.5);
    g.p.drawRoundedRect(QRectF(9, 19.2, 6, 3), 1.5, 1.5);
    g.p.drawRoundedRect(QRectF(1.8, 9, 3, 6), 1.5, 1.5);
    g.p.drawRoundedRect(QRectF(19.2, 9, 3, 6), 1.5, 1.5);
}

// ---------------------------------------------------------------- 3. composed pictures

// A line icon alone on a transparent ground; `box` is its size as seen (half the picture for
// a double-size one).
Bitmap lineIcon(int seen, bool doubleSize, GlyphDraw draw, quint32 colour, double alpha = 1.0)
{
    const int px = doubleSize ? seen * 2 : seen;
    return picture(px, px, doubleSize ? 2.0 : 1.0, [&](QPainter& p) {
        {
            Glyph g(p, QRectF(0, 0, seen, seen));
            draw(g, colour);
        }
        // Faded as a whole once drawn, so strokes that cross do not build up where they meet.
        if (alpha < 1) {
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.fillRect(QRectF(0, 0, seen, seen), rgb(0x000000, alpha));
        }
    });
}

QLinearGradient vertical(double top, double bottom, quint32 from, quint32 to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, rgb(from));
    gradient.setColorAt(1, rgb(to));
    return gradient;
}

// The message-card icons: a disc with a white mark, and the gap to the text built in on the
// right (the card starts the text right after the icon).
Bitmap alertIcon(quint32 disc, GlyphDraw mark)
{
    constexpr double d = 48, gap = 16;
    return picture(int(d + gap), int(d), 1.0, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(disc));
        p.drawEllipse(QRectF(0.5, 0.5, d - 1, d - 1));
        Glyph g(p, QRectF(6, 6, d - 12, d - 12));
        mark(g, kWhite);
    });
}

// A disc with a glyph, `seen` px across as drawn (pictures at double size are made twice as
// large); `ring` adds a white outline that lifts the badge off whatever it overlaps.
Bitmap discIcon(int seen, bool doubleSize, quint32 disc, quint32 mark, GlyphDraw draw, double glyphShare, double ring)
{
    const int px = doubleSize ? seen * 2 : seen;
    return picture(px, px, doubleSize ? 2.0 : 1.0, [&](QPainter& p) {
        const QRectF all(0, 0, seen, seen);
        p.setPen(Qt::NoPen);
        if (ring > 0) {
            p.setBrush(rgb(kWhite));
            p.drawEllipse(all.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        p.setBrush(rgb(disc));
        p.drawEllipse(all.adjusted(ring + 0.5, ring + 0.5, -ring - 0.5, -ring - 0.5));
        const double g = seen * glyphShare;
        Glyph glyph(p, QRectF((seen - g) / 2, (seen - g) / 2, g, g));
        draw(glyph, mark);
    });
}

// The square tags behind the category marks.
Bitmap tagIcon(int seen, quint32 from, quint32 to, GlyphDraw draw)
{
    return picture(seen * 2, seen * 2, 2.0, [&](QPainter& p) {
        const QRectF all(0.5, 0.5, seen - 1, seen - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(0, seen, from, to));
        p.drawRoundedRect(all, seen * 0.28, seen * 0.28);
        Glyph g(p, all.adjusted(seen * 0.1, seen * 0.1, -seen * 0.1, -seen * 0.1));
        draw(g, kWhite);
    });
}

// Page dots: a picture of the dot's cell (16 px as seen) with the dot centred in it.
Bitmap pageDot(double diameter, quint32 colour)
{
    constexpr int cell = 16;
    return picture(cell * 2, cell * 2, 2.0, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(colour));
        p.drawEllipse(QPointF(cell / 2.0, cell / 2.0), diameter / 2, diameter / 2);
    });
}

// Stepper buttons, drawn at the exact size of the button they fill so that their rings and
// bars land on whole pixels.
enum class StepperLook { Outline, Solid };
Bitmap stepperButton(int size, StepperLook look, quint32 disc, quint32 mark, GlyphDraw draw)
{
    return picture(size, size, 1.0, [&](QPainter& p) {
        const double ringWidth = size >= 36 ? 2.0 : 1.5;
        const QRectF all(0, 0, size, size);
        const QRectF ring = all.adjusted(1 + ringWidth / 2, 1 + ringWidth / 2, -1 - ringWidth / 2, -1 - ringWidth / 2);
        if (look == StepperLook::Outline) {
            p.setPen(QPen(rgb(disc), ringWidth));
            p.setBrush(mark == kWhite ? QBrush(Qt::NoBrush) : QBrush(rgb(kWhite)));
            p.drawEllipse(ring);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(rgb(disc));
            p.drawEllipse(all.adjusted(1, 1, -1, -1));
        }
        const double g = size * 0.8;
        Glyph glyph(p, QRectF((size - g) / 2, (size - g) / 2, g, g));
        draw(glyph, mark);
    });
}

// A rounded rectangle with a vertical gradient and a 1 px border, used for buttons and
// dialog backgrounds. Kept flat and soft-cornered so that it stretches cleanly.
Bitmap roundedFace(int w, int h, double radius, quint32 top, quint32 bottom, quint32 border, double highlight = 0)
{
    return picture(w, h, 1.0, [&](QPainter& p) {
        const QRectF face(0.5, 0.5, w - 1, h - 1);
        p.setPen(QPen(rgb(border), 1));
        p.setBrush(vertical(0, h, top, bottom));
        p.drawRoundedRect(face, radius, radius);
        if (highlight > 0) {
            p.setPen(QPen(rgb(kWhite, highlight), 1));
            p.drawLine(QPointF(radius, 1.5), QPointF(w - radius, 1.5));
        }
    });
}

// The table tiles: a card with rounded top corners and nearly square bottom ones, so that the
// tile's dark name strip along the bottom covers the card's edge exactly.
QPainterPath tileShape(const QRectF& r, double top, double bottom)
{
    QPainterPath path;
    path.moveTo(r.left() + top, r.top());
    path.lineTo(r.right() - top, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + top);
    path.lineTo(r.right(), r.bottom() - bottom);
    path.quadTo(r.right(), r.bottom(), r.right() - bottom, r.bottom());
    path.lineTo(r.left() + bottom, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - bottom);
    path.lineTo(r.left(), r.top() + top);
    path.quadTo(r.left(), r.top(), r.left() + top, r.top());
    path.closeSubpath();
    return path;
}

constexpr int kTileW = 191, kTileH = 125;
constexpr double kTileRadius = 8;

Bitmap tableTile(quint32 top, quint32 bottom)
{
    return picture(kTileW, kTileH, 1.0, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(0, kTileH, top, bottom));
        p.drawPath(tileShape(QRectF(0, 0, kTileW, kTileH), kTileRadius, 2));
        // A faint table in the free space above the name strip.
        constexpr double mark = 58;
        Glyph g(p, QRectF((kTileW - mark) / 2, (kTileH - 25 - mark) / 2, mark, mark));
        drawTableTop(g, kWhite, 0.2);
    });
}

// The state tab in the tile's top-left corner: its outer corner follows the tile's.
Bitmap tileTab(quint32 colour, GlyphDraw draw)
{
    constexpr int w = 36, h = 32;
    return picture(w, h, 1.0, [&](QPainter& p) {
        QPainterPath tab;
        tab.moveTo(kTileRadius, 0);
        tab.lineTo(w, 0);
        tab.lineTo(w, h - 12);
        tab.quadTo(w, h, w - 12, h);
        tab.lineTo(0, h);
        tab.lineTo(0, kTileRadius);
        tab.quadTo(0, 0, kTileRadius, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(colour));
        p.drawPath(tab);
        Glyph g(p, QRectF(8, 6, 20, 20));
        draw(g, kWhite);
    });
}

Bitmap foodNone()
{
    constexpr int w = 480, h = 360;
    return picture(w, h, 1.0, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, w, h), vertical(0, h, 0xF4F5F7, 0xE8EAED));
        const QPointF c(w / 2.0, h / 2.0);
        const QColor ink = rgb(0xC5C9CF);
        // Plate
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(kWhite, 0.9));
        p.drawEllipse(c, 78, 78);
        p.setPen(QPen(ink, 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 78, 78);
        p.setPen(QPen(ink, 3));
        p.drawEllipse(c, 54, 54);
        // Fork on the left, knife on the right.
        p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double fx = c.x() - 118, top = c.y() - 70, bottom = c.y() + 70;
        for (double dx : {-11.0, 0.0, 11.0})
            p.drawLine(QPointF(fx + dx, top), QPointF(fx + dx, top + 34));
        QPainterPath neck(QPointF(fx - 11, top + 34));
        neck.quadTo(fx - 11, top + 50, fx, top + 52);
        neck.quadTo(fx + 11, top + 50, fx + 11, top + 34);
        p.drawPath(neck);
        p.drawLine(QPointF(fx, top + 52), QPointF(fx, bottom));
        const double kx = c.x() + 118;
        QPainterPath blade(QPointF(kx + 2, bottom));
        blade.lineTo(kx + 2, top);
        blade.cubicTo(kx - 14, top + 14, kx - 14, top + 56, kx - 8, top + 72);
        blade.lineTo(kx + 2, top + 72);
        p.setBrush(ink);
        p.drawPath(blade);
    });
}

} // namespace

// ---------------------------------------------------------------- 4. initBitmapData

void AssetsBitmapData::initBitmapData()
{
    // Message cards.
    alertOk = alertIcon(kGreen, drawCheck);
    alertError = alertIcon(kRed, drawCross);
    alertWarn = alertIcon(kAmber, drawExclamation);

    // Header buttons of the titled views, on the dark title bar.
    leftArrowIcon = lineIcon(24, false, drawChevronLeft, kWhite);
    weiZhiIcon = lineIcon(24, false, drawPin, kWhite);

    // Dialog backgrounds. The small one serves panels from 320 x 200 to 400 x 420, so it is
    // made between the two and stretched either way.
    panelBg = roundedFace(640, 520, 12, 0xFFFFFF, 0xF6F7F8, kPanelBorder);
    panelBgSmall = roundedFace(360, 300, 10, 0xFFFFFF, 0xF6F7F8, kPanelBorder);

    // Two-state faces serve 80 x 35 buttons and 140 x 50 list cells alike: made between the
    // two, they stretch either way with little change to their corners and border.
    buttonNormalBg = roundedFace(110, 42, 7, 0xF8F9FA, 0xECEDEF, kBorder);
    buttonSelectedBg = roundedFace(110, 42, 7, kGreenLight, kGreen, kGreenDeep, 0.3);
    buttonBg2 = roundedFace(92, 32, 5, 0x4C4B52, 0x38373D, 0x2F2E33, 0.12);

    // Entry fields, drawn at half size in 40 px high entries.
    searchIcon = lineIcon(18, true, drawMagnifier, kGrey);
    loginhotelicon = lineIcon(20, true, drawBuilding, kGreen);
    loginusericon = lineIcon(20, true, drawPerson, kGreen);
    loginpasswordicon = lineIcon(20, true, drawLock, kGreen);
    stationCodeIcon = lineIcon(20, true, drawHash, kGreen);
    stationNameIcon = lineIcon(20, true, drawCard, kGreen);
    stationDesIcon = lineIcon(20, true, drawDocument, kGreen);
    stationPhoneIcon = lineIcon(20, true, drawPhone, kGreen);

    // Label buttons of the login screen and header labels, at half size in a 20 px slot.
    loginviewDownIcon = lineIcon(16, true, drawDownload, kWhite);
    loginviewSettingIcon = lineIcon(16, true, drawGear, kWhite);
    // Header labels sit on the dark title bar and, when toggled, on a green bar: a slightly
    // translucent white reads as light grey on the one and stays clear on the other.
    noIcon = lineIcon(16, true, drawCloche, kWhite, kHeaderGlyphAlpha);
    jobIcon = lineIcon(16, true, drawBadge, kWhite, kHeaderGlyphAlpha);
    hotelIcon = lineIcon(16, true, drawBuilding, kWhite, kHeaderGlyphAlpha);
    timeIcon = lineIcon(16, true, drawCalendar, kWhite, kHeaderGlyphAlpha);

    // Page indicator dots (half): the current page larger and green.
    pageSelectedIcon = pageDot(10, kGreen);
    pageNormaldIcon = pageDot(8, kGreyLight);

    // Steppers: 32 px buttons on a white field, 37 px buttons on a green field.
    decrementIcon = stepperButton(32, StepperLook::Outline, kGreyLight, kGrey, drawMinus);
    incrementIcon = stepperButton(32, StepperLook::Solid, kGreen, kWhite, drawPlus);
    decrementIcon1 = stepperButton(37, StepperLook::Outline, kWhite, kWhite, drawMinus);
    incrementIcon1 = stepperButton(37, StepperLook::Solid, kWhite, kGreenDeep, drawPlus);

    // Category marks (half).
    hotIcon = tagIcon(18, 0xF7705F, kRed, drawFlame);
    topIcon = tagIcon(18, 0x5B8AC6, kBlue, drawCrown);

    // Dishes and cart.
    foodNoneIcon = foodNone();
    shoppingCart2Icon = discIcon(66, true, kGreen, kWhite, drawCart, 0.56, 3);
    shoppingCartIconIcon = discIcon(40, true, kGreen, kWhite, drawCart, 0.6, 0);

    // Table tiles and their state tabs.
    tableBg1 = tableTile(kGreenLight, kGreenDeep);
    tableBg = tableTile(kCoralLight, kCoral);
    reserveIcon = tileTab(kBlue, drawClock);
    occupyIcon = tileTab(kDark, drawPerson);
}

} // namespace orvalen::theme
