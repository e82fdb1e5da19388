#pragma once
// A 2D affine transform in the (a, b, c, d, tx, ty) form: x' = a*x + c*y + tx,
// y' = b*x + d*y + ty. Converts to and from QTransform for painting.
#include <QPointF>
#include <QTransform>

namespace platform::display {

class Matrix {
public:
    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty) : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}
    explicit Matrix(const QTransform& t) : a(t.m11()), b(t.m12()), c(t.m21()), d(t.m22()), tx(t.dx()), ty(t.dy()) {}

    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    QTransform toTransform() const { return QTransform(a, b, c, d, tx, ty); }

    void identity() { *this = Matrix(); }
    // Each of these applies after the current transform (as the outermost step).
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    void scale(double sx, double sy);
    void rotate(double radians);
    // this := this followed by m.
    void concat(const Matrix& m);
    bool invert();
    QPointF transformPoint(const QPointF& p) const { return {a * p.x() + c * p.y() + tx, b * p.x() + d * p.y() + ty}; }
    QPointF deltaTransformPoint(const QPointF& p) const { return {a * p.x() + c * p.y(), b * p.x() + d * p.y()}; }

    // rotate, then scale, then translate.
    void createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    // The transform of a gradient fill that spans a box of width x height at (tx, ty).
    void createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

    bool operator==(const Matrix& o) const = default;
};

} // namespace platform::display
