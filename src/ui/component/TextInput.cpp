#include "TextInput.h"

#include "ui/event/UIEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace pexo::component {

using platform::events::Event;

TextInput::TextInput()
{
    setBackgroundColor(16777215);
    setAutoDrawSkin(true);
    setMouseChildren(true);
    setSelectable(true);
    setTextAlign(QStringLiteral("left"));
    addEventListener(platform::events::MouseEvent::MOUSE_DOWN, [this](Event&) { mouseDownHandler(); });
}

void TextInput::setEditable(bool value)
{
    if (_editable == value)
        return;
    _editable = value;
    invalidateProperties();
}

void TextInput::setRestrict(const platform::core::MaybeText& value)
{
    if (_restrict == value)
        return;
    _restrict = value;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void TextInput::mouseDownHandler()
{
    // A press anywhere in the box, not only on the text, puts the caret in the field.
    if (platform::display::Stage* s = stage(); s && textDisplay)
        s->setFocus(textDisplay.get());
}

void TextInput::createChildren()
{
    Label::createChildren();
    textDisplay->setMultiline(false);
    textDisplay->addEventListener(Event::CHANGE, lifeToken(), [this](Event& e) { textField_changeHandler(e); });
    // The field is as high as its text: what the user types may change that height (an
    // empty entry's field is only its gutter high), whatever a subclass's handler does.
    textDisplay->addEventListener(Event::CHANGE, lifeToken(), [this](Event&) { invalidateDisplayList(); });
}

void TextInput::commitProperties()
{
    Label::commitProperties();
    textDisplay->setType(_editable ? QStringLiteral("input") : QStringLiteral("dynamic"));
    textDisplay->setRestrict(_restrict);
}

void TextInput::measure()
{
    Label::measure();
    setMeasuredWidth(std::max(100.0, measuredWidth() + 10));
    setMeasuredHeight(std::max(30.0, measuredHeight()));
}

void TextInput::updateDisplayList()
{
    Label::updateDisplayList();
    // As high as its text, whatever the box's height, and 5 in from either side.
    textDisplay->setWidth(width() - 10);
    textDisplay->setHeight(fittingFieldHeight());
    textDisplay->setX(5);
    textDisplay->setY((height() - textDisplay->height()) / 2);
}

void TextInput::textField_changeHandler(Event&)
{
    dispatchEvent(event::UIEvent(event::UIEvent::CHANGE));
}

} // namespace pexo::component
