/*
 * Decides whether an operation may go on and reports a yes through the callback. The cached right
 * is looked up first; a msg of "1" calls back at once. Otherwise the right's authFlag chooses
 * between a warning and an AuthorizationWnd, whose success event calls back later, so a caller
 * must not expect the answer before this function returns.
 */
#include "AuthCheckUnifiedUtil.h"

#include "AuthorizationWnd.h"

#include "app/ShellAlerts.h"

#include "entity/UserPosAuth.h"
#include "util/UserPosAuthUtil.h"

#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"

#include <memory>

namespace orvalen::view::other {

void AuthCheckUnifiedUtil::checkUserPosAuthByCode2(const QString& userAuthCode, platform::display::DisplayObject* displayObject,
                                                   std::function<void(const QString&)> authCheckCallBack)
{
    const util::UserPosAuthUtil::Check check = util::UserPosAuthUtil::checkUserPosAuthByCode2(userAuthCode);
    if (check.msg == QLatin1String("1")) {
        if (authCheckCallBack)
            authCheckCallBack(QStringLiteral("1"));
        return;
    }
    // A missing right or a missing flag becomes an empty string, which ends in the warning. A flag
    // of "10" would open the window, while "01" would not.
    const QString flag = check.posAuth ? check.posAuth->authFlag().value_or(QString()) : QString();
    if (!flag.startsWith(QLatin1Char('1'))) {
        app::ShellAlerts::warn(check.msg, QStringLiteral("提示"));
        return;
    }
    auto wnd = std::make_shared<AuthorizationWnd>();
    wnd->authCode = userAuthCode;
    // The callback of this request only, once.
    auto pending = std::make_shared<std::function<void(const QString&)>>(std::move(authCheckCallBack));
    wnd->addEventListener(AuthorizationWnd::AUTHORIZATION_SUCCESS, [pending](platform::events::Event&) {
        // The callback is taken out and the shared slot emptied before the call, so a repeated
        // event finds nothing to run, even during the callback. The explicit nullptr is needed
        // because a moved-from std::function has an unspecified state.
        auto callback = std::move(*pending);
        *pending = nullptr;
        if (callback)
            callback(QStringLiteral("1"));
    });
    // Modal: nothing behind the window can ask a second time while it is open.
    pexo::manager::PopUpManager::addPopUp(wnd, displayObject, true, false);
    // init returns without effect while the input fields do not exist, so it comes after the
    // window has been added.
    wnd->init();
    pexo::manager::PopUpManager::centerPopUp(wnd);
}

} // namespace orvalen::view::other
