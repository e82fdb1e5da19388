#include "platform/display/Matrix.h"

#include <cmath>

namespace platform::display {

void Matrix::scale(double sx, double sy)
{
    a *= sx; b *= sy; c *= sx; d *= sy; tx *= sx; ty *= sy;
}

void Matrix::rotate(double radians)
{
    const double cs = std::cos(radians), sn = std::sin(radians);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::concat(const Matrix& m)
{
    Matrix r;
    r.a = a * m.a + b * m.c;
    r.b = a * m.b + b * m.d;
    r.c = c * m.a + d * m.c;
    r.d = c * m.b + d * m.d;
    r.tx = tx * m.a + ty * m.c + m.tx;
    r.ty = tx * m.b + ty * m.d + m.ty;
    *this = r;
}

bool Matrix::invert()
{
    bool ok = false;
    QTransform inv = toTransform().inverted(&ok);
    if (!ok)
        return false;
    *this = Matrix(inv);
    return true;
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double tx_, double ty_)
{
    // Rotated first, then scaled: the scales stay along the box's own sides, so a gradient box
    // turned a quarter still spans the box's height with its length.
    identity();
    rotate(rotation);
    scale(scaleX, scaleY);
    translate(tx_, ty_);
}

void Matrix::createGradientBox(double width, double height, double rotation, double tx_, double ty_)
{
    // A gradient spans -819.2 .. 819.2 in its own space; map that square onto the box.
    createBox(width / 1638.4, height / 1638.4, rotation, tx_ + width / 2, ty_ + height / 2);
}

} // namespace platform::display
