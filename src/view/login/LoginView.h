#pragma once
// The first screen of every run: the login form, "资源更新" and "设置" below it, and the
// installation's logo centred at the bottom.
#include "ui/core/UIComponent.h"

#include <functional>

namespace pexo::component { class Image; }
namespace orvalen::component { class LabelWithIcon; }

namespace orvalen::view::login {

class LoginPanel;

class LoginView : public pexo::core::UIComponent {
public:
    LoginView();
    ~LoginView() override;

    // The manual resource update, given the hotel code typed in the form; installed by the
    // resource update when it exists.
    static inline std::function<void(const QString& hotelCode)> resourceUpdate;

    std::shared_ptr<LoginPanel> loginPanel;
    std::shared_ptr<component::LabelWithIcon> updateButton;
    std::shared_ptr<component::LabelWithIcon> settingButton;
    std::shared_ptr<pexo::component::Image> logo;

protected:
    void createChildren() override;
    void updateDisplayList() override;
};

} // namespace orvalen::view::login
