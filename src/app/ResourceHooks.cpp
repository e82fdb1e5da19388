/*
 * Assigns lambdas to the static hooks of the link utility, the login screen, the root and the
 * update notices. Installing only stores them; each one looks up its target when it is called, so
 * a main view created after install() is still found. The two hooks that open a screen do nothing
 * while there is no main view.
 */
#include "ResourceHooks.h"

#include "AppUpdateManager.h"
#include "AppViewMananger.h"
#include "MainView.h"
#include "ResourceUpdateNotices.h"
#include "Talvero.h"

#include "component/CusAlertCore.h"
#include "util/IntSocketUtil.h"
#include "util/ResourceAddress.h"
#include "view/login/LoginPanel.h"
#include "view/login/LoginView.h"
#include "view/setting/LinkSettingView.h"

#include "ui/component/Alert.h"

namespace orvalen::app {

void ResourceHooks::install()
{
    // What the interface-server link has to tell the waiter (service not running, a refused
    // connection, a refused command, a failed print) reaches the screen.
    util::IntSocketUtil::showAlert = [](const QString& text) { pexo::component::Alert::show(text); };
    util::IntSocketUtil::showCusAlert = [](const QString& text, const QString& title) { component::CusAlertCore::show(text, title); };
    // Asked for at each call rather than copied here, so an address changed later is the one
    // returned.
    util::resourceServerAddress = [] { return view::login::LoginPanel::serverAddress(); };
    view::login::LoginView::resourceUpdate = [](const QString& hotelCode) { AppUpdateManager::startResourceUpdate(hotelCode); };
    Talvero::openSettings = [] {
        if (auto main = AppViewMananger::mainView.get())
            if (auto settings = main->pushView<view::setting::LinkSettingView>())
                settings->initData();
    };
    ResourceUpdateNotices::showLoginView = [] {
        if (auto main = AppViewMananger::mainView.get())
            main->pushView<view::login::LoginView>();
    };
}

} // namespace orvalen::app
