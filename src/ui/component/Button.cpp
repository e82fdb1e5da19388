/*
 * Draws a pressable box and passes its caption settings on to an inner Label. A setter stores the
 * value and asks for the properties pass, where commitProperties copies the settings to the label;
 * if the label then changes size, its RESIZE leads to a new measure, layout and skin. The mouse
 * handlers all go through setDown, which redraws the skin when the pressed state really changes.
 */
#include "Button.h"

#include "ui/DoroZO.h"
#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"
#include "platform/display/Graphics.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace pexo::component {

using platform::events::Event;
using platform::events::MouseEvent;

Button::Button()
    : _fontSize(DoroZO::fontSize),
      _color(DoroZO::fontColor),
      _textAlign(DoroZO::fontAlign),
      _leftMargin(DoroZO::fontLeftMargin),
      _rightMargin(DoroZO::fontRightMargin),
      _bold(DoroZO::fontBold),
      _fontFamily(DoroZO::fontFamily),
      _leading(DoroZO::fontLeading)
{
    // The caption never becomes the target of a press.
    setMouseChildren(false);
    // The button listens on itself, so a release elsewhere is not heard here; ROLL_OUT has to
    // clear the pressed look before that can happen.
    addEventListener(MouseEvent::MOUSE_DOWN, lifeToken(), [this](Event& e) { mouseDownHandler(e); });
    addEventListener(MouseEvent::MOUSE_UP, lifeToken(), [this](Event& e) { mouseUpHandler(e); });
    addEventListener(MouseEvent::ROLL_OUT, lifeToken(), [this](Event& e) { rollOutHandler(e); });
}

Button::~Button() = default;

// T is deduced from both arguments, so field and value must have exactly the same type. The body
// stands in this source file, which is enough because the setters that use it are here too.
template <class T>
void Button::store(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    // No measure is requested here: a longer caption reaches it through the label's RESIZE.
    invalidateProperties();
}

void Button::setLabel(const platform::core::MaybeText& value) { store(_label, value); }
void Button::setDisplayAsPassword(bool value) { store(_displayAsPassword, value); }
void Button::setHtmlText(const platform::core::MaybeText& value) { store(_htmlText, value); }
void Button::setFontSize(qint32 value) { store(_fontSize, value); }
void Button::setColor(quint32 value) { store(_color, value); }
void Button::setTextAlign(const QString& value) { store(_textAlign, value); }
void Button::setLeftMargin(double value) { store(_leftMargin, value); }
void Button::setRightMargin(double value) { store(_rightMargin, value); }
void Button::setBold(bool value) { store(_bold, value); }
void Button::setFontFamily(const platform::core::MaybeText& value) { store(_fontFamily, value); }
void Button::setLeading(double value) { store(_leading, value); }

void Button::createChildren()
{
    SkinComponent::createChildren();
    labelDisplay = std::make_shared<Label>();
    labelDisplay->addEventListener(event::UIEvent::RESIZE, lifeToken(), [this](Event& e) { label_resizeHandler(e); });
    addChild(labelDisplay);
}

void Button::commitProperties()
{
    SkinComponent::commitProperties();
    if (!labelDisplay)
        return;
    // All settings are pushed on each pass, which is also how the values copied in the constructor
    // reach the label made in createChildren.
    labelDisplay->setFontSize(_fontSize);
    labelDisplay->setColor(_color);
    labelDisplay->setTextAlign(_textAlign);
    labelDisplay->setFontFamily(_fontFamily);
    labelDisplay->setBold(_bold);
    labelDisplay->setLeading(_leading);
    labelDisplay->setLeftMargin(_leftMargin);
    labelDisplay->setRightMargin(_rightMargin);
    labelDisplay->setDisplayAsPassword(_displayAsPassword);
    // Presence decides, not content: an empty but present htmlText still hides the label text, and
    // the value has to be absent for the plain caption to return.
    if (_htmlText)
        labelDisplay->setHtmlText(_htmlText);
    else
        labelDisplay->setText(_label.value_or(QString()));
}

// The caption gets 10 px of room in each direction, with a floor of 100 x 30: a caption of 130 x
// 18 measures as 140 x 30.
void Button::measure()
{
    double w = 100, h = 30;
    if (labelDisplay) {
        w = std::max(100.0, labelDisplay->width() + 10);
        h = std::max(30.0, labelDisplay->height() + 10);
    }
    setMeasuredWidth(w);
    setMeasuredHeight(h);
}

// The caption is sized without a RESIZE event, so label_resizeHandler does not ask for further
// passes because of the button's own layout.
void Button::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    // The caption covers the whole button; its own layout centres the text.
    if (labelDisplay)
        labelDisplay->setmeasuredSizeWithoutDispatchResizeEvent(width(), height());
}

void Button::drawSkin()
{
    // The normal skin comes first because the pressed fill is painted over it, with the same
    // corner radii.
    SkinComponent::drawSkin();
    if (!isDown)
        return;
    platform::display::Graphics& g = graphics();
    // The mask keeps the low 24 bits, so 0xFF112233 would fill with 0x112233; opacity comes from
    // backgroundAlpha alone.
    g.beginFill(DoroZO::themeBackgroundColorSelected & 0xFFFFFF, backgroundAlpha());
    g.drawRoundRectComplex(0, 0, width(), height(), topLeftRadius(), topRightRadius(), bottomLeftRadius(),
                           bottomRightRadius());
    g.endFill();
}

void Button::setDown(bool down)
{
    // ROLL_OUT also arrives when the button is not held, and this test spares a redraw then.
    if (isDown == down)
        return;
    isDown = down;
    invalidateSkin();
}

void Button::label_resizeHandler(Event&)
{
    invalidateSize();
    invalidateDisplayList();
    // The skin is drawn to the button's width and height, so a caption that may change them needs
    // it redrawn as well.
    invalidateSkin();
}

void Button::rollOutHandler(Event&) { setDown(false); }
void Button::mouseDownHandler(Event&) { setDown(true); }
void Button::mouseUpHandler(Event&) { setDown(false); }

} // namespace pexo::component
