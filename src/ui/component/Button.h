#pragma once
// The push button: a skinned box with a Label caption covering it, filled in the theme's
// selected colour while pressed. It sends no event of its own: callers listen for the click.
//
// Pressed look: a press on the button sets it; the release on the button or the pointer
// leaving it clears it; coming back while still held does not set it again.
#include "ui/component/IToolTip.h"
#include "ui/core/SkinComponent.h"
#include "platform/core/MaybeText.h"

namespace platform::events { class Event; }

namespace pexo::component {

class Label;

class Button : public core::SkinComponent, public IToolTip {
public:
    Button();
    ~Button() override;

    // Caption settings: each stores a changed value and asks for the properties pass only.
    const platform::core::MaybeText& label() const { return _label; }
    void setLabel(const platform::core::MaybeText& value);
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool value);
    // While set, shown instead of `label`.
    const platform::core::MaybeText& htmlText() const { return _htmlText; }
    void setHtmlText(const platform::core::MaybeText& value);
    qint32 fontSize() const { return _fontSize; }
    void setFontSize(qint32 value);
    quint32 color() const { return _color; }
    void setColor(quint32 value);
    const QString& textAlign() const { return _textAlign; }
    void setTextAlign(const QString& value);
    double leftMargin() const { return _leftMargin; }
    void setLeftMargin(double value);
    double rightMargin() const { return _rightMargin; }
    void setRightMargin(double value);
    bool bold() const { return _bold; }
    void setBold(bool value);
    const platform::core::MaybeText& fontFamily() const { return _fontFamily; }
    void setFontFamily(const platform::core::MaybeText& value);
    double leading() const { return _leading; }
    void setLeading(double value);

    platform::core::MaybeText toolTip() const override { return _toolTip; }
    void setToolTip(const platform::core::MaybeText& value) override { _toolTip = value; }

    bool isPressed() const { return isDown; }
    const std::shared_ptr<Label>& caption() const { return labelDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

    virtual void label_resizeHandler(platform::events::Event& event);
    virtual void rollOutHandler(platform::events::Event& event);
    virtual void mouseDownHandler(platform::events::Event& event);
    virtual void mouseUpHandler(platform::events::Event& event);

    // The caption; icon buttons hide it.
    std::shared_ptr<Label> labelDisplay;
    bool isDown = false;

private:
    template <class T>
    void store(T& field, const T& value);
    void setDown(bool down);

    platform::core::MaybeText _label;
    bool _displayAsPassword = false;
    platform::core::MaybeText _htmlText;
    platform::core::MaybeText _toolTip;
    qint32 _fontSize;
    quint32 _color;
    QString _textAlign;
    double _leftMargin;
    double _rightMargin;
    bool _bold;
    platform::core::MaybeText _fontFamily;
    double _leading;
};

} // namespace pexo::component
