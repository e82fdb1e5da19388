/*
 * Setters store a value and ask for a later pass instead of touching the label or skin themselves.
 * Item and label field feed commitProperties, which writes the caption; the selected colour feeds
 * drawSkin, and a change of selection asks for both.
 */
#include "ButtonGroupButton.h"

#include "ui/DoroZO.h"
#include "ui/component/Label.h"
#include "ui/util/CellSkin.h"
#include "ui/util/ItemData.h"

namespace pexo::component {

ButtonGroupButton::ButtonGroupButton() : _backgroundColorSelected(DoroZO::themeBackgroundColorSelected) {}

void ButtonGroupButton::setData(const platform::core::Value& value)
{
    // Setting the item already held does not refresh the caption, even if its contents have
    // changed meanwhile.
    if (_data.sameReference(value))
        return;
    _data = value;
    invalidateProperties();
}

void ButtonGroupButton::setSelected(bool value)
{
    if (_selected == value)
        return;
    _selected = value;
    invalidateProperties();
    invalidateSkin();
}

void ButtonGroupButton::setLabelField(const platform::core::MaybeText& value)
{
    if (_labelField == value)
        return;
    _labelField = value;
    invalidateProperties();
}

void ButtonGroupButton::setBackgroundColorSelected(quint32 value)
{
    _backgroundColorSelected = value;
    invalidateSkin();
}

void ButtonGroupButton::commitProperties()
{
    // The base commit runs first, so the item's text has the last word on the caption.
    Button::commitProperties();
    if (labelDisplay)
        labelDisplay->setText(util::ItemData::isWithoutData(_data) ? QString()
                                                                  : util::ItemData::labelText(_data, _labelField));
}

void ButtonGroupButton::drawSkin() { util::drawCellSkin(*this, _selected, _backgroundColorSelected); }

} // namespace pexo::component
