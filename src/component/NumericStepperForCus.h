#pragma once
// The quantity stepper of the dish tile, the preview, the variant chooser, the cart row and the
// table opening: a number entry the size of the whole stepper with picture buttons for minus
// and plus drawn over its ends, 100 x 32 px unless sized. The entry shows the value with two
// decimals and takes only digits and the point.
//
// Steps are computed in exact decimals (1.2 + 0.5 is 1.7, not 1.7000000000000002), a step of 0
// leaves the value, and a press on a button stops there: the dish tile under a stepper never
// takes it for a tap on itself. Each press and each focus-out of the entry send "ui_change",
// also when the value stays; a value set in code sends nothing.
//
// With autoHide a value of 0 leaves only the plus button (the tile's "add" look). The fill
// behind the number shows whenever the value is above 0 or autoHide is off.
#include "ui/component/NumericStepper.h"
#include "platform/core/Decimal.h"

#include <optional>

namespace platform::display { class BitmapData; class Graphics; }

namespace orvalen::component {

class IconButton;

class NumericStepperForCus : public pexo::component::NumericStepper {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 32;

    NumericStepperForCus();
    ~NumericStepperForCus() override;

    quint32 backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(quint32 value);
    bool autoHide() const { return _autoHide; }
    void setAutoHide(bool value);
    bool selectable() const { return _selectable; }
    void setSelectable(bool value);

    // The value as an exact decimal (the range-limited reading); 0 when it has no decimal form.
    platform::core::Decimal decimalValue() const;

    // The entry's text for a value: two decimals, rounded half up; "0.00" for no number.
    static QString displayText(double value);
    // One step from `current` in exact decimals; `current` itself for a step of 0 or when the
    // sum would not be a number.
    static double nextValue(double current, double step, bool increment);
    // What a typed text stands for: "" is 0, a text that is no number gives NaN (which reads
    // back as the minimum).
    static double typedValue(const QString& text);
    // The exact decimal of a number, when it has one within six places.
    static std::optional<platform::core::Decimal> exactDecimal(double value);
    // The largest font size from `fontSize` down to MIN_NUMBER_FONT_SIZE at which `text` fits
    // in `room` pixels (the smallest when none does).
    static qint32 fittingFontSize(const QString& text, qint32 fontSize, bool bold, double room);
    static constexpr qint32 MIN_NUMBER_FONT_SIZE = 9;

    const std::shared_ptr<IconButton>& decrementIconButton() const { return _decrement; }
    const std::shared_ptr<IconButton>& incrementIconButton() const { return _increment; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

    void this_focusOutHandler(platform::events::Event& event) override;
    double getNextValue(bool increment) override;

    // The look the larger stepper changes.
    virtual QSizeF defaultSize() const { return {DEFAULT_WIDTH, DEFAULT_HEIGHT}; }
    virtual void layOutButtons(double width, double height);
    virtual void drawBackground(platform::display::Graphics& graphics, double width, double height);
    virtual std::shared_ptr<platform::display::BitmapData> decrementPicture() const;
    virtual std::shared_ptr<platform::display::BitmapData> incrementPicture() const;
    virtual std::optional<quint32> numberColor() const { return std::nullopt; }
    // The width between the buttons, where the number must fit to be read whole.
    virtual double numberRoom(double width) const { return width - 2 * DEFAULT_HEIGHT; }

    // Whether the fill behind the number is drawn for the current value.
    bool showsBackground() const;

    std::shared_ptr<IconButton> _decrement;
    std::shared_ptr<IconButton> _increment;

private:
    std::shared_ptr<IconButton> makeStepButton(const QString& name, bool increment);

    void fitNumber();

    // The entry's font size as the look settings gave it; a long number is drawn smaller.
    qint32 _numberFontSize;
    quint32 _backgroundColor = 0xFFFFFF;
    bool _autoHide = false;
    bool _selectable = false;
};

} // namespace orvalen::component
