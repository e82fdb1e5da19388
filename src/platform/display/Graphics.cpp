/*
 * Records vector drawing as a list of fill and stroke operations, then replays that list for
 * painting, bounds, masks and hit tests. Drawing calls extend an open fill path and an open stroke
 * path side by side, both following one pen position. Changing the line style closes the stroke
 * path into an operation; starting or ending a fill closes both. Readers go through ops(), which
 * also shows still-open paths as if finished. Each change must end in changed(), or readers may
 * get a stale resolved list and owners miss the new revision.
 */
#include "platform/display/Graphics.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject_p.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::display {

namespace {

// The top byte of the colour is masked off; opacity comes from alpha alone, clamped to 0..1.
QColor argb(quint32 rgb, double alpha)
{
    QColor c(QRgb(rgb & 0xFFFFFF));
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// Cubic approximation of a quarter ellipse: the usual kappa.
constexpr double kKappa = 0.5522847498;

// Starts just after the top-left corner and goes along the top edge first. Radii are clamped to
// half the shorter side: in a 100 by 40 rectangle a radius of 30 becomes 20. A zero radius skips
// its curve and leaves a square corner.
void addRoundRect(QPainterPath& p, double x, double y, double w, double h, double tl, double tr, double bl, double br)
{
    const double limit = std::min(std::abs(w), std::abs(h)) / 2;
    tl = std::clamp(tl, 0.0, limit);
    tr = std::clamp(tr, 0.0, limit);
    bl = std::clamp(bl, 0.0, limit);
    br = std::clamp(br, 0.0, limit);
    p.moveTo(x + tl, y);
    p.lineTo(x + w - tr, y);
    if (tr > 0)
        p.cubicTo(x + w - tr + tr * kKappa, y, x + w, y + tr - tr * kKappa, x + w, y + tr);
    p.lineTo(x + w, y + h - br);
    if (br > 0)
        p.cubicTo(x + w, y + h - br + br * kKappa, x + w - br + br * kKappa, y + h, x + w - br, y + h);
    p.lineTo(x + bl, y + h);
    if (bl > 0)
        p.cubicTo(x + bl - bl * kKappa, y + h, x, y + h - bl + bl * kKappa, x, y + h - bl);
    p.lineTo(x, y + tl);
    if (tl > 0)
        p.cubicTo(x, y + tl - tl * kKappa, x + tl - tl * kKappa, y, x + tl, y);
    p.closeSubpath();
}

} // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

// The flush helpers don't call this themselves, so each public drawing method has to once its
// edits are done.
void Graphics::changed()
{
    _resolvedValid = false;
    ++_revision;
}

void Graphics::clear()
{
    _ops.clear();
    _fill.reset();
    _fillPath = QPainterPath();
    _stroke.reset();
    _strokePath = QPainterPath();
    _pen = QPointF();
    changed();
}

// Turns the lines drawn so far into an operation with the current style, then restarts the path at
// the pen so that the next line continues from there. A path holding just a starting point counts
// as empty and records nothing.
void Graphics::flushStroke()
{
    if (_stroke && !_strokePath.isEmpty()) {
        Op op{false, {}, *_stroke, _strokePath, {}};
        _ops.push_back(std::move(op));
    }
    _strokePath = QPainterPath();
    _strokePath.moveTo(_pen);
}

// Strokes go first, so that lines drawn during the fill are already in the list when the fill is
// inserted before them. If the fill opened with 2 operations recorded and one stroke followed at
// index 2, the fill takes index 2 and the stroke moves to 3.
void Graphics::flushFill()
{
    flushStroke();
    if (_fill && !_fillPath.isEmpty()) {
        // The fill lies beneath the lines drawn while it was open.
        Op op{true, *_fill, {}, _fillPath, {}};
        op.path.setFillRule(Qt::OddEvenFill);
        _ops.insert(_ops.begin() + std::ptrdiff_t(std::min(_fillOpIndex, _ops.size())), std::move(op));
    }
    _fill.reset();
    _fillPath = QPainterPath();
}

void Graphics::startFill(Fill fill)
{
    flushFill();
    _fill = std::move(fill);
    // Taken after flushFill(), so earlier lines are already recorded and stay beneath the new
    // fill.
    _fillOpIndex = _ops.size();
    _fillPath = QPainterPath();
    // A lineTo() right after the fill begins starts from the current pen, not from the origin.
    _fillPath.moveTo(_pen);
    changed();
}

void Graphics::lineStyle(double thickness, quint32 color, double alpha, bool pixelHinting, const QString& scaleMode,
                         const QString& caps, const QString& joints, double miterLimit)
{
    // Lines already drawn must be recorded before the style changes, or they would take on the new
    // one.
    flushStroke();
    if (std::isnan(thickness)) {
        _stroke.reset();
        changed();
        return;
    }
    Stroke s;
    s.pen = QPen(argb(color, alpha), std::clamp(thickness, 0.0, 255.0));
    // A cosmetic pen keeps its width in device pixels whatever the painter's scale.
    if (thickness == 0 || scaleMode == QLatin1String("none"))
        s.pen.setCosmetic(true);
    s.pen.setCapStyle(caps == QLatin1String("none")     ? Qt::FlatCap
                      : caps == QLatin1String("square") ? Qt::SquareCap
                                                        : Qt::RoundCap);
    s.pen.setJoinStyle(joints == QLatin1String("miter")   ? Qt::MiterJoin
                       : joints == QLatin1String("bevel") ? Qt::BevelJoin
                                                          : Qt::RoundJoin);
    s.pen.setMiterLimit(miterLimit);
    s.pixelHinting = pixelHinting;
    _stroke = s;
    changed();
}

void Graphics::beginFill(quint32 color, double alpha)
{
    Fill f;
    f.kind = Fill::Solid;
    f.brush = QBrush(argb(color, alpha));
    startFill(std::move(f));
}

void Graphics::beginGradientFill(const QString& type, const std::vector<quint32>& colors,
                                 const std::vector<double>& alphas, const std::vector<int>& ratios,
                                 const std::optional<Matrix>& matrix, const QString& spreadMethod,
                                 const QString& /*interpolationMethod*/, double focalPointRatio)
{
    QGradientStops stops;
    // Arrays of unequal length are cut to the shortest; a ratio of 51 becomes the stop position
    // 0.2.
    const size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (size_t i = 0; i < n; ++i)
        stops.push_back({std::clamp(ratios[i], 0, 255) / 255.0, argb(colors[i], alphas[i])});
    // The gradient lives in a square from -819.2 to 819.2; the matrix places it.
    std::unique_ptr<QGradient> g;
    // Types other than "radial" give a linear gradient. The focal point is limited to the circle:
    // a ratio of 0.5 puts it at x = 409.6, and 2 is treated as 1.
    if (type == QLatin1String("radial"))
        g = std::make_unique<QRadialGradient>(QPointF(0, 0), 819.2,
                                              QPointF(std::clamp(focalPointRatio, -1.0, 1.0) * 819.2, 0));
    else
        g = std::make_unique<QLinearGradient>(QPointF(-819.2, 0), QPointF(819.2, 0));
    g->setStops(stops);
    g->setSpread(spreadMethod == QLatin1String("reflect")  ? QGradient::ReflectSpread
                 : spreadMethod == QLatin1String("repeat") ? QGradient::RepeatSpread
                                                           : QGradient::PadSpread);
    Fill f;
    f.kind = Fill::Gradient;
    f.brush = QBrush(*g);
    f.brush.setTransform(matrix ? matrix->toTransform() : QTransform());
    startFill(std::move(f));
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const std::optional<Matrix>& matrix, bool repeat,
                               bool smooth)
{
    if (!bitmap || bitmap->isDisposed()) {
        // Nothing to fill with: the shapes still take part in bounds and hit tests.
        beginFill(0, 0);
        return;
    }
    Fill f;
    f.kind = Fill::Bitmap;
    f.bitmap = std::move(bitmap);
    f.bitmapTransform = matrix ? matrix->toTransform() : QTransform();
    f.repeat = repeat;
    f.smooth = smooth;
    // paint() uses this brush when the bitmap repeats; otherwise it draws the image itself through
    // bitmapTransform.
    f.brush = QBrush(std::as_const(*f.bitmap).image());
    f.brush.setTransform(f.bitmapTransform);
    startFill(std::move(f));
}

// Also records the pending lines, but the line style stays in force for later drawing.
void Graphics::endFill()
{
    flushFill();
    changed();
}

// Both paths start a new subpath here, so the jump draws no line.
void Graphics::moveTo(double x, double y)
{
    _pen = {x, y};
    if (_fill)
        _fillPath.moveTo(_pen);
    _strokePath.moveTo(_pen);
    changed();
}

void Graphics::lineTo(double x, double y)
{
    _pen = {x, y};
    if (_fill)
        _fillPath.lineTo(_pen);
    // With no line style the stroke path just follows the pen and gains no segments, so a style
    // set later doesn't draw the earlier moves.
    if (_stroke)
        _strokePath.lineTo(_pen);
    else
        _strokePath.moveTo(_pen);
    changed();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay)
{
    _pen = {ax, ay};
    if (_fill)
        _fillPath.quadTo(cx, cy, ax, ay);
    if (_stroke)
        _strokePath.quadTo(cx, cy, ax, ay);
    else
        _strokePath.moveTo(_pen);
    changed();
}

// Adds a complete outline to whichever paths are open. The pen ends at the outline's last point:
// after drawRect(10, 20, 30, 40) it is at (10, 20), where the closed rectangle began.
void Graphics::addShape(const QPainterPath& shape)
{
    if (_fill)
        _fillPath.addPath(shape);
    if (_stroke)
        _strokePath.addPath(shape);
    if (!_fill && !_stroke) {
        // A shape drawn with neither fill nor line still moves the pen.
    }
    _pen = shape.currentPosition();
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.moveTo(x, y);
    p.lineTo(x + w, y);
    p.lineTo(x + w, y + h);
    p.lineTo(x, y + h);
    p.closeSubpath();
    addShape(p);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh)
{
    if (std::isnan(eh))
        eh = ew;
    if (ew <= 0 && eh <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    // Elliptic corners: the diameters are clamped to the rectangle.
    const double rx = std::min(std::abs(w), ew) / 2, ry = std::min(std::abs(h), eh) / 2;
    QPainterPath p;
    if (rx == ry) {
        addRoundRect(p, x, y, w, h, rx, rx, rx, rx);
    } else {
        p.addRoundedRect(QRectF(x, y, w, h), rx, ry);
    }
    addShape(p);
}

void Graphics::drawRoundRectComplex(double x, double y, double w, double h, double tl, double tr, double bl, double br)
{
    QPainterPath p;
    addRoundRect(p, x, y, w, h, tl, tr, bl, br);
    addShape(p);
}

void Graphics::drawCircle(double x, double y, double r)
{
    drawEllipse(x - r, y - r, 2 * r, 2 * r);
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addEllipse(QRectF(x, y, w, h));
    addShape(p);
}

// The returned reference is good only until the next drawing call, which may alter either list.
const std::vector<Graphics::Op>& Graphics::ops() const
{
    // A stroke path with one element is only a starting point, so it doesn't count as pending.
    const bool pending = (_fill && !_fillPath.isEmpty()) || (_stroke && _strokePath.elementCount() > 1);
    if (!pending)
        return _ops;
    // Resolving copies the whole list, so the result is kept until changed() marks it stale;
    // painting and hit tests in between share it, along with the cached hit outlines.
    if (!_resolvedValid) {
        // Paint an open fill or line as if it had been ended now, without ending it.
        Graphics copy;
        copy._ops = _ops;
        copy._fill = _fill;
        copy._fillPath = _fillPath;
        copy._fillOpIndex = _fillOpIndex;
        copy._stroke = _stroke;
        copy._strokePath = _strokePath;
        copy._pen = _pen;
        copy.flushFill();
        copy.flushStroke();
        _resolved = std::move(copy._ops);
        _resolvedValid = true;
    }
    return _resolved;
}

bool Graphics::isEmpty() const { return ops().empty(); }

// Paths of line operations count too, but without their thickness.
QRectF Graphics::fillBounds() const
{
    QRectF r;
    for (const Op& op : ops())
        r = r.isNull() ? op.path.boundingRect() : r.united(op.path.boundingRect());
    return r;
}

QRectF Graphics::bounds() const
{
    QRectF r;
    for (const Op& op : ops()) {
        QRectF b = op.path.boundingRect();
        if (!op.isFill) {
            // Lines reach half their width to each side: a width of 4 around a 10 by 10 square
            // gives a box from -2 to 12. Cosmetic pens have no local width, so half a unit is
            // used.
            const double half = op.stroke.pen.isCosmetic() ? 0.5 : op.stroke.pen.widthF() / 2;
            b.adjust(-half, -half, half, half);
        }
        r = r.isNull() ? b : r.united(b);
    }
    return r;
}

QPainterPath Graphics::fillArea() const
{
    QPainterPath area;
    // With even-odd, the overlap of two separate fills would drop out of the area; winding keeps
    // it where both outlines run the same way.
    area.setFillRule(Qt::WindingFill);
    for (const Op& op : ops())
        if (op.isFill)
            area.addPath(op.path);
    return area;
}

// Looks at geometry alone, so a fully transparent fill is hit as well. Fills follow their even-odd
// rule, which leaves holes unhit.
bool Graphics::hitTest(const QPointF& local) const
{
    for (const Op& op : ops()) {
        if (op.isFill) {
            if (op.path.contains(local))
                return true;
            continue;
        }
        if (!op.hitOutline) {
            // Testing the path itself would hit the inside of an unfilled outline, so the line is
            // widened into a shape first. The width is at least 1, which lets hairlines be hit. A
            // recorded path doesn't change, so the cached outline stays valid.
            QPainterPathStroker stroker;
            stroker.setWidth(std::max(1.0, op.stroke.pen.widthF()));
            stroker.setCapStyle(op.stroke.pen.capStyle());
            stroker.setJoinStyle(op.stroke.pen.joinStyle());
            op.hitOutline = stroker.createStroke(op.path);
        }
        if (op.hitOutline->contains(local))
            return true;
    }
    return false;
}

void Graphics::paint(QPainter& painter, double alpha) const
{
    const std::vector<Op>& list = ops();
    if (list.empty() || alpha <= 0)
        return;
    // Replaces the painter's opacity rather than multiplying it, so alpha has to be the full
    // value; it is still set on return.
    painter.setOpacity(alpha);
    for (const Op& op : list) {
        if (op.isFill) {
            const Fill& f = op.fill;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, f.kind == Fill::Bitmap && f.smooth);
            if (f.kind == Fill::Bitmap && !f.repeat) {
                painter.save();
                // The clip is set before the bitmap's transform because the path is in local
                // coordinates. Intersecting keeps any clip already in force, such as a mask, and
                // restore() undoes both.
                painter.setClipPath(op.path, Qt::IntersectClip);
                painter.setTransform(f.bitmapTransform, true);
                painter.drawImage(QPointF(0, 0), std::as_const(*f.bitmap).image());
                painter.restore();
            } else {
                painter.fillPath(op.path, f.brush);
            }
            // Reported for repeating and single bitmaps alike, so a cached picture can be tied to
            // the pixels it was painted from.
            if (f.kind == Fill::Bitmap)
                detail::notePictureUse(f.bitmap);
        } else {
            if (op.stroke.pixelHinting) {
                // Pixel-hinted lines land on whole pixels instead of being smeared over two.
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.strokePath(op.path, op.stroke.pen);
                painter.restore();
            } else {
                painter.strokePath(op.path, op.stroke.pen);
            }
        }
    }
}

} // namespace platform::display
