/*
 * Asks for the signed-in user's password to restore a locked session, and leaves the decision to
 * its owner through two callbacks. The owner sets onUnlock, onCancel and the user code, and calls
 * init for each new offer. The OK button passes the password to onUnlock, whose answer either ends
 * the offer or brings up the error text. _done is shared by both buttons, so once an offer is
 * answered neither acts until init clears it.
 */
#include "SessionUnlockWnd.h"

#include "app/MainView.h"

#include "component/ButtonWithBlackBackground.h"
#include "component/TextInputWithIcon.h"
#include "theme/AssetsBitmapData.h"

#include "ui/component/Button.h"
#include "ui/component/Label.h"
#include "ui/component/TextInput.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::other {

using pexo::component::Button;
using pexo::component::Label;
using pexo::component::TextInput;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {
constexpr double kWidth = 400;
constexpr double kHeight = 260;
} // namespace

SessionUnlockWnd::SessionUnlockWnd()
{
    setBackgroundColor(0xFFFFFF);
    setBackgroundAlpha(1);
    setBorderAlpha(0);
    setRadius(10);
}

SessionUnlockWnd::~SessionUnlockWnd() = default;

// Works before and after the controls exist: the code is stored for createChildren, and a label
// already made is updated at once.
void SessionUnlockWnd::setUserCode(const QString& code)
{
    _userCode = code;
    if (_user)
        _user->setText(QStringLiteral("用户: ") + code);
}

// Prepares the window for another offer. Clearing _done is what makes the buttons work again in a
// window that was already answered. Before createChildren has run the controls are null and are
// skipped; they are then created with the same starting texts.
void SessionUnlockWnd::init()
{
    _done = false;
    if (passwordInput) {
        passwordInput->setText(QString());
        passwordInput->setSelection(0, 0);
    }
    if (messageDisplay)
        messageDisplay->setText(app::MainView::RECONNECT_TEXT);
}

void SessionUnlockWnd::createChildren()
{
    SkinComponent::createChildren();
    _title = std::make_shared<Label>();
    _title->setText(QStringLiteral("提示"));
    _title->setColor(0x999999);
    _title->setTextAlign(QStringLiteral("center"));
    addChild(_title);
    messageDisplay = std::make_shared<Label>();
    messageDisplay->setText(app::MainView::RECONNECT_TEXT);
    messageDisplay->setTextAlign(QStringLiteral("center"));
    messageDisplay->setColor(0x333333);
    addChild(messageDisplay);
    _user = std::make_shared<Label>();
    _user->setText(QStringLiteral("用户: ") + _userCode);
    _user->setColor(0x333333);
    addChild(_user);
    auto password = std::make_shared<component::TextInputWithIcon>();
    password->setName(QStringLiteral("unlockPassword"));
    password->setIcon(theme::AssetsBitmapData::loginpasswordicon);
    password->setPrompt(QStringLiteral("请输入密码"));
    password->setDisplayAsPassword(true);
    password->setFontSize(18);
    // The public field has the base type TextInput, so the icon and the prompt are set through the
    // local pointer first.
    passwordInput = password;
    addChild(passwordInput);
    cancelButton = std::make_shared<component::ButtonWithBlackBackground>();
    cancelButton->setName(QStringLiteral("unlockCancel"));
    cancelButton->setLabel(QStringLiteral("取消"));
    cancelButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) {
        if (_done)
            return;
        // Set before the callback runs, so a press that arrives during it can't cancel twice. A
        // missing callback still ends the offer.
        _done = true;
        if (onCancel)
            onCancel();
    });
    addChild(cancelButton);
    okButton = std::make_shared<component::ButtonWithBlackBackground>();
    okButton->setName(QStringLiteral("unlockOk"));
    okButton->setLabel(QStringLiteral("确定"));
    okButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { ok(); });
    addChild(okButton);
}

void SessionUnlockWnd::ok()
{
    // A second press while the reconnect is already under way acts no more.
    if (_done)
        return;
    const QString password = passwordInput ? passwordInput->text() : QString();
    // Without an onUnlock callback every password counts as wrong. _done is set on success alone,
    // which leaves both buttons live for another try after a refusal.
    if (onUnlock && onUnlock(password)) {
        _done = true;
        return;
    }
    if (messageDisplay) {
        messageDisplay->setText(WRONG_PASSWORD);
        messageDisplay->setColor(0xD0454C);
    }
    if (passwordInput) {
        // The refused password is emptied, so the next try starts from a blank field.
        passwordInput->setText(QString());
        passwordInput->setSelection(0, 0);
    }
}

void SessionUnlockWnd::measure()
{
    setMeasuredWidth(kWidth);
    setMeasuredHeight(kHeight);
}

void SessionUnlockWnd::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    const double w = width();
    _title->setX(0);
    _title->setY(14);
    _title->setWidth(w);
    messageDisplay->setX(20);
    messageDisplay->setY(52);
    messageDisplay->setWidth(w - 40);
    _user->setX(60);
    _user->setY(92);
    passwordInput->setX(30);
    passwordInput->setY(118);
    passwordInput->setWidth(w - 60);
    passwordInput->setHeight(48);
    // The buttons sit 15 either side of the middle. At the measured 400 by 260, cancel starts at
    // 200 - 15 - 130 = 55 and OK at 215, both at y 194, which is 28 below the password field's end
    // at 166.
    const double bw = 130, by = height() - 66;
    cancelButton->setX(w / 2 - 15 - bw);
    cancelButton->setY(by);
    cancelButton->setWidth(bw);
    cancelButton->setHeight(44);
    okButton->setX(w / 2 + 15);
    okButton->setY(by);
    okButton->setWidth(bw);
    okButton->setHeight(44);
}

} // namespace orvalen::view::other
