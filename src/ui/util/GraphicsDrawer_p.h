#pragma once
// The nine pieces of a nine-slice grid, shared by the drawer and the image component (which
// draws each piece under its own fill mode and corner rounding).
#include "ui/util/Scale9Grid.h"

#include <functional>
#include <memory>

namespace platform::display { class BitmapData; }

namespace pexo::util::detail {

// Cuts each piece out of `bitmapdata` into a bitmap of its own and hands it to `draw` with the
// place and size it takes in a width x height target at the origin: left column top to bottom,
// then the middle column, then the right one. A piece is left out when it has no area on
// either side or reaches outside the picture (a grid larger than the picture, a target
// smaller than the grid, paddings that are not finite), so no size is ever negative.
using Scale9PieceDrawer = std::function<void(const std::shared_ptr<platform::display::BitmapData>& piece, double x,
                                             double y, double width, double height)>;
void forEachScale9Piece(const std::shared_ptr<platform::display::BitmapData>& bitmapdata, const Scale9Grid& grid,
                        double width, double height, const Scale9PieceDrawer& draw);

} // namespace pexo::util::detail
