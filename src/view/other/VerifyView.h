#pragma once
// The password check before the menu lets the device leave the guest-facing menu: the logged-in
// user types the login password again; it is compared with the one of the last successful login
// kept in memory. Reports "ok" or "cancel" (plain events) and leaves its removal to the opener.
// No request goes to the server, and the typed text goes nowhere else.
#include "component/PanelWithSmallBackground.h"

#include <memory>

namespace orvalen::component { class ButtonWithBlackBackground; class TextInputWithIcon; }

namespace orvalen::view::other {

class VerifyView : public component::PanelWithSmallBackground {
public:
    static inline const QString DEFAULT_TITLE = QStringLiteral("请输入密码");
    static inline const QString WRONG = QStringLiteral("密码不正确");

    VerifyView();
    ~VerifyView() override;

    // Empties the password field and gives it the keyboard focus; a new try may answer again.
    void initData();
    // "确定" as the button does it: "ok" once on the right password, else the field emptied
    // with the prompt WRONG.
    void confirm();

    const std::shared_ptr<component::TextInputWithIcon>& passwordInput() const { return _password; }
    const std::shared_ptr<component::TextInputWithIcon>& userInput() const { return _user; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void answer(const QString& type);

    bool _answered = false;  // one answer per check: a double tap on "确定" acts once
    std::shared_ptr<component::TextInputWithIcon> _user;
    std::shared_ptr<component::TextInputWithIcon> _password;
    std::shared_ptr<component::ButtonWithBlackBackground> _cancel;
    std::shared_ptr<component::ButtonWithBlackBackground> _ok;
};

} // namespace orvalen::view::other
