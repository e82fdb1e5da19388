#pragma once
// The base of every full-screen view: a 44 px translucent dark title bar with the title
// centred in white bold, a back button at its left and an action button at its right, over a
// content area that lets the screen behind show through yet still takes touches.
//
// The header buttons lie on the view itself, above the content. Each is as tall as the bar; a
// button narrower than 80 px is widened to a 46 px touch target, a wider one keeps its width.
// The back button returns to the previous view of the navigator the view lives in; the action
// button does nothing until a screen overrides its handler.
#include "ui/component/Direction.h"
#include "ui/component/Panel.h"
#include "ui/component/ViewClass.h"

#include <optional>

namespace platform::events { class Event; }

namespace orvalen::component {

class IconButton;

class CusView : public pexo::component::Panel {
public:
    static constexpr double TITLE_HEIGHT = 44;
    static constexpr double NARROW_BUTTON_LIMIT = 80;
    static constexpr double NARROW_BUTTON_WIDTH = 46;
    static constexpr double TITLE_BAR_ALPHA = 0.5;

    CusView();
    ~CusView() override;

    // The width a header button gets from the one it has.
    static double headerButtonWidth(double width);

    bool backButtonVisible() const { return _backButtonVisible; }
    void setBackButtonVisible(bool value);
    bool doButtonVisible() const { return _doButtonVisible; }
    void setDoButtonVisible(bool value);
    // Given to the buttons as their label; icon buttons never show it.
    const platform::core::MaybeText& backButtonLabel() const { return _backButtonLabel; }
    void setBackButtonLabel(const platform::core::MaybeText& value);
    const platform::core::MaybeText& dobButtonLabel() const { return _dobButtonLabel; }
    void setDobButtonLabel(const platform::core::MaybeText& value);

    const std::shared_ptr<IconButton>& backButton() const { return _backButton; }
    const std::shared_ptr<IconButton>& doButton() const { return _doButton; }

    // When the view lives in a view navigator: back to `viewClass` (the previous view when
    // none) and what the navigator returns; otherwise null.
    std::shared_ptr<pexo::core::UIComponent> popView(const std::optional<pexo::component::ViewClass>& viewClass = std::nullopt,
                                                     const QString& direction = pexo::component::Direction::LEFT);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

    // Makes the back and action buttons; screens extend it with header controls of their own.
    virtual void createHeader();
    virtual void backButton_clickHandler(platform::events::Event& event);
    virtual void doButton_clickHandler(platform::events::Event& event);

    std::shared_ptr<IconButton> _backButton;
    std::shared_ptr<IconButton> _doButton;

private:
    // The width this view last gave a header button, and whether it came from the button's
    // natural width rather than one a screen set.
    struct HeaderWidth {
        double assigned = NaN;
        bool fromNatural = false;
    };
    void layOutHeaderButton(IconButton& button, double x, HeaderWidth& given, bool alignRight);

    bool _backButtonVisible = true;
    bool _doButtonVisible = true;
    platform::core::MaybeText _backButtonLabel = QString();
    platform::core::MaybeText _dobButtonLabel = QStringLiteral("确定");
    // So the rule keeps reading a button's own width rather than the one it set last time.
    HeaderWidth _backWidth;
    HeaderWidth _doWidth;
};

} // namespace orvalen::component
