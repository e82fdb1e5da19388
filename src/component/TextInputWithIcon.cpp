#include "TextInputWithIcon.h"

#include "ui/util/GraphicsDrawer.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace orvalen::component {

void TextInputWithIcon::setIcon(const Bitmap& value)
{
    if (_icon == value)
        return;
    _icon = value;
    invalidateSkin();
}

void TextInputWithIcon::setBottomLine(bool value)
{
    if (_bottomLine == value)
        return;
    _bottomLine = value;
    invalidateSkin();
}

void TextInputWithIcon::setUseUpperCase(bool value)
{
    if (_useUpperCase == value)
        return;
    _useUpperCase = value;
    invalidateProperties();
}

void TextInputWithIcon::commitProperties()
{
    TextInputWithPrompt::commitProperties();
    // A text given in code is upper-cased too; the next pass then finds nothing to change.
    if (_useUpperCase) {
        const QString shown = text();
        if (const QString upper = shown.toUpper(); upper != shown)
            setText(upper);
    }
}

void TextInputWithIcon::textField_changeHandler(platform::events::Event& event)
{
    if (_useUpperCase && textDisplay) {
        const QString typed = textDisplay->text();
        const QString upper = typed.toUpper();
        if (upper != typed) {
            // Same length for the letters typed here, so the caret and selection stay put.
            const int begin = textDisplay->selectionBeginIndex(), end = textDisplay->selectionEndIndex();
            textDisplay->setText(upper);
            textDisplay->setSelection(begin, end);
        }
    }
    TextInputWithPrompt::textField_changeHandler(event);
}

void TextInputWithIcon::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    const double w = width(), h = height();
    // Not a box, but a transparent fill: a press anywhere on the entry still reaches it.
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    if (_icon && _icon->width() > 0 && _icon->height() > 0) {
        const double iw = _icon->width() / 2.0, ih = _icon->height() / 2.0;
        pexo::util::GraphicsDrawer::drawBitmapdata(g, _icon, iw, ih, ICON_LEFT, (h - ih) / 2);
    }
    if (_bottomLine && w > 2 * LINE_INSET) {
        g.beginFill(LINE_COLOR);
        g.drawRect(LINE_INSET, h - 1, w - 2 * LINE_INSET, 1);
        g.endFill();
    }
}

} // namespace orvalen::component
