#pragma once
// A button painted with a picture stretched over its whole area instead of the toolkit's
// box; it has no pressed look, and without a picture it draws nothing at all. With a
// nine-slice grid the picture's corners and edges keep their size and only the rest stretches.
#include "ui/component/Button.h"
#include "ui/util/Scale9Grid.h"
#include "platform/display/BitmapData.h"

#include <memory>
#include <optional>

namespace orvalen::component {

class ButtonWithBackground : public pexo::component::Button {
public:
    using Bitmap = std::shared_ptr<platform::display::BitmapData>;

    const Bitmap& background() const { return _background; }
    void setBackground(const Bitmap& value);
    // In pixels of the picture; absent: the picture stretched whole.
    const std::optional<pexo::util::Scale9Grid>& backgroundGrid() const { return _backgroundGrid; }
    void setBackgroundGrid(const std::optional<pexo::util::Scale9Grid>& value);

protected:
    void drawSkin() override;

private:
    Bitmap _background;
    std::optional<pexo::util::Scale9Grid> _backgroundGrid;
};

} // namespace orvalen::component
