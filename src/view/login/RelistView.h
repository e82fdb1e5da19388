#pragma once
// The change of user: another waiter signs in on the same hotel without going back to the
// login screen, chooses the cashier shift, and starts again at the outlet choice (or at the
// workstation form when the workstation has no name yet). The cart is not touched: the next
// user finds it as it was.
//
// "确定" runs, each check stopping with a warning (title "提示") and the dialog as it is:
//   no hotel code in the session   "请输入酒店代码！"
//   user or password empty         "请输入用户名！" / "请输入密码！"
//   no shift, or one without code  "请选择班次！"
//   no server address, or "WACKY"  "请设置服务器地址！"
// then the sign-in with the user in upper case; a refusal says "登录失败: " + why and the old
// session stays. On success the session takes the new user, the shift is booked on the
// server, and the next screen follows once the server has answered the business date.
//
// One run at a time: a press while a sign-in or a booking is under way does nothing.
#include "component/PanelWithSmallBackground.h"

#include <memory>

namespace pexo::component { class List; }
namespace orvalen::component { class ButtonWithBlackBackground; class TextInputWithIcon; }
namespace orvalen::dto { class UserDto; }
namespace orvalen::util { class LoginUtil; }

namespace orvalen::view::login {

class RelistView : public component::PanelWithSmallBackground {
public:
    static inline const QString TITLE = QStringLiteral("注销登录");
    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 420;
    static constexpr double LIST_WIDTH = 250;
    static constexpr double LIST_HEIGHT = 150;
    static constexpr double ENTRY_HEIGHT = 40;

    RelistView();
    ~RelistView() override;

    // What the menu screen's user label does: a new dialog, modal over the application,
    // filled and centred.
    static std::shared_ptr<RelistView> open();

    // Empties and focuses the password, puts in the session's user code and selects the
    // session's shift.
    void initData();
    // What "确定" does.
    void confirm();
    bool isRunning() const { return _running; }

    std::shared_ptr<pexo::component::List> cashierList;
    std::shared_ptr<component::TextInputWithIcon> userInput;
    std::shared_ptr<component::TextInputWithIcon> passwordInput;
    std::shared_ptr<component::ButtonWithBlackBackground> okButton;
    std::shared_ptr<component::ButtonWithBlackBackground> cancelButton;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    double titleLineHeight() const override { return 50; }
    QSizeF defaultSize() const override { return {WIDTH, HEIGHT}; }

private:
    void loginSuccess(const std::shared_ptr<dto::UserDto>& user);
    void loginFailed(const QString& reason);
    void close();

    std::shared_ptr<util::LoginUtil> _loginUtil;
    QString _cashierCode = QStringLiteral("0");
    QString _password;
    bool _running = false;
};

} // namespace orvalen::view::login
