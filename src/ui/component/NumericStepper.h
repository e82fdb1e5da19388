#pragma once
// A bounded number entry: a "-" button, a numeric entry and a "+" button. The stored value
// may lie outside the range; `value` reads it bounded, and the entry always shows the
// bounded value (also right after the user leaves it, whatever was typed). Each click of a
// button and each focus-out of the entry sends "ui_change".
#include "ui/core/UIComponent.h"

namespace platform::events { class Event; }

namespace pexo::component {

class Button;
class TextInput;

class NumericStepper : public core::UIComponent {
public:
    NumericStepper();
    ~NumericStepper() override;

    // minimum when the stored value is NaN or below it, maximum when above it.
    double value() const;
    void setValue(double value);
    double maximum() const { return _maximum; }
    void setMaximum(double value);
    double minimum() const { return _minimum; }
    void setMinimum(double value);
    double stepSize() const { return _stepSize; }
    void setStepSize(double value);
    bool editable() const { return _editable; }
    void setEditable(bool value);

    // The shortest decimal form (1, not 1.0; 0.5).
    static QString valueText(double value);
    // The entry's text as a whole number: the fraction dropped; no number (or one too large
    // to be finite) gives 0.
    static double wholeNumber(const QString& text);

    const std::shared_ptr<Button>& decrement() const { return decrementButton; }
    const std::shared_ptr<TextInput>& entry() const { return textinput; }
    const std::shared_ptr<Button>& increment() const { return incrementButton; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

    virtual void textinput_resizeHandler(platform::events::Event& event);
    virtual void incrementButton_clickHandler(platform::events::Event& event);
    virtual void decrementButton_clickHandler(platform::events::Event& event);
    virtual void this_focusOutHandler(platform::events::Event& event);
    // The next value a step away, computed in whole units of the step so 0.2 + 0.1 is 0.3.
    // Not bounded: reading `value` bounds it.
    virtual double getNextValue(bool increment);

    std::shared_ptr<Button> decrementButton;
    std::shared_ptr<TextInput> textinput;
    std::shared_ptr<Button> incrementButton;

private:
    bool maxChanged = false;
    double _maximum = 100;
    double _minimum = 0;
    double _stepSize = 1;
    double _value = 0;
    bool _editable = true;
};

} // namespace pexo::component
