#pragma once
// A button painted with a picture stretched over its whole area instead of the toolkit's
// box; it has no pressed look, and without a picture it draws nothing at all.
#include "ui/component/Button.h"
#include "platform/display/BitmapData.h"

#include <memory>

namespace orvalen::component {

class ButtonWithBackground : public pexo::component::Button {
public:
    using Bitmap = std::shared_ptr<platform::display::BitmapData>;

    const Bitmap& background() const { return _background; }
    void setBackground(const Bitmap& value);

protected:
    void drawSkin() override;

private:
    Bitmap _background;
};

} // namespace orvalen::component
