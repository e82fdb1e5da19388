#pragma once
// Bitmaps drawn into a drawing surface: stretched, clipped or tiled, with rounded corners, or
// as a nine-slice grid.
#include "ui/util/Scale9Grid.h"

#include <QString>
#include <memory>

namespace platform::display { class BitmapData; class Graphics; }

namespace pexo::util {

class GraphicsDrawer {
public:
    GraphicsDrawer() = delete;

    // Fills the rectangle (x, y, width, height) with the bitmap. fillMode "scale" stretches
    // it to the rectangle; "clip" draws it at its natural size, the rectangle cut down to the
    // bitmap; "repeat" tiles it at its natural size. `radius` is the width of the corner
    // ellipses, so the corners have a radius of radius / 2.
    static void drawBitmapdata(platform::display::Graphics& graphics,
                               const std::shared_ptr<platform::display::BitmapData>& bitmapdata, double width,
                               double height, double x = 0, double y = 0, double radius = 0,
                               const QString& fillMode = QStringLiteral("scale"), bool smooth = true);
    // Nine pieces of the bitmap over width x height at the origin: corners at natural size,
    // edges stretched one way, the centre both ways. Pieces that would have no area (paddings
    // of 0, or larger than the bitmap or the target) are left out.
    static void drawScale9GridBitmapdata(platform::display::Graphics& graphics,
                                         const std::shared_ptr<platform::display::BitmapData>& bitmapdata,
                                         const Scale9Grid& scale9Grid, double width, double height);
};

} // namespace pexo::util
