#pragma once
// A 32-bit ARGB picture in memory: pixels, region copies, fills, and drawing of a display
// object into it. Colours are 0xAARRGGBB (getPixel32/setPixel32) or 0xRRGGBB (getPixel).
// Shared by reference (std::shared_ptr) between bitmaps, fills and caches.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <memory>

namespace platform::display {

class DisplayObject;
class Matrix;

class BitmapData {
public:
    // An opaque bitmap ignores the alpha of fillColor and of later writes.
    BitmapData(int width, int height, bool transparent = true, quint32 fillColor = 0xFFFFFFFF);
    // Takes a decoded picture (converted to 32-bit premultiplied ARGB).
    explicit BitmapData(const QImage& image, bool transparent = true);

    static std::shared_ptr<BitmapData> fromImage(const QImage& image);

    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    QRect rect() const { return _image.rect(); }
    bool transparent() const { return _transparent; }
    bool isDisposed() const { return _image.isNull(); }

    quint32 getPixel32(int x, int y) const;  // 0 outside the bitmap
    quint32 getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, quint32 argb);
    void setPixel(int x, int y, quint32 rgb) { setPixel32(x, y, 0xFF000000u | rgb); }
    void fillRect(const QRect& rect, quint32 argb);
    // Copies `sourceRect` of `source` to `destPoint` (replacing, not blending, unless
    // mergeAlpha); the parts outside either bitmap are cut off.
    void copyPixels(const BitmapData& source, const QRect& sourceRect, const QPoint& destPoint, bool mergeAlpha = false);
    // Renders `source` (and its children) into this bitmap through `matrix`, as the stage
    // would draw it at the origin; the source's own position is ignored.
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr, bool smoothing = false,
              const QRect* clipRect = nullptr);
    void draw(const BitmapData& source, const Matrix* matrix = nullptr, bool smoothing = false);
    std::shared_ptr<BitmapData> clone() const;
    void dispose() { _image = QImage(); markChanged(); }

    const QImage& image() const { return _image; }
    // Taken for writing: the pixels count as changed.
    QImage& image() { markChanged(); return _image; }
    // Counts the changes of the pixels, so that a picture painted from them can tell it is stale.
    quint64 revision() const { return _revision; }
    // Counts the pixel changes of every bitmap, for a window that repaints only on a change.
    static quint64 changesAnywhere() { return s_changes; }

private:
    void markChanged()
    {
        ++_revision;
        ++s_changes;
    }
    static inline quint64 s_changes = 0;
    QImage _image;
    bool _transparent;
    quint64 _revision = 0;
};

} // namespace platform::display
