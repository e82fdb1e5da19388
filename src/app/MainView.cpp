/*
 * Switches full-screen views by slide or fade and brings back a session that has become invalid.
 * The push and pop variants raise `_fade` around the navigator's own call, and beginViewAnimation
 * reads it to choose the animation. Recovery starts from the session event or from the hook on
 * refused calls; both lead to clientSessionInvalidHandler, where `_offerOpen` lets a single offer
 * stand at a time. A confirmed offer runs reconnect, which resets the session on a fresh channel,
 * clears the invalid mark and then books the cashier again if one was chosen.
 */
#include "MainView.h"

#include "AppViewMananger.h"
#include "ShellAlerts.h"
#include "view/other/SessionUnlockWnd.h"

#include "dto/SessionDto.h"
#include "event/EventLocator.h"
#include "event/EventTypes.h"
#include "localdb/LocalUser.h"
#include "service/LoginFacadeService.h"
#include "service/PosTableFacade.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "util/RpcClassAliasUtil.h"

#include "ui/animation/Animation.h"
#include "ui/animation/Ease.h"
#include "ui/animation/EaseOut.h"
#include "ui/component/Alert.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"

#include "platform/core/Clock.h"

namespace orvalen::app {

using pexo::core::UIComponent;
using service::Service;
using service::UserManager;

namespace {

constexpr double kSlideMs = 300;
constexpr double kFadeMs = 1000;

// One ease object is built on first use and shared by the constructor and the slides that follow.
std::shared_ptr<const pexo::animation::IEase> slideEase()
{
    static const auto e = std::make_shared<pexo::animation::EaseOut>();
    return e;
}
std::shared_ptr<const pexo::animation::IEase> fadeEase()
{
    static const auto e = std::make_shared<pexo::animation::Ease>();
    return e;
}

// The idle lock struck: more than the lock time since the last answer of any call.
bool idleLocked()
{
    // Without a recorded answer there is no idle time to measure, so the result is false. The
    // comparison is strict: an idle time of exactly LOCK_MS does not lock yet.
    const auto last = Service::lockTime();
    return last && platform::core::Clock::monotonic() - *last > Service::LOCK_MS;
}

// Drops the channel set but keeps the session's user record for the next call.
void freshChannelKeepingUser()
{
    // Copied before the clearing and written back after it, so the record survives whatever
    // clearChannelSet does to it.
    const auto kept = Service::userDto;
    Service::clearChannelSet();
    Service::userDto = kept;
}

} // namespace

MainView::MainView()
{
    animationEnabled = true;
    animationEase = slideEase();
    animationDuration = kSlideMs;
    AppViewMananger::mainView.reset(this);
    // Both handlers below can be called from outside this object's lifetime, so they hold a weak
    // reference and do nothing once the view is gone.
    pexo::core::WeakRef<MainView> self(this);
    _sessionHandler = event::EventLocator::getInstance().registerHandler(event::EventTypes::CLIENT_SESSION_INVALID, [self](auto&) {
        if (MainView* view = self.get())
            view->clientSessionInvalidHandler();
    });
    // A static slot with room for one handler: a later assignment replaces this one, and the
    // destructor empties it.
    Service::refusedWhileInvalid = [self](const Service&) {
        MainView* view = self.get();
        // Before the first login nothing is offered: there is no session to give back.
        if (view && UserManager::getUserCode())
            view->clientSessionInvalidHandler();
    };
}

MainView::~MainView()
{
    // An id of 0, the initial value, means that nothing was registered.
    if (_sessionHandler)
        event::EventLocator::getInstance().remove(event::EventTypes::CLIENT_SESSION_INVALID, _sessionHandler);
    Service::refusedWhileInvalid = nullptr;
}

void MainView::createChildren()
{
    ViewNavigator::createChildren();
    // No remote call may leave before the wire names of the records are known.
    util::RpcClassAliasUtil::init();
}

std::shared_ptr<UIComponent> MainView::pushViewUseFadeAnimation(const pexo::component::ViewClass& viewClass, const QString& direction,
                                                                bool unique)
{
    // The flag is up just for the duration of this call. An animation begun inside pushView fades;
    // one begun after the return would slide.
    _fade = true;
    auto view = pushView(viewClass, direction, unique);
    _fade = false;
    return view;
}

std::shared_ptr<UIComponent> MainView::popViewUseFadeAnimation(const std::optional<pexo::component::ViewClass>& viewClass,
                                                               const QString& direction)
{
    // Same bracket as in pushViewUseFadeAnimation, around the pop.
    _fade = true;
    auto view = popView(viewClass, direction);
    _fade = false;
    return view;
}

void MainView::beginViewAnimation(const std::shared_ptr<UIComponent>& view)
{
    const auto& coming = newViewAnimation();
    const auto& leaving = currentViewAnimation();
    if (!_fade) {
        // A fade sets 1000 ms and another ease on the incoming animation, so a slide states its
        // own values for both animations instead of relying on what was there before.
        coming->setDuration(kSlideMs);
        coming->setEase(slideEase());
        leaving->setDuration(kSlideMs);
        leaving->setEase(slideEase());
        ViewNavigator::beginViewAnimation(view);
        return;
    }
    // The fade path does not call the base method, so it must record the running animation and its
    // view itself, before the start.
    animationning = true;
    animationView = view;
    // The old view disappears at once; the leaving animation is not used in a fade. endView sets
    // its alpha back to 1.
    if (_currentView)
        _currentView->setAlpha(0);
    // No slide will move the view into place, so it is put at the origin and made transparent
    // before the animation starts.
    view->setX(0);
    view->setY(0);
    view->setAlpha(0);
    coming->setTarget(view);
    coming->setDuration(kFadeMs);
    coming->setEase(fadeEase());
    coming->add(QStringLiteral("alpha"), 1, 0);
    coming->start();
}

void MainView::endView(const std::shared_ptr<UIComponent>& view)
{
    // A view faded out once must show normally when it comes back.
    if (_currentView)
        _currentView->setAlpha(1);
    if (view)
        view->setAlpha(1);
    ViewNavigator::endView(view);
}

// ---- session recovery -----------------------------------------------------------------

void MainView::clientSessionInvalidHandler()
{
    // Several calls can be refused in a row while the session is invalid; those after the first
    // find the offer open and add no second window.
    if (_offerOpen)
        return;
    _offerOpen = true;
    if (idleLocked()) {
        auto wnd = std::make_shared<view::other::SessionUnlockWnd>();
        wnd->setUserCode(UserManager::getUserCode().value_or(QString()));
        pexo::core::WeakRef<MainView> self(this);
        // A vanished view, an empty entry or a wrong password answers false and leaves
        // `_offerOpen` set. An empty entry is refused even if the stored password is empty too.
        wnd->onUnlock = [self](const QString& password) {
            MainView* view = self.get();
            if (!view)
                return false;
            // The password of the signed-in user's last login, kept in memory only.
            if (password.isEmpty() || password != localdb::LocalUser::passWord)
                return false;
            // The offer is closed before the reconnect, so that a new invalidation during the
            // reset can open another one.
            view->closeOffer();
            view->reconnect();
            return true;
        };
        // Cancelling closes the prompt without a reset. The session stays invalid, and the next
        // refused call brings the offer back.
        wnd->onCancel = [self] {
            if (MainView* view = self.get())
                view->closeOffer();
        };
        _unlockWnd = wnd;
        pexo::manager::PopUpManager::addPopUp(wnd, nullptr, true);
        pexo::manager::PopUpManager::centerPopUp(wnd);
        wnd->init();
        return;
    }
    pexo::core::WeakRef<MainView> self(this);
    // Here the callback clears the flag itself; closeOffer is for the password window, of which
    // there is none on this path.
    _offerAlert = ShellAlerts::warn(RECONNECT_TEXT, QStringLiteral("提示"), ShellAlerts::OK, [self](quint32) {
        if (MainView* view = self.get()) {
            view->_offerOpen = false;
            view->reconnect();
        }
    });
}

void MainView::closeOffer()
{
    // The window is held weakly, so one that is already gone is skipped while the flag is still
    // cleared.
    _offerOpen = false;
    if (auto wnd = _unlockWnd.lock())
        pexo::manager::PopUpManager::removePopUp(wnd);
    _unlockWnd.reset();
}

void MainView::reconnect()
{
    // The reset request is filled from what UserManager still holds of the login, so the user need
    // not sign in again.
    auto session = std::make_shared<dto::SessionDto>();
    session->setHotelGroupId(UserManager::getHotelGroupId());
    session->setHotelId(UserManager::getHotelId());
    session->setLoginTimeAppserver(UserManager::getLoginTimeAppServer());
    session->setLoginTimeClient(UserManager::getLoginTimeClient());
    session->setLoginType(UserManager::getLoginType());
    session->setUserId(UserManager::getUserId());
    session->setWorkStationId(UserManager::getWorkStationId());
    session->setAppId(UserManager::getAppId());
    session->setBizDate(UserManager::bizDate());
    session->setCashier(UserManager::getCashier());
    // A fresh channel, and no idle lock any more, for the forced reset that follows.
    freshChannelKeepingUser();
    service::LoginFacadeService::resetSession(
        session,
        [](const platform::remoting::ResultEvent&) {
            // Cleared on success alone, and before setCashier, because calls are refused while the
            // mark stands.
            Service::session_invalid = false;
            const auto cashier = UserManager::getCashier();
            // Before a shift was chosen there is none to book again: the server would refuse
            // an empty one with an error after a reconnect that worked.
            if (!cashier || cashier->isEmpty()) {
                ShellAlerts::warn(RECONNECTED_TEXT, QStringLiteral("提示"));
                return;
            }
            // The success message waits for this answer, which carries the business date; a result
            // that is not a date clears the stored one.
            service::PosTableFacade::setCashier(cashier, [](const platform::remoting::ResultEvent& e) {
                UserManager::setBizDate(e.result.isDate() ? std::optional<QDateTime>(e.result.toDate()) : std::nullopt);
                ShellAlerts::warn(RECONNECTED_TEXT, QStringLiteral("提示"));
            });
        },
        [](const platform::remoting::FaultEvent* fault) {
            if (!fault)
                return;
            // When the message could not be sent, the channel is dropped once more so that the
            // next attempt starts on a new one. Other faults keep the channel. In both cases
            // `session_invalid` stays as it was.
            if (fault->faultCode == QLatin1String("Client.Error.MessageSend"))
                freshChannelKeepingUser();
            const QString nl = QStringLiteral("\n");
            ShellAlerts::warn(fault->faultCode + nl + fault->faultDetail + nl + fault->faultString + nl);
        });
}

} // namespace orvalen::app
