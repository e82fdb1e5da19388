#pragma once
// The reconnect offer after the idle lock: the session goes back only to the user who signed
// in, so the offer asks for that user's password. A wrong one keeps the window open and
// says so; "取消" leaves the session invalid (the next refused call offers again).
#include "ui/core/SkinComponent.h"

#include <functional>

namespace pexo::component { class Button; class Label; class TextInput; }

namespace orvalen::view::other {

class SessionUnlockWnd : public pexo::core::SkinComponent {
public:
    static inline const QString WRONG_PASSWORD = QStringLiteral("密码错误，请重新输入！");

    SessionUnlockWnd();
    ~SessionUnlockWnd() override;

    void setUserCode(const QString& code);
    // Empties the password and puts the focus in it.
    void init();

    // Answers whether the password unlocked the session; false keeps the window open.
    std::function<bool(const QString& password)> onUnlock;
    std::function<void()> onCancel;

    std::shared_ptr<pexo::component::TextInput> passwordInput;
    std::shared_ptr<pexo::component::Button> okButton;
    std::shared_ptr<pexo::component::Button> cancelButton;
    std::shared_ptr<pexo::component::Label> messageDisplay;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

private:
    void ok();
    QString _userCode;
    std::shared_ptr<pexo::component::Label> _title;
    std::shared_ptr<pexo::component::Label> _user;
    bool _done = false;
};

} // namespace orvalen::view::other
