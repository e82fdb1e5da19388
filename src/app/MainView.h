#pragma once
// The one stack of full-screen views. Two kinds of change: a slide of 300 ms under a cubic
// ease-out (pushView, popView) and a fade of the new view from transparent in 1000 ms
// (pushViewUseFadeAnimation, popViewUseFadeAnimation). It also owns the recovery of a session
// that the server or the idle lock declared invalid:
//
//   CLIENT_SESSION_INVALID ──> offer "Session失效，请重新发起连接" ──OK──> resetSession ──> setCashier
//        (idle lock: the offer asks for the signed-in user's password first)       │
//   a call refused while invalid ──> the same offer, once at a time          fault: its text, still invalid
//
// An unattended terminal must not give its session back to whoever presses OK: after the
// idle lock the offer checks the typed password against the password of the last login.
#include "ui/component/ViewNavigator.h"

#include <memory>

namespace orvalen::view::other { class SessionUnlockWnd; }
namespace pexo::component { class Alert; }

namespace orvalen::app {

class MainView : public pexo::component::ViewNavigator {
public:
    static inline const QString RECONNECT_TEXT = QStringLiteral("Session失效，请重新发起连接");
    static inline const QString RECONNECTED_TEXT = QStringLiteral("连接成功，请继续操作！");

    MainView();
    ~MainView() override;

    std::shared_ptr<pexo::core::UIComponent> pushViewUseFadeAnimation(const pexo::component::ViewClass& viewClass,
                                                                      const QString& direction = QStringLiteral("right"),
                                                                      bool unique = false);
    std::shared_ptr<pexo::core::UIComponent> popViewUseFadeAnimation(const std::optional<pexo::component::ViewClass>& viewClass = std::nullopt,
                                                                     const QString& direction = QStringLiteral("left"));
    template <class T>
    std::shared_ptr<T> pushViewUseFadeAnimation()
    {
        return std::dynamic_pointer_cast<T>(pushViewUseFadeAnimation(pexo::component::ViewClass::of<T>()));
    }
    template <class T>
    std::shared_ptr<pexo::core::UIComponent> popViewUseFadeAnimation()
    {
        return popViewUseFadeAnimation(pexo::component::ViewClass::of<T>());
    }

    // Whether a reconnect offer (or its password prompt) is open now.
    bool reconnectOffered() const { return _offerOpen; }
    void clientSessionInvalidHandler();

protected:
    void createChildren() override;
    void beginViewAnimation(const std::shared_ptr<pexo::core::UIComponent>& view) override;
    void endView(const std::shared_ptr<pexo::core::UIComponent>& view) override;

private:
    void offerReconnect();
    void reconnect();
    void closeOffer();

    bool _fade = false;
    bool _offerOpen = false;
    std::weak_ptr<pexo::component::Alert> _offerAlert;
    std::weak_ptr<view::other::SessionUnlockWnd> _unlockWnd;
    quint64 _sessionHandler = 0;
};

} // namespace orvalen::app
