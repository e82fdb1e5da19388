/*
 * Builds on the single-line input's children and listeners but changes the line mode, the measured
 * size and the field's placement.
 */
#include "TextArea.h"

#include "platform/display/TextField.h"

namespace pexo::component {

TextArea::TextArea()
{
    setTextAlign(QStringLiteral("left"));
    setWordWrap(true);
}

void TextArea::createChildren()
{
    TextInput::createChildren();
    textDisplay->setMultiline(true);
}

void TextArea::measure()
{
    setMeasuredWidth(100);
    setMeasuredHeight(100);
}

void TextArea::updateDisplayList()
{
    TextInput::updateDisplayList();
    // Replaces the text-high, centred field the base call has just set: a 200 x 80 box gets a 190
    // x 70 field.
    textDisplay->setWidth(width() - 10);
    textDisplay->setHeight(height() - 10);
    textDisplay->setX(5);
    textDisplay->setY(5);
}

} // namespace pexo::component
