#pragma once
// A switch row of the settings screen, 610 x 45: the frame, icon, title and "确定" of the
// entry rows, with the on/off switch centred in the space left of the button. Flipping the
// switch stores nothing; "确定" tells "okClick".
#include "ui/core/UIComponent.h"
#include "platform/core/MaybeText.h"
#include "platform/display/BitmapData.h"

namespace pexo::component { class Button; class Label; }

namespace orvalen::view::setting {

class ToggleSwitchForApp;

class ToggleSwitchForAddress : public pexo::core::UIComponent {
public:
    ToggleSwitchForAddress();
    ~ToggleSwitchForAddress() override;

    const platform::core::MaybeText& title() const { return _title; }
    void setTitle(const platform::core::MaybeText& value);
    // The switch's state once the row is built; before that, the value given to it.
    bool selected() const;
    void setSelected(bool value);
    const std::shared_ptr<platform::display::BitmapData>& icon() const { return _icon; }
    void setIcon(const std::shared_ptr<platform::display::BitmapData>& value);

    const std::shared_ptr<ToggleSwitchForApp>& toggle() const { return _switch; }
    const std::shared_ptr<pexo::component::Button>& okButton() const { return _okButton; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    platform::core::MaybeText _title;
    bool _selected = false;
    std::shared_ptr<platform::display::BitmapData> _icon;
    std::shared_ptr<pexo::component::Label> _titleDisplay;
    std::shared_ptr<ToggleSwitchForApp> _switch;
    std::shared_ptr<pexo::component::Button> _okButton;
};

} // namespace orvalen::view::setting
