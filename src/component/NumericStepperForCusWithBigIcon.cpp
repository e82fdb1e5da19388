/*
 * Overrides only the look of the quantity stepper; values, typing and events stay with the parent
 * class.
 */
#include "NumericStepperForCusWithBigIcon.h"

#include "component/IconButton.h"
#include "theme/AssetsBitmapData.h"
#include "platform/display/Graphics.h"

namespace orvalen::component {

void NumericStepperForCusWithBigIcon::layOutButtons(double width, double)
{
    // Side plus end is the 39 px that numberRoom subtracts at each end, so change them together.
    // At 158 px wide, plus starts at x 119 and the number has 80 px.
    const double side = 37, top = 2, end = 2;
    _decrement->setX(end);
    _increment->setX(width - side - end);
    for (IconButton* b : {_decrement.get(), _increment.get()}) {
        b->setY(top);
        b->setWidth(side);
        b->setHeight(side);
    }
}

void NumericStepperForCusWithBigIcon::drawBackground(platform::display::Graphics& g, double width, double height)
{
    // Fills the whole area, under the buttons too, where the parent leaves margins.
    g.beginFill(FIELD_COLOR, FIELD_ALPHA);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

std::shared_ptr<platform::display::BitmapData> NumericStepperForCusWithBigIcon::decrementPicture() const
{
    return theme::AssetsBitmapData::decrementIcon1;
}

std::shared_ptr<platform::display::BitmapData> NumericStepperForCusWithBigIcon::incrementPicture() const
{
    return theme::AssetsBitmapData::incrementIcon1;
}

} // namespace orvalen::component
