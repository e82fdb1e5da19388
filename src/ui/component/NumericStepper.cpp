#include "NumericStepper.h"

#include "ui/component/Button.h"
#include "ui/component/TextInput.h"
#include "ui/event/UIEvent.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/MouseEvent.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace pexo::component {

using platform::events::Event;
using platform::events::MouseEvent;

NumericStepper::NumericStepper() = default;
NumericStepper::~NumericStepper() = default;

double NumericStepper::value() const
{
    if (std::isnan(_value) || _value < _minimum)
        return _minimum;
    if (_value > _maximum)
        return _maximum;
    return _value;
}

void NumericStepper::setValue(double value)
{
    if (value == _value || (std::isnan(value) && std::isnan(_value)))
        return;
    _value = value;
    invalidateProperties();
}

void NumericStepper::setMaximum(double value)
{
    if (value == _maximum)
        return;
    _maximum = value;
    maxChanged = true;
    invalidateProperties();
}

void NumericStepper::setMinimum(double value)
{
    if (value == _minimum)
        return;
    _minimum = value;
    invalidateProperties();
}

void NumericStepper::setStepSize(double value) { _stepSize = value; }

void NumericStepper::setEditable(bool value)
{
    if (value == _editable)
        return;
    _editable = value;
    invalidateProperties();
}

QString NumericStepper::valueText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double NumericStepper::wholeNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return std::trunc(v);
}

void NumericStepper::createChildren()
{
    UIComponent::createChildren();
    decrementButton = std::make_shared<Button>();
    decrementButton->setLabel(QStringLiteral("-"));
    decrementButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) { decrementButton_clickHandler(e); });
    addChild(decrementButton);

    textinput = std::make_shared<TextInput>();
    textinput->setTextAlign(QStringLiteral("center"));
    textinput->setRestrict(QStringLiteral("0-9."));
    textinput->addEventListener(platform::events::FocusEvent::FOCUS_OUT, lifeToken(),
                                [this](Event& e) { this_focusOutHandler(e); });
    textinput->addEventListener(event::UIEvent::RESIZE, lifeToken(), [this](Event& e) { textinput_resizeHandler(e); });
    addChild(textinput);

    incrementButton = std::make_shared<Button>();
    incrementButton->setLabel(QStringLiteral("+"));
    incrementButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) { incrementButton_clickHandler(e); });
    addChild(incrementButton);
}

void NumericStepper::commitProperties()
{
    UIComponent::commitProperties();
    if (_minimum > _maximum) {
        if (maxChanged)
            _maximum = _minimum;
        else
            _minimum = _maximum;
    }
    if (textinput) {
        textinput->setEditable(_editable);
        textinput->setText(valueText(value()));
    }
}

void NumericStepper::measure()
{
    setMeasuredHeight(40);
    setMeasuredWidth(3 * 40);
}

void NumericStepper::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double h = height(), w = width();
    if (decrementButton) {
        decrementButton->setX(0);
        decrementButton->setWidth(h);
        decrementButton->setHeight(h);
    }
    if (textinput) {
        textinput->setX(h);
        textinput->setWidth(w - 2 * h);
        textinput->setHeight(h);
    }
    if (incrementButton) {
        incrementButton->setX(w - h);
        incrementButton->setWidth(h);
        incrementButton->setHeight(h);
    }
}

void NumericStepper::textinput_resizeHandler(Event&)
{
    invalidateSize();
    invalidateDisplayList();
}

void NumericStepper::incrementButton_clickHandler(Event&)
{
    setValue(getNextValue(true));
    dispatchEvent(event::UIEvent(event::UIEvent::CHANGE));
}

void NumericStepper::decrementButton_clickHandler(Event&)
{
    setValue(getNextValue(false));
    dispatchEvent(event::UIEvent(event::UIEvent::CHANGE));
}

void NumericStepper::this_focusOutHandler(Event&)
{
    if (textinput)
        setValue(wholeNumber(textinput->text()));
    // Rewrite the entry from the value even when the value did not change, so what it
    // shows is never a text that differs from what it holds (a typed 7.9 that gives 7).
    invalidateProperties();
    dispatchEvent(event::UIEvent(event::UIEvent::CHANGE));
}

double NumericStepper::getNextValue(bool increment)
{
    const double current = value();
    if (std::isnan(current))
        return 0;
    if (_stepSize == 0)
        return current;
    double scale = 1;
    if (std::trunc(_stepSize) != _stepSize && std::isfinite(_stepSize)) {
        // Digits after the point of the decimal text; an exponent form ("1e-7") counts the
        // digits its exponent stands for.
        const QString text = valueText(std::abs(_stepSize));
        int digits = 0;
        const int e = text.indexOf(QLatin1Char('e'));
        const QString mantissa = e >= 0 ? text.left(e) : text;
        const int point = mantissa.indexOf(QLatin1Char('.'));
        if (point >= 0)
            digits = int(mantissa.size()) - point - 1;
        if (e >= 0)
            digits -= text.mid(e + 1).toInt();
        scale = std::pow(10.0, std::clamp(digits, 0, 15));
    }
    const double next = increment ? (scale * current + scale * _stepSize) / scale
                                  : (scale * current - scale * _stepSize) / scale;
    return std::isfinite(next) ? next : current;
}

} // namespace pexo::component
