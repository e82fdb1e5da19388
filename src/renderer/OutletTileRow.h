#pragma once
// The one row of outlet tiles, scrolling sideways, that the outlet choice and the table map's
// outlet chooser show: ItemRendererForRoom tiles of the given size and gap, named by
// `descript`, on a transparent list.
#include <memory>

namespace pexo::component { class List; }

namespace orvalen::renderer {

std::shared_ptr<pexo::component::List> makeOutletTileRow(double tileWidth, double tileHeight, double gap);

} // namespace orvalen::renderer
