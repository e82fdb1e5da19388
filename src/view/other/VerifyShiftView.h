#pragma once
// Who sends the order, and on which cashier shift: in front of every hold or send of the cart.
// The signed-in user confirms with the login password (nothing goes to the server), or another
// user signs in on the spot, which changes the session for the whole application (user,
// rights, login password and shift, the shift also booked on the server). The answer is "ok"
// with the chosen shift's code in `data`, or "cancel"; the opener removes the dialog.
//
//   "确定", same user  (entry upper-cased == session user):
//       password right, a shift chosen   -> "ok"
//       password right, no shift         -> warning "请选择送单班次!"
//       password wrong                   -> entry emptied, prompt "密码不正确"
//   "确定", another user:
//       empty user / password / no shift -> "请输入用户名！" / "请输入密码！" / "请选择送单班次！"
//       sign-in refused                  -> its reason; the signed-in user's session goes on working
//       signed in                        -> new channel and user header, shift booked -> "ok"
//
// While a sign-in or a booking runs, further presses do nothing; one answer per opening.
#include "component/PanelWithSmallBackground.h"

#include "platform/core/Value.h"

#include <memory>

namespace pexo::component { class List; }
namespace orvalen::component { class ButtonWithBlackBackground; class TextInputWithIcon; }
namespace orvalen::dto { class UserDto; }
namespace orvalen::util { class LoginUtil; }

namespace orvalen::view::other {

class VerifyShiftView : public component::PanelWithSmallBackground {
public:
    static inline const QString TITLE = QStringLiteral("请选择班次、输入密码");
    static inline const QString WRONG = QStringLiteral("密码不正确");
    static inline const QString CHOOSE_SHIFT = QStringLiteral("请选择送单班次!");
    static inline const QString CHOOSE_SHIFT_OTHER = QStringLiteral("请选择送单班次！");
    static constexpr double LIST_WIDTH = 250;
    static constexpr double LIST_HEIGHT = 150;
    static constexpr double INPUT_HEIGHT = 40;

    VerifyShiftView();
    ~VerifyShiftView() override;

    // Empties the password, gives it the focus and selects the session's shift (none when no
    // row has its code).
    void initData();
    // "确定" and "取消" as the buttons do them.
    void confirm();
    void cancel();

    // Whether another user's sign-in or shift booking is under way.
    bool isBusy() const { return _busy; }

    const std::shared_ptr<pexo::component::List>& shiftList() const { return _list; }
    const std::shared_ptr<component::TextInputWithIcon>& userInput() const { return _user; }
    const std::shared_ptr<component::TextInputWithIcon>& passwordInput() const { return _password; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    QString selectedCode() const;
    void answer(const QString& type, const platform::core::Value& data = {});
    void signIn(const QString& user, const QString& password, const QString& code);
    void signedIn(const std::shared_ptr<dto::UserDto>& user, const QString& password, const QString& code);
    void bookShift(const QString& code);

    bool _answered = false;
    bool _busy = false;
    // Another user is signed in but the server has not booked the shift yet (its booking
    // failed): the next confirmation books it before answering.
    bool _shiftPending = false;
    std::shared_ptr<util::LoginUtil> _login;
    std::shared_ptr<pexo::core::UIComponent> _card;  // the white rounded box under the shift rows
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<component::TextInputWithIcon> _user;
    std::shared_ptr<component::TextInputWithIcon> _password;
    std::shared_ptr<component::ButtonWithBlackBackground> _cancel;
    std::shared_ptr<component::ButtonWithBlackBackground> _ok;
};

} // namespace orvalen::view::other
