/*
 * Paints a bitmap into a rectangle as a matrix-placed fill, and builds nine-slice drawing on top
 * of that: forEachScale9Piece cuts the bitmap into up to nine small ones and passes each to a
 * callback, which drawScale9GridBitmapdata implements with drawBitmapdata. Input that fails the
 * checks is skipped without an error.
 */
#include "GraphicsDrawer.h"
#include "GraphicsDrawer_p.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace pexo::util {

using platform::display::BitmapData;
using platform::display::Matrix;

void GraphicsDrawer::drawBitmapdata(platform::display::Graphics& graphics, const std::shared_ptr<BitmapData>& bitmapdata,
                                    double width, double height, double x, double y, double radius,
                                    const QString& fillMode, bool smooth)
{
    if (!bitmapdata || bitmapdata->width() <= 0 || bitmapdata->height() <= 0)
        return;
    // A target without area draws nothing (and would give a singular fill matrix).
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) || !std::isfinite(x)
        || !std::isfinite(y))
        return;
    const bool clip = fillMode == QLatin1String("clip");
    const bool repeat = fillMode == QLatin1String("repeat");
    // Clip only shrinks: a 50 x 40 bitmap in a 100 x 30 target covers 50 x 30.
    const double drawnWidth = clip ? std::min(width, double(bitmapdata->width())) : width;
    const double drawnHeight = clip ? std::min(height, double(bitmapdata->height())) : height;

    Matrix matrix;
    // Scaling precedes the shift, or x and y would be scaled too: a 50-wide bitmap drawn 100 wide
    // at x 10 would start at 20. Other modes keep the bitmap's size and only move its origin to
    // (x, y).
    if (fillMode == QLatin1String("scale"))
        matrix.scale(width / bitmapdata->width(), height / bitmapdata->height());
    matrix.translate(x, y);

    graphics.beginBitmapFill(bitmapdata, matrix, repeat, smooth);
    // A radius that is zero, negative or NaN gives square corners.
    if (radius > 0)
        graphics.drawRoundRect(x, y, drawnWidth, drawnHeight, radius, radius);
    else
        graphics.drawRect(x, y, drawnWidth, drawnHeight);
    graphics.endFill();
}

void GraphicsDrawer::drawScale9GridBitmapdata(platform::display::Graphics& graphics,
                                              const std::shared_ptr<BitmapData>& bitmapdata,
                                              const Scale9Grid& scale9Grid, double width, double height)
{
    detail::forEachScale9Piece(bitmapdata, scale9Grid, width, height,
                               [&](const std::shared_ptr<BitmapData>& piece, double x, double y, double w, double h) {
                                   // The radius is 0 because rounding each piece would cut gaps
                                   // into the seams between them.
                                   drawBitmapdata(graphics, piece, w, h, x, y, 0, QStringLiteral("scale"), true);
                               });
}

namespace detail {

void forEachScale9Piece(const std::shared_ptr<BitmapData>& bitmapdata, const Scale9Grid& grid, double width,
                        double height, const Scale9PieceDrawer& draw)
{
    if (!bitmapdata || bitmapdata->isDisposed())
        return;
    // Paddings count inwards from each edge of both source and target. With paddings of 10, a 30 x
    // 30 bitmap and a 100 x 50 target, the centre is cut at (10, 10) as 10 x 10 and drawn there as
    // 80 x 30.
    const double L = grid.paddingLeft, T = grid.paddingTop;
    const double R = grid.paddingRight, B = grid.paddingBottom;
    const double bw = bitmapdata->width(), bh = bitmapdata->height();
    const double W = width, H = height;

    struct Piece {
        double sx, sy, sw, sh; // region of the source
        double dx, dy, dw, dh; // where and how large it is drawn
    };
    // Left column top to bottom, then the middle column, then the right one.
    const Piece pieces[] = {
        {0, 0, L, T, 0, 0, L, T},
        {0, T, L, bh - T - B, 0, T, L, H - T - B},
        {0, bh - B, L, B, 0, H - B, L, B},
        {L, 0, bw - L - R, T, L, 0, W - L - R, T},
        {L, T, bw - L - R, bh - T - B, L, T, W - L - R, H - T - B},
        {L, bh - B, bw - L - R, B, L, H - B, W - L - R, B},
        {bw - R, 0, R, T, W - R, 0, R, T},
        {bw - R, T, R, bh - T - B, W - R, T, R, H - T - B},
        {bw - R, bh - B, R, B, W - R, H - B, R, B},
    };
    auto finite = [](const Piece& p) {
        for (double v : {p.sx, p.sy, p.sw, p.sh, p.dx, p.dy, p.dw, p.dh})
            if (!std::isfinite(v))
                return false;
        return true;
    };
    for (const Piece& p : pieces) {
        // Each piece is judged alone: with side paddings of 10 and a target 15 wide, the middle
        // column is -5 wide and dropped, while the left and right columns are still drawn and
        // overlap.
        if (!finite(p) || p.dw <= 0 || p.dh <= 0)
            continue;
        // Only finite values reach the integer conversion.
        const int sx = int(p.sx), sy = int(p.sy), sw = int(p.sw), sh = int(p.sh);
        // Truncated sizes decide: a left padding of 0.5 cuts 0 pixels and drops the left column,
        // one of 10.5 cuts 10 pixels that are drawn 10.5 wide.
        if (sw <= 0 || sh <= 0 || sx < 0 || sy < 0 || sx + sw > bw || sy + sh > bh)
            continue;
        auto piece = std::make_shared<BitmapData>(sw, sh, true, 0);
        piece->copyPixels(*bitmapdata, QRect(sx, sy, sw, sh), QPoint(0, 0));
        draw(piece, p.dx, p.dy, p.dw, p.dh);
    }
}

} // namespace detail

} // namespace pexo::util
