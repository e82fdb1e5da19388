/*
 * Shows a number between two picture buttons and keeps its arithmetic in decimals instead of
 * binary fractions. A button press reaches the inherited click handlers, whose step is computed by
 * getNextValue; typed text is read when the entry loses focus. Both paths end in the stored value,
 * and commitProperties writes that value back into the entry, along with colour and visibility.
 * Layout, pictures, colour and fill go through virtual methods, so a subclass can change the look
 * without touching the number handling.
 */
#include "NumericStepperForCus.h"

#include "component/IconButton.h"
#include "theme/AssetsBitmapData.h"
#include "ui/DoroZO.h"
#include "ui/component/TextInput.h"
#include "ui/event/UIEvent.h"
#include "platform/display/FontResolver.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextFormat.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QSizeF>
#include <cmath>

namespace orvalen::component {

using platform::core::Decimal;
using platform::events::Event;
using platform::events::MouseEvent;
using platform::events::TouchEvent;

// The font size is taken once, at construction, and serves as the upper limit from which fitNumber
// shrinks.
NumericStepperForCus::NumericStepperForCus() : _numberFontSize(pexo::DoroZO::fontSize)
{
    // Every change the user makes redraws the fill, also one that kept the value.
    addEventListener(pexo::event::UIEvent::CHANGE, lifeToken(), [this](Event&) { invalidateSkin(); });
}

NumericStepperForCus::~NumericStepperForCus() = default;

void NumericStepperForCus::setBackgroundColor(quint32 value)
{
    if (_backgroundColor == value)
        return;
    _backgroundColor = value;
    // Colour matters only to the fill, so redrawing the skin is enough; the two setters below need
    // commitProperties, where the entry and the minus button are updated.
    invalidateSkin();
}

void NumericStepperForCus::setAutoHide(bool value)
{
    if (_autoHide == value)
        return;
    _autoHide = value;
    invalidateProperties();
}

void NumericStepperForCus::setSelectable(bool value)
{
    if (_selectable == value)
        return;
    _selectable = value;
    invalidateProperties();
}

std::optional<Decimal> NumericStepperForCus::exactDecimal(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text that reads back as the number is the decimal the user meant; a number
    // beyond six places or beyond the decimal range has none.
    const QString text = QString::number(value, 'f', Decimal::kScale);
    const std::optional<Decimal> d = Decimal::parse(text);
    // The round trip decides: 0.1 becomes "0.100000" and reads back as 0.1, while 1/3 becomes
    // "0.333333", reads back as another number and is refused. A tiny value such as 0.0000001
    // would turn into 0 and is refused as well.
    if (!d || d->toString().toDouble() != value)
        return std::nullopt;
    return d;
}

Decimal NumericStepperForCus::decimalValue() const { return exactDecimal(value()).value_or(Decimal(0)); }

QString NumericStepperForCus::displayText(double value)
{
    // Rounding the decimal matters for halves: 1.005 is stored slightly below its written value,
    // so formatting the double gives "1.00", while the decimal gives "1.01".
    if (const std::optional<Decimal> d = exactDecimal(value))
        return d->toFixed(2);
    if (std::isfinite(value))
        return QString::number(value, 'f', 2);
    return QStringLiteral("0.00");
}

// The value's range is not looked at here; the result may lie outside it.
double NumericStepperForCus::nextValue(double current, double step, bool increment)
{
    if (step == 0 || std::isnan(step) || std::isnan(current))
        return current;
    // Both numbers must have an exact form. A current value of 1/3 with step 1 has none and takes
    // the plain path below.
    const std::optional<Decimal> c = exactDecimal(current), s = exactDecimal(step);
    if (c && s && !s->isZero()) {
        const Decimal next = increment ? *c + *s : *c - *s;
        return next.toString().toDouble();
    }
    // Too large or too fine for exact decimals: plain arithmetic, never a result that is no
    // number.
    const double next = increment ? current + step : current - step;
    // An infinite step or an overflowing sum leaves the value where it was.
    return std::isfinite(next) ? next : current;
}

double NumericStepperForCus::typedValue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && !std::isnan(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

qint32 NumericStepperForCus::fittingFontSize(const QString& text, qint32 fontSize, bool bold, double room)
{
    // The smallest size is never measured, only fallen back on. From 14 the loop tries 14 down to
    // 10 and then settles for 9; a starting size of 9 or less skips the loop and is returned
    // unchanged.
    for (qint32 size = fontSize; size > MIN_NUMBER_FONT_SIZE; --size) {
        platform::display::TextFormat format = platform::display::TextFormat::defaults();
        // Measured at the scaled size and in the configured family, since the unscaled number
        // alone would misjudge the width.
        format.size = double(size) * pexo::DoroZO::fontScale;
        if (pexo::DoroZO::fontFamily)
            format.font = *pexo::DoroZO::fontFamily;
        format.bold = bold;
        // The field's 2 px gutter on either side counts too.
        if (QFontMetricsF(platform::display::FontResolver::fontFor(format)).horizontalAdvance(text) + 4 <= room)
            return size;
    }
    return std::min(fontSize, MIN_NUMBER_FONT_SIZE);
}

// Depends on both the value and the width, so it is called from commitProperties and from
// updateDisplayList. It measures the stored value's text, not what is being typed. At 100 px wide
// the number has 36 px.
void NumericStepperForCus::fitNumber()
{
    if (textinput)
        textinput->setFontSize(fittingFontSize(displayText(value()), _numberFontSize, textinput->bold(), numberRoom(width())));
}

std::shared_ptr<IconButton> NumericStepperForCus::makeStepButton(const QString& name, bool increment)
{
    auto button = std::make_shared<IconButton>();
    button->setName(name);
    button->setIconAutoFillSize(true);
    const auto step = [this, increment](Event& e) {
        if (increment)
            incrementButton_clickHandler(e);
        else
            decrementButton_clickHandler(e);
    };
    // The step is a listener on the button itself. The stopPropagation added to CLICK below still
    // lets it run, because that call only keeps the event from other objects;
    // stopImmediatePropagation could silence listeners on the same button.
    button->addEventListener(MouseEvent::CLICK, lifeToken(), step);
    // The press ends at the button: a container under the stepper (a dish tile) must not
    // take it for a tap of its own.
    for (const QString& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                                TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP})
        button->addEventListener(type, lifeToken(), [](Event& e) { e.stopPropagation(); });
    return button;
}

void NumericStepperForCus::createChildren()
{
    // Skips NumericStepper's own version on purpose of structure: the entry and both buttons are
    // made here.
    UIComponent::createChildren();
    textinput = std::make_shared<pexo::component::TextInput>();
    textinput->setName(QStringLiteral("textinput"));
    textinput->setTextAlign(QStringLiteral("center"));
    // No minus sign is accepted, so a negative number cannot be typed.
    textinput->setRestrict(QStringLiteral("0-9."));
    // No box of its own: the stepper draws what lies behind the number.
    textinput->setAutoDrawSkin(false);
    textinput->addEventListener(platform::events::FocusEvent::FOCUS_OUT, lifeToken(),
                                [this](Event& e) { this_focusOutHandler(e); });
    addChild(textinput);

    // After the entry, so the buttons lie over its ends.
    _decrement = makeStepButton(QStringLiteral("decrementButton"), false);
    _increment = makeStepButton(QStringLiteral("incrementButton"), true);
    // Asked for here and not in the constructor, where a virtual call would not reach a subclass's
    // pictures.
    _decrement->setIcon(decrementPicture());
    _increment->setIcon(incrementPicture());
    addChild(_decrement);
    addChild(_increment);
    // The inherited members point at the same two buttons; _decrement and _increment keep the
    // IconButton type, which setIcon needs.
    decrementButton = _decrement;
    incrementButton = _increment;
}

void NumericStepperForCus::commitProperties()
{
    NumericStepper::commitProperties();
    // The buttons are made together with the entry, so this one test covers them too.
    if (!textinput)
        return;
    // Replaces whatever the entry holds with the stored value in its two-decimal form;
    // this_focusOutHandler relies on that to tidy typed text.
    textinput->setText(displayText(value()));
    textinput->setSelectable(_selectable);
    // Without a colour from the subclass the entry keeps the one it has.
    if (const std::optional<quint32> c = numberColor())
        textinput->setColor(*c);
    const bool hidden = _autoHide && value() == 0;
    textinput->setVisible(!hidden);
    _decrement->setVisible(!hidden);
    fitNumber();
    // Reaching or leaving 0 can switch the fill on or off, so the skin is redrawn with every
    // commit.
    invalidateSkin();
}

void NumericStepperForCus::measure()
{
    // The only place the default size enters; a subclass changes it through defaultSize().
    const QSizeF size = defaultSize();
    setMeasuredWidth(size.width());
    setMeasuredHeight(size.height());
}

void NumericStepperForCus::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width(), h = height();
    if (textinput) {
        textinput->setX(0);
        textinput->setY(0);
        // The entry spans the full width and runs beneath the buttons; keeping the number clear of
        // them is left to the font size.
        textinput->setWidth(w);
        textinput->setHeight(h);
    }
    if (_decrement && _increment)
        layOutButtons(w, h);
    fitNumber();
}

void NumericStepperForCus::layOutButtons(double width, double height)
{
    // The buttons stay 32 px squares at the top even in a taller stepper. At 100 px wide, minus
    // covers 0 to 32 and plus 68 to 100.
    const double side = DEFAULT_HEIGHT;
    _decrement->setX(0);
    _decrement->setY(0);
    _increment->setX(width - side);
    _increment->setY(0);
    for (IconButton* b : {_decrement.get(), _increment.get()}) {
        b->setWidth(side);
        b->setHeight(side);
    }
}

bool NumericStepperForCus::showsBackground() const { return value() > 0 || !_autoHide; }

void NumericStepperForCus::drawSkin()
{
    platform::display::Graphics& g = graphics();
    // Cleared even when no fill follows, so that the old one disappears when the value drops to 0
    // under autoHide.
    g.clear();
    if (showsBackground())
        drawBackground(g, width(), height());
}

void NumericStepperForCus::drawBackground(platform::display::Graphics& g, double width, double height)
{
    // The inset is half a button, so the fill runs from the middle of one button to the middle of
    // the other: at 100 x 32 it is 68 x 28 px at (16, 2). Sizes that leave no area draw nothing.
    const double inset = 16, margin = 2;
    if (width <= 2 * inset || height <= 2 * margin)
        return;
    g.beginFill(_backgroundColor);
    g.drawRect(inset, margin, width - 2 * inset, height - 2 * margin);
    g.endFill();
}

std::shared_ptr<platform::display::BitmapData> NumericStepperForCus::decrementPicture() const
{
    return theme::AssetsBitmapData::decrementIcon;
}

std::shared_ptr<platform::display::BitmapData> NumericStepperForCus::incrementPicture() const
{
    return theme::AssetsBitmapData::incrementIcon;
}

void NumericStepperForCus::this_focusOutHandler(Event&)
{
    if (textinput)
        setValue(typedValue(textinput->text()));
    // Rewrite the entry even when the value stayed, so a text past the range or unreadable
    // never stays on screen.
    invalidateProperties();
    // Sent by hand because setValue in code is silent.
    dispatchEvent(pexo::event::UIEvent(pexo::event::UIEvent::CHANGE));
}

// Replaces the inherited step computation, so presses on the buttons use the decimal arithmetic.
double NumericStepperForCus::getNextValue(bool increment) { return nextValue(value(), stepSize(), increment); }

} // namespace orvalen::component
