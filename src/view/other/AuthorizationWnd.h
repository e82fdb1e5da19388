#pragma once
// A manager's authorisation of one operation the signed-in user may not do alone: the
// manager's code and password, checked and logged by the server. "授权成功" sends
// "authorizationSuccess" once and closes; any other answer is shown and the window stays for
// another try; "取消" closes without a word.
//
// The window belongs to the request that opened it: it is modal (nothing behind it can start
// a second request meanwhile), a press of "确定" while the server is asked acts no more, and
// an answer that comes after the window was closed opens nothing.
#include "component/PanelShiftWithSmallBackground.h"

namespace pexo::component { class Button; }
namespace orvalen::component { class TextInputWithIcon; }

namespace orvalen::view::other {

class AuthorizationWnd : public component::PanelShiftWithSmallBackground {
public:
    static inline const QString AUTHORIZATION_SUCCESS = QStringLiteral("authorizationSuccess");
    static inline const QString GRANTED = QStringLiteral("授权成功");
    static constexpr double BOX_WIDTH = 320;
    static constexpr double BOX_HEIGHT = 200;
    static constexpr double INPUT_WIDTH = 250;

    AuthorizationWnd();
    ~AuthorizationWnd() override;

    QString authCode;
    // Empties both fields and puts the focus in the user field.
    void init();
    void ok_clickHandler();
    void close();
    bool isAsking() const { return _asking; }

    std::shared_ptr<component::TextInputWithIcon> userInput;
    std::shared_ptr<component::TextInputWithIcon> passwordInput;
    std::shared_ptr<pexo::component::Button> okButton;
    std::shared_ptr<pexo::component::Button> cancelButton;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    double titleLineHeight() const override { return 50; }
    QSizeF defaultSize() const override { return {BOX_WIDTH, BOX_HEIGHT}; }

private:
    bool _asking = false;
    bool _closed = false;
};

} // namespace orvalen::view::other
