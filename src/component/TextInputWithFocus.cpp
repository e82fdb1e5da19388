/*
 * Puts focus and selection changes off through callLater, and looks up the stage and text field
 * only when the call runs.
 */
#include "TextInputWithFocus.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace orvalen::component {

void TextInputWithFocus::setFocus()
{
    callLater([this] {
        platform::display::Stage* s = stage();
        if (!s || !textDisplay)
            return;
        s->setFocus(textDisplay.get());
        // An empty range is a caret: for "abc" both ends are 3, behind the last letter.
        const int end = textDisplay->length();
        textDisplay->setSelection(end, end);
    });
}

void TextInputWithFocus::insert(const QString& value) { replaceSelectedText(value); }

void TextInputWithFocus::selectAll()
{
    callLater([this] {
        if (textDisplay && textDisplay->length() > 0)
            textDisplay->setSelection(0, textDisplay->length());
    });
}

} // namespace orvalen::component
