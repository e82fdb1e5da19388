/*
 * A display object whose bounds, hit area and fill area all come from the size of one shared
 * picture. Without a picture, or with a disposed one, they are empty and nothing is hit.
 */
#pragma once
// Shows a BitmapData. Takes no input of its own (like a shape): its hits belong to its
// container.
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, const QString& pixelSnapping = QStringLiteral("auto"),
                    bool smoothing = false)
        : _data(std::move(data)), _pixelSnapping(pixelSnapping), _smoothing(smoothing)
    {
    }

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    // Shares the picture instead of copying it, so pixels changed elsewhere show here too.
    // touchDisplay covers only the swap; pixel changes are counted by BitmapData itself.
    void setBitmapData(std::shared_ptr<BitmapData> data) { _data = std::move(data); touchDisplay(); }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool on) { _smoothing = on; touchDisplay(); }
    const QString& pixelSnapping() const { return _pixelSnapping; }
    // Painting does not read this mode, so no touchDisplay is needed.
    void setPixelSnapping(const QString& mode) { _pixelSnapping = mode; }

    // The whole rectangle counts, transparent pixels included.
    bool hitContent(const QPointF& local) const override { return contentBounds(false).contains(local); }

protected:
    QRectF contentBounds(bool) const override
    {
        return _data && !_data->isDisposed() ? QRectF(0, 0, _data->width(), _data->height()) : QRectF();
    }
    void paintContent(QPainter& painter, double alpha) const override;
    QPainterPath contentFillArea() const override
    {
        QPainterPath p;
        p.addRect(contentBounds(false));
        return p;
    }

private:
    std::shared_ptr<BitmapData> _data;
    QString _pixelSnapping;
    bool _smoothing;
};

} // namespace platform::display
