#pragma once
// The larger quantity stepper of the dish preview: 158 x 41 px unless sized, on a green field,
// with 37 px picture buttons 2 px in from the ends and a white number.
#include "component/NumericStepperForCus.h"

namespace orvalen::component {

class NumericStepperForCusWithBigIcon : public NumericStepperForCus {
public:
    static constexpr quint32 FIELD_COLOR = 0x66CC99;
    static constexpr double FIELD_ALPHA = 0.8;

protected:
    QSizeF defaultSize() const override { return {158, 41}; }
    void layOutButtons(double width, double height) override;
    void drawBackground(platform::display::Graphics& graphics, double width, double height) override;
    std::shared_ptr<platform::display::BitmapData> decrementPicture() const override;
    std::shared_ptr<platform::display::BitmapData> incrementPicture() const override;
    std::optional<quint32> numberColor() const override { return 0xFFFFFF; }
    double numberRoom(double width) const override { return width - 2 * 39; }
};

} // namespace orvalen::component
