/*
 * Everything particular to this bar is set once in the constructor through the inherited list
 * settings; the measured size is a fixed 100 by 30, whatever the items or their captions.
 */
#include "ButtonGroup.h"

#include "ui/component/ButtonGroupButton.h"
#include "ui/component/VerticalAlign.h"
#include "ui/component/HorizontalAlign.h"

namespace pexo::component {

ButtonGroup::ButtonGroup()
{
    setItemRendererRowCount(1);
    setItemRendererClass(ItemRendererClass::of<ButtonGroupButton>());
    setVerticalAlign(VerticalAlign::JUSTIFY);
    setVerticalScrollEnabled(false);
    setHorizontalAlign(HorizontalAlign::JUSTIFY);
    setHorizontalScrollEnabled(false);
}

void ButtonGroup::measure()
{
    setMeasuredWidth(100);
    setMeasuredHeight(30);
}

} // namespace pexo::component
