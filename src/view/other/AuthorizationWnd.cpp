/*
 * Asks for a second user's code and password and has the server decide whether that user grants
 * the operation in authCode. The opener sets authCode, adds the window as a pop-up, then calls
 * init; a press of OK sends the request from ok_clickHandler. _asking covers the time a request is
 * open, and _closed marks a dismissed window, so that a late result is dropped. A grant is
 * dispatched as an event before the window closes itself.
 */
#include "AuthorizationWnd.h"

#include "app/ShellAlerts.h"

#include "component/ButtonWithBlackBackground.h"
#include "component/TextInputWithIcon.h"
#include "entity/User.h"
#include "service/PosSystemFacade.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "util/ExceptUtil.h"
#include "util/StringUtils.h"

#include "ui/component/Label.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::other {

using platform::events::Event;
using platform::events::MouseEvent;

AuthorizationWnd::AuthorizationWnd()
{
    setTitle(QStringLiteral("权限验证"));
    setTitleHeight(50);
    setWidth(BOX_WIDTH);
    setHeight(BOX_HEIGHT);
}

AuthorizationWnd::~AuthorizationWnd() = default;

void AuthorizationWnd::createChildren()
{
    PanelShiftWithSmallBackground::createChildren();
    if (titleDisplay)
        titleDisplay->setColor(0x999999);
    // Both fields share one set-up; only the password field hides what is typed.
    auto make = [](const QString& name, const std::shared_ptr<platform::display::BitmapData>& icon, const QString& prompt, bool password) {
        auto input = std::make_shared<component::TextInputWithIcon>();
        input->setName(name);
        input->setIcon(icon);
        input->setPrompt(prompt);
        input->setDisplayAsPassword(password);
        input->setFontSize(16);
        return input;
    };
    userInput = make(QStringLiteral("authUser"), theme::AssetsBitmapData::loginusericon, QStringLiteral("用户代码"), false);
    passwordInput = make(QStringLiteral("authPassword"), theme::AssetsBitmapData::loginpasswordicon, QStringLiteral("密码"), true);
    addChild(userInput);
    addChild(passwordInput);
    auto cancel = std::make_shared<component::ButtonWithBlackBackground>();
    cancel->setName(QStringLiteral("authCancel"));
    cancel->setLabel(QStringLiteral("取消"));
    cancel->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { close(); });
    cancelButton = cancel;
    addChild(cancelButton);
    auto ok = std::make_shared<component::ButtonWithBlackBackground>();
    ok->setName(QStringLiteral("authOk"));
    ok->setLabel(QStringLiteral("确定"));
    ok->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event&) { ok_clickHandler(); });
    okButton = ok;
    addChild(okButton);
}

// Does nothing before createChildren has made the fields. Afterwards it clears both, so no earlier
// entry is left in them.
void AuthorizationWnd::init()
{
    if (!userInput)
        return;
    userInput->setText(QString());
    passwordInput->setText(QString());
    userInput->setSelection(0, 0);
}

// Closing is final for this object: nothing sets _closed back to false, so ok_clickHandler ignores
// later presses. No event is sent from here, which is why a cancel never reaches the opener's
// success listener.
void AuthorizationWnd::close()
{
    _closed = true;
    pexo::manager::PopUpManager::removePopUp(sharedFromThis());
}

void AuthorizationWnd::ok_clickHandler()
{
    // One request at a time, and none once the window is closed.
    if (_asking || _closed)
        return;
    const QString code = userInput->text();
    const QString password = passwordInput->text();
    // Blank, or the text "null", counts as nothing typed.
    if (!util::StringUtils::isNotEmpty(code) || !util::StringUtils::isNotEmpty(password))
        return;
    auto user = std::make_shared<entity::User>();
    user->setHotelGroupId(service::UserManager::getHotelGroupId());
    user->setHotelId(service::UserManager::getHotelId());
    // The code is sent in capitals, so "ab12" goes out as "AB12"; the password keeps its case.
    user->setCode(code.toUpper());
    user->setPassword(password);
    // Raised before the call, so a reply that came at once could clear it and leave the window
    // ready for the next press.
    _asking = true;
    // The window may be destroyed before the reply arrives, so the callbacks hold a weak reference
    // and not this.
    pexo::core::WeakRef<AuthorizationWnd> self(this);
    service::PosSystemFacade::saveLogAndAuthorization(
        user, authCode,
        [self](const platform::remoting::ResultEvent& e) {
            AuthorizationWnd* wnd = self.get();
            // Closed meanwhile: the answer belongs to nobody any more.
            if (!wnd || wnd->_closed)
                return;
            // Cleared before the answer is examined, so the user can try again after a refusal.
            wnd->_asking = false;
            const QString answer = e.result.toString();
            // The server's text is itself the verdict: only an exact match with GRANTED counts,
            // and any other text is shown as the reason.
            if (answer != GRANTED) {
                app::ShellAlerts::warn(answer, QStringLiteral("提示信息:"));
                return;
            }
            // Holds the window alive through the dispatch and close(), either of which may release
            // the last other reference.
            auto keep = wnd->sharedFromThis();
            platform::events::Event granted(AUTHORIZATION_SUCCESS);
            // Listeners run before the window is removed, so the caller's callback starts while it
            // is still up.
            wnd->dispatchEvent(granted);
            wnd->close();
        },
        [self](const platform::remoting::FaultEvent* fault) {
            if (AuthorizationWnd* wnd = self.get())
                wnd->_asking = false;
            util::ExceptUtil::reportOwnFault(fault);
        });
}

void AuthorizationWnd::updateDisplayList()
{
    PanelShiftWithSmallBackground::updateDisplayList();
    const double w = width();
    for (int i = 0; i < 2; ++i) {
        const auto& input = i == 0 ? userInput : passwordInput;
        // At width 320 the fields start at (320 - 250) / 2 = 35; their rows lie at 0 and 40 in the
        // content area.
        input->setX((w - INPUT_WIDTH) / 2);
        input->setY(i * 40);
        input->setWidth(INPUT_WIDTH);
        input->setHeight(40);
    }
    const double bw = component::ButtonWithBlackBackground::DEFAULT_WIDTH;
    const double bh = component::ButtonWithBlackBackground::DEFAULT_HEIGHT;
    // The 50 is the title line, which the content area does not include; 16 px stay free below the
    // buttons.
    const double by = height() - 50 - bh - 16;
    cancelButton->setX(w / 2 - 15 - bw);
    okButton->setX(w / 2 + 15);
    for (const auto& b : {okButton, cancelButton}) {
        b->setY(by);
        b->setWidth(bw);
        b->setHeight(bh);
    }
}

} // namespace orvalen::view::other
