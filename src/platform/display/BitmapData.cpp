/*
 * Keeps the pixels as premultiplied ARGB while callers pass and receive plain ARGB, so colours are
 * converted on the way in and out. The drawing methods paint on the image with a QPainter and call
 * markChanged, which lets users of the picture notice that it is stale.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"

#include <QPainter>

namespace platform::display {

namespace {
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
}

BitmapData::BitmapData(int width, int height, bool transparent, quint32 fillColor) : _transparent(transparent)
{
    // Refuse absurd sizes instead of trying to allocate them.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || qint64(width) * height > (qint64(1) << 26)) {
        // A refused size becomes a 1x1 picture, not a null image, which would read as disposed.
        // 8192x8192 is exactly 2^26 pixels and still passes; 16384x16384 does not.
        width = 1;
        height = 1;
    }
    _image = QImage(width, height, kFormat);
    if (!transparent)
        fillColor |= 0xFF000000u;
    _image.fill(QColor::fromRgba(fillColor));
}

BitmapData::BitmapData(const QImage& image, bool transparent)
    : _image(image.convertToFormat(kFormat)), _transparent(transparent)
{
}

std::shared_ptr<BitmapData> BitmapData::fromImage(const QImage& image)
{
    return std::make_shared<BitmapData>(image, image.hasAlphaChannel());
}

quint32 BitmapData::getPixel32(int x, int y) const
{
    if (!_image.valid(x, y))
        return 0;
    // Premultiplying rounds, so a translucent colour may read back slightly different, and with
    // alpha 0 the colour is lost: 0x00FF0000 reads as 0.
    return qUnpremultiply(_image.pixel(x, y));
}

void BitmapData::setPixel32(int x, int y, quint32 argb)
{
    if (!_image.valid(x, y))
        return;
    if (!_transparent)
        argb |= 0xFF000000u;
    _image.setPixel(x, y, qPremultiply(argb));
    markChanged();
}

void BitmapData::fillRect(const QRect& rect, quint32 argb)
{
    if (!_transparent)
        argb |= 0xFF000000u;
    markChanged();
    QPainter p(&_image);
    // Source mode replaces the pixels, alpha included; the default mode would blend a translucent
    // colour over the old ones.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect.intersected(_image.rect()), QColor::fromRgba(argb));
}

void BitmapData::copyPixels(const BitmapData& source, const QRect& sourceRect, const QPoint& destPoint, bool mergeAlpha)
{
    QRect src = sourceRect.intersected(source._image.rect());
    if (src.isEmpty())
        return;
    // Moves the target by whatever was cut off at the left and top. A source rectangle starting at
    // (-2, 0) and sent to (5, 5) is clipped to start at (0, 0), so it lands at (7, 5).
    QPoint dest = destPoint + (src.topLeft() - sourceRect.topLeft());
    markChanged();
    QPainter p(&_image);
    p.setCompositionMode(mergeAlpha ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Source);
    p.drawImage(dest, source._image, src);
}

void BitmapData::draw(const DisplayObject& source, const Matrix* matrix, bool smoothing, const QRect* clipRect)
{
    markChanged();
    QPainter p(&_image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Set before any transform, so the clip is in this bitmap's pixels and not in the source's
    // coordinates.
    if (clipRect)
        p.setClipRect(*clipRect);
    if (matrix)
        p.setTransform(matrix->toTransform());
    // The source's own placement in its parent is left out: undo its local transform.
    bool ok = false;
    // A transform without an inverse, such as a scale of 0, leaves ok false and the undo step is
    // skipped. Passing true combines the undo with the matrix, so it acts on the source's points
    // first.
    QTransform undo = source.localTransform().inverted(&ok);
    if (ok)
        p.setTransform(undo, true);
    source.render(p, 1.0);
}

void BitmapData::draw(const BitmapData& source, const Matrix* matrix, bool smoothing)
{
    markChanged();
    QPainter p(&_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    if (matrix)
        p.setTransform(matrix->toTransform());
    p.drawImage(QPointF(0, 0), source._image);
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    // The pixels are copied at once, and the clone's own revision starts again at 0.
    auto copy = std::make_shared<BitmapData>(_image.copy(), _transparent);
    return copy;
}

} // namespace platform::display
