#pragma once
// The vector drawing surface of a Shape or Sprite: a recorded list of fills and strokes,
// painted with QPainter every time the owner is drawn, and hit-tested on its shapes.
//
// Drawing follows the usual retained-vector rules: a fill covers what is drawn between
// beginFill (or a gradient or bitmap fill) and endFill, closing its outlines; overlapping
// shapes within one fill cancel out (even-odd); lines are drawn with the line style in force,
// on top of the fill they were drawn with. A fill that is never ended is painted as if ended.
#include "platform/display/Matrix.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace platform::display {

class BitmapData;

class Graphics {
public:
    Graphics();
    ~Graphics();

    void clear();
    // thickness NaN turns lines off; 0 is a hairline. scaleMode, caps and joints are the
    // usual texts ("normal"/"none"; "round"/"none"/"square"; "round"/"bevel"/"miter").
    void lineStyle(double thickness = qQNaN(), quint32 color = 0, double alpha = 1.0, bool pixelHinting = false,
                   const QString& scaleMode = QStringLiteral("normal"), const QString& caps = QString(),
                   const QString& joints = QString(), double miterLimit = 3);
    void beginFill(quint32 color, double alpha = 1.0);
    // type "linear" or "radial"; ratios 0..255; spread "pad", "reflect" or "repeat".
    void beginGradientFill(const QString& type, const std::vector<quint32>& colors, const std::vector<double>& alphas,
                           const std::vector<int>& ratios, const std::optional<Matrix>& matrix = std::nullopt,
                           const QString& spreadMethod = QStringLiteral("pad"),
                           const QString& interpolationMethod = QStringLiteral("rgb"), double focalPointRatio = 0);
    // Without repeat the bitmap is drawn once and the rest of the shape stays unfilled.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const std::optional<Matrix>& matrix = std::nullopt,
                         bool repeat = true, bool smooth = false);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // ellipseWidth/Height are the corner ellipse's diameters (height defaults to width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = qQNaN());
    // Corner radii, each clamped to half the shorter side.
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                              double topRightRadius, double bottomLeftRadius, double bottomRightRadius);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool isEmpty() const;
    // Bounds of what is drawn, lines included (half their thickness outside the outline).
    QRectF bounds() const;
    // Bounds without lines (the shapes' outlines only).
    QRectF fillBounds() const;
    bool hitTest(const QPointF& local) const;
    // The filled area in the owner's local space (a mask clips to this).
    QPainterPath fillArea() const;
    void paint(QPainter& painter, double alpha) const;
    // Counts changes, so an owner can tell whether its drawing changed.
    quint64 revision() const { return _revision; }

private:
    struct Fill {
        enum Kind { Solid, Gradient, Bitmap } kind = Solid;
        QBrush brush;
        std::shared_ptr<BitmapData> bitmap;
        QTransform bitmapTransform;
        bool repeat = true;
        bool smooth = false;
    };
    struct Stroke {
        QPen pen;
        bool pixelHinting = false;
    };
    struct Op {
        bool isFill;
        Fill fill;
        Stroke stroke;
        QPainterPath path;
        mutable std::optional<QPainterPath> hitOutline;  // stroked outline, built on first hit test
    };

    void startFill(Fill fill);
    void flushStroke();
    void flushFill();
    void addShape(const QPainterPath& shape);
    const std::vector<Op>& ops() const;
    void changed();

    std::vector<Op> _ops;
    std::optional<Fill> _fill;
    QPainterPath _fillPath;
    size_t _fillOpIndex = 0;
    std::optional<Stroke> _stroke;
    QPainterPath _strokePath;
    QPointF _pen;
    mutable std::vector<Op> _resolved;
    mutable bool _resolvedValid = true;
    quint64 _revision = 0;
};

} // namespace platform::display
