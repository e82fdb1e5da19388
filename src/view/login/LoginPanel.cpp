/*
 * Runs the login form as a chain of asynchronous steps, from the press to the shift choice. A
 * press loads the configuration and tests the server; doLogin then checks the entries and prepares
 * a LoginUtil, which starts after the version check. A successful login stores the session and the
 * form's entries, syncs the local database behind a progress alert, and obtains the shift list
 * before CashierSelectView opens. _running marks a press under way and is lowered by finish(), so
 * a step that ends the chain has to call it.
 */
#include "LoginPanel.h"

#include "CashierSelectView.h"
#include "LoginSession.h"
#include "LoginTestServlet.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/InstallationSettings.h"
#include "app/MainView.h"
#include "app/PexoLog.h"
#include "app/ShellAlerts.h"

#include "constant/LoginConstant.h"
#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "event/ShowErrorMegWndEvent.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/LocalUser.h"
#include "localdb/SyncDBUtil.h"
#include "service/PosTableFacade.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "util/ExceptUtil.h"
#include "util/IntSocketUtil.h"
#include "util/LoadConfig.h"
#include "util/LoginUtil.h"

#include "FormInput.h"
#include "component/TextInputWithIcon.h"

#include "ui/component/Alert.h"
#include "ui/component/Button.h"
#include "ui/event/UIEvent.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"

#include "platform/core/Scheduler.h"
#include "platform/events/MouseEvent.h"
#include "platform/json/Json.h"
#include "platform/net/HttpLoader.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <QUrl>
#include <exception>

namespace orvalen::view::login {

using app::ShellAlerts;
using localdb::EncryptedLocalStoreUtil;
using pexo::component::Button;
using component::TextInputWithIcon;
using platform::events::Event;
using service::UserManager;

namespace {

const QString kTip = QStringLiteral("提示");
constexpr double kRowHeight = 48;

// Turns none into an empty text, so the callers here cannot tell a value that was never stored
// from an empty one.
QString text(const platform::core::MaybeText& t) { return t.value_or(QString()); }


} // namespace

LoginPanel::LoginPanel()
{
    setBackgroundColor(0xFFFFFF);
    setBackgroundAlpha(0.96);
    setBorderAlpha(0);
    setRadius(12);
}

LoginPanel::~LoginPanel()
{
    // The alert hangs in the PopUpManager and is no child of the panel, so it would stay on the
    // screen if the panel went during a sync.
    if (_syncAlert)
        pexo::manager::PopUpManager::removePopUp(_syncAlert);
}

// The locally stored address wins unless it is the loopback host. In that case the installation's
// address is taken if there is one, and loopback is still returned if that is empty. The settings
// are read anew on each such call.
QString LoginPanel::serverAddress()
{
    const QString own = util::IntSocketUtil::getUrlFromLocalDB(QStringLiteral("pos_url"));
    // The lookup's last resort is the loopback host; the installation knows better then.
    if (own == QLatin1String("127.0.0.1")) {
        const QString installed = app::InstallationSettings::read().serverAddress;
        if (!installed.isEmpty())
            return installed;
    }
    return own;
}

void LoginPanel::createChildren()
{
    SkinComponent::createChildren();
    hotelCodeInput = makeFormInput(QStringLiteral("hotelCodeInput"), theme::AssetsBitmapData::loginhotelicon, QStringLiteral("酒店代码"), false);
    hotelCodeInput->setUseUpperCase(true);
    userNameInput = makeFormInput(QStringLiteral("userNameInput"), theme::AssetsBitmapData::loginusericon, QStringLiteral("用户名"), false);
    passwordInput = makeFormInput(QStringLiteral("passwordInput"), theme::AssetsBitmapData::loginpasswordicon, QStringLiteral("密码"), true);
    for (const auto& input : {hotelCodeInput, userNameInput, passwordInput})
        addChild(input);
    loginButton = std::make_shared<Button>();
    loginButton->setName(QStringLiteral("loginButton"));
    loginButton->setLabel(QStringLiteral("登 录"));
    loginButton->setFontSize(18);
    loginButton->setColor(0xFFFFFF);
    loginButton->setBackgroundColor(LOGIN_GREEN);
    loginButton->setBackgroundAlpha(1);
    loginButton->setBorderAlpha(0);
    loginButton->setRadius(8);
    loginButton->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](Event&) { login_clickHandler(); });
    addChild(loginButton);
    // Comes last, as it writes into the entries created above.
    initLogIN();
}

void LoginPanel::initLogIN()
{
    // The entries stored by the last successful login come back here. The cursor then goes to the
    // first thing left to type: the user name when none is stored, else the password.
    hotelCodeInput->setText(text(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE)));
    const QString user = text(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::HOTEL_USERNAME));
    userNameInput->setText(user);
    // The password is never filled in: the user types it each time.
    if (user.isEmpty())
        userNameInput->setSelection(0, 0);
    else
        passwordInput->setSelection(0, 0);
}

void LoginPanel::measure()
{
    setMeasuredWidth(PANEL_WIDTH);
    setMeasuredHeight(PANEL_HEIGHT);
}

void LoginPanel::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    const double w = width();
    const std::shared_ptr<TextInputWithIcon> inputs[] = {hotelCodeInput, userNameInput, passwordInput};
    // With a row height of 48 the entries start at y 6, 54 and 102. The button is placed from the
    // bottom edge instead: 58 up and 42 high, it leaves 16 below it, so a lower panel brings it
    // closer to the password.
    for (int i = 0; i < 3; ++i) {
        inputs[i]->setX(0);
        inputs[i]->setY(6 + i * kRowHeight);
        inputs[i]->setWidth(w);
        inputs[i]->setHeight(kRowHeight);
    }
    loginButton->setX(18);
    loginButton->setY(height() - 58);
    loginButton->setWidth(w - 36);
    loginButton->setHeight(42);
}

// ---- the press -----------------------------------------------------------------------

void LoginPanel::login_clickHandler()
{
    // A second press while the chain runs would replace the servlet, loader and LoginUtil that the
    // first one is still waiting on.
    if (_running)
        return;
    _running = true;
    try {
        util::LoadConfig::load();
    } catch (const std::exception& e) {
        ShellAlerts::warn(QStringLiteral("配置文件config.xml无法读取: ") + QString::fromUtf8(e.what()), kTip);
        finish();
        return;
    }
    // Both outcomes are set before posPos starts the test. A reachable server leads on to doLogin
    // with _running still raised; an unreachable one ends the press.
    _servlet = std::make_unique<LoginTestServlet>();
    _servlet->callBackFunction = [this] { doLogin(); };
    _servlet->onUnreachable = [this] {
        ShellAlerts::warn(LoginTestServlet::UNREACHABLE);
        finish();
    };
    _servlet->posPos(serverAddress());
}

// Makes the button work again. A failure, a stop for a new version and the opening of the shift
// choice all come through here; a way out that skipped it would leave later presses without
// effect.
void LoginPanel::finish() { _running = false; }

void LoginPanel::doLogin()
{
    const QString hotel = hotelCodeInput->text();
    const QString user = userNameInput->text();
    const QString password = passwordInput->text();
    // Only an empty text counts as empty here: a field of blanks passes.
    const QString missing = hotel.isEmpty() ? QStringLiteral("请输入酒店代码！")
                          : user.isEmpty()  ? QStringLiteral("请输入用户名！")
                          : password.isEmpty() ? QStringLiteral("请输入密码！")
                                               : QString();
    // One message at a time, in the order of the form: with hotel and password both empty, the
    // hotel code is asked for first.
    if (!missing.isEmpty()) {
        ShellAlerts::warn(missing, kTip);
        finish();
        return;
    }
    util::ExceptUtil::start();
    // doLogin runs once per press, but the dispatcher is shared and outlasts the attempt. The flag
    // keeps a second press from adding the same handler again.
    if (!_bizListening) {
        _bizListening = true;
        util::ExceptUtil::dispatcher().addEventListener(event::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, lifeToken(),
                                                        [this](Event&) { bizDateChanged(); });
    }
    // A new LoginUtil per attempt, so the listeners below are added once to each. Hotel and user
    // go out in capitals whatever was typed, the password exactly as typed. Nothing is sent yet:
    // startLogin does that after the version check.
    _loginUtil = std::make_shared<util::LoginUtil>(QStringLiteral("1"), user.toUpper(), password, hotel.toUpper(),
                                                   constant::LoginConstant::LOGIN_TYPE_HOTEL, QStringLiteral("VELTRA"));
    _loginUtil->addEventListener(event::LoginEvent::LOGIN_SUCCESS, lifeToken(), [this](Event& e) {
        loginSuccess(static_cast<event::LoginEvent&>(e).userDto);
    });
    _loginUtil->addEventListener(event::LoginEvent::LOGIN_FAILED, lifeToken(), [this](Event& e) {
        loginFailed(text(static_cast<event::LoginEvent&>(e).error));
    });

    const QString address = LoginSession::usableAddress(serverAddress());
    if (address.isEmpty()) {
        ShellAlerts::warn(QStringLiteral("请设置服务器地址！"), kTip);
        finish();
        return;
    }
    _address = address;
    // The endpoints are set before the version request and the login, so that both use the address
    // just checked.
    LoginSession::setEndpoints(address);
    const QString context = text(util::LoadConfig::vostContext);
    app::PexoLog::logSet(QStringLiteral("开始登录 ") + hotel + QLatin1Char(' ') + user);
    app::PexoLog::logSet(QStringLiteral("登录地址 ") + address);
    checkAppUpdate(address + context);
}

// Asks the server for the app's version before logging in. The check never blocks by failing: a
// network or security error goes straight on to startLogin, as an unreadable answer does.
void LoginPanel::checkAppUpdate(const QString& contextAddress)
{
    _versionLoader = std::make_unique<platform::net::HttpLoader>();
    // The handlers are set before load, and the completion handler reads the text from this
    // loader, which _versionLoader keeps alive while the request is out.
    auto* loader = _versionLoader.get();
    loader->onIoError = [this](const platform::net::NetError&) { startLogin(); };
    loader->onSecurityError = [this](const platform::net::NetError&) { startLogin(); };
    loader->onComplete = [this, loader] {
        const auto parsed = platform::json::Json::parse(loader->text());
        const auto object = parsed.ok() ? parsed.value.asObject() : nullptr;
        const QString version = object ? object->get(QStringLiteral("version")).toString() : QString();
        // Only a version other than ours stops the login; anything unreadable lets it go on.
        if (!object || version.isEmpty() || version == platform::runtime::ApplicationRuntime::descriptor().versionNumber) {
            startLogin();
            return;
        }
        const QString url = object->get(QStringLiteral("navigateurl")).toString();
        // The handler holds a copy of the link and nothing of the panel, so it can run after the
        // panel is gone. An event that is no UIEvent counts as OK, and an empty link opens
        // nothing.
        pexo::component::Alert::show(QStringLiteral("发现新版本，是否立即更新"), QString(), pexo::component::Alert::OK, [url](Event& e) {
            const auto* ui = dynamic_cast<const pexo::event::UIEvent*>(&e);
            if ((!ui || ui->detail == pexo::component::Alert::OK) && !url.isEmpty())
                platform::runtime::ApplicationRuntime::navigateToURL(QUrl(url));
        });
        // The attempt ends without waiting for the alert's answer. Another press runs the whole
        // chain again and stops here again while the versions differ.
        finish();
    };
    platform::net::HttpRequest request(contextAddress + QStringLiteral("/supported/app/version?appcode=talvero"),
                                       platform::net::HttpRequest::Method::Post);
    request.contentType = QStringLiteral("application/x-www-form-urlencoded");
    loader->load(request);
}

void LoginPanel::startLogin()
{
    if (_loginUtil)
        _loginUtil->startLogin();
}

void LoginPanel::loginFailed(const QString& reason)
{
    ShellAlerts::warn(QStringLiteral("登录失败: ") + reason);
    finish();
}

void LoginPanel::loginSuccess(const std::shared_ptr<dto::UserDto>& user)
{
    // A success without a user is treated as a failure with an empty reason, before anything of
    // the session or the store is touched.
    if (!user) {
        loginFailed(QString());
        return;
    }
    LoginSession::takeUser(user);
    localdb::LocalUser::passWord = passwordInput->text();

    const QString group = text(UserManager::getHotelGroupCode());
    // Read before LAST_GROUP_CODE is overwritten below, or the change could not be seen. Last
    // group G1 and now G2 sets the flag; the same group, or a device with no last group, leaves it
    // as it was.
    const QString lastGroup = text(EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::LAST_GROUP_CODE));
    if (!lastGroup.isEmpty() && lastGroup != group)
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, QStringLiteral("true"));
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::LAST_GROUP_CODE, group);
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE, hotelCodeInput->text().trimmed().toUpper());
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::HOTEL_USERNAME, userNameInput->text().trimmed());
    EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::HOTEL_PASSWORD, passwordInput->text().trimmed());

    _syncAlert = ShellAlerts::ok(SYNC_TEXT, QString(), 0);
    // The sync starts from a later call, when this handler has returned and the alert is already
    // up.
    platform::core::Scheduler::instance().callLater(SYNC_DELAY_MS, lifeToken(), [this] { syncDB(); });
}

void LoginPanel::syncDB()
{
    _sync = localdb::SyncDBUtil::create();
    // Shared by two events: the start shows 1 of the total, later steps the count reached, such as
    // 3/12 after the fixed text. Once the alert has been taken down, a late event changes nothing.
    auto progress = [this](int count) {
        if (_syncAlert)
            _syncAlert->setText(SYNC_TEXT + QString::number(count) + QLatin1Char('/') + QString::number(_sync->totalSyncCount));
    };
    _sync->addEventListener(localdb::SyncDBUtil::SYNC_START, lifeToken(), [progress](Event&) { progress(1); });
    _sync->addEventListener(localdb::SyncDBUtil::SYNC_PROCESS, lifeToken(), [this, progress](Event&) { progress(_sync->currentSyncCount); });
    _sync->addEventListener(localdb::SyncDBUtil::SYNC_SUCCESS, lifeToken(), [this](Event&) { syncEnded(true); });
    _sync->addEventListener(localdb::SyncDBUtil::SYNC_ERROR, lifeToken(), [this](Event&) { syncEnded(false); });
    // Run after the listeners are in place, so that an event raised at once is not missed.
    _sync->run();
}

void LoginPanel::syncEnded(bool ok)
{
    // The alert goes in both outcomes, before any message or screen follows. Resetting the pointer
    // also keeps the destructor from removing it a second time.
    if (_syncAlert) {
        pexo::manager::PopUpManager::removePopUp(_syncAlert);
        _syncAlert.reset();
    }
    if (!ok) {
        ShellAlerts::warn(QStringLiteral("同步缓存出错"), QStringLiteral("错误提示"));
        finish();
        return;
    }
    auto& data = app::AppDataManager::getInstance();
    // The list of the run is shown again, unless it belongs to another hotel or group: a
    // waiter must never book under another hotel's shift codes.
    if (data.cashierDataFitsSession()) {
        showCashierView();
        return;
    }
    service::PosTableFacade::getCashierData(
        [this](const platform::remoting::ResultEvent& e) {
            auto& d = app::AppDataManager::getInstance();
            // The list is stored together with the group and hotel it was fetched for; without
            // these, cashierDataFitsSession would have nothing to tie the list to at the next
            // login.
            d.cashierData = e.result;
            d.cashierHotelGroupId = text(UserManager::getHotelGroupId());
            d.cashierHotelId = text(UserManager::getHotelId());
            showCashierView();
        },
        // The fault ends where the central error display ends its faults (the error alert);
        // the form may be pressed again.
        [this](const platform::remoting::FaultEvent* fault) {
            finish();
            util::ExceptUtil::reportOwnFault(fault);
        });
}

void LoginPanel::showCashierView()
{
    // The form stays below the shift choice and is reached again by its cancel button, so it must
    // accept a press from now on.
    finish();
    if (auto* main = app::AppViewMananger::mainView.get()) {
        auto view = main->pushViewUseFadeAnimation<CashierSelectView>();
        // The pushed view shows no shifts until initData copies them from AppDataManager, which is
        // why the list has to be stored before this method is called.
        if (view)
            view->initData();
    }
}

void LoginPanel::bizDateChanged()
{
    // Several calls may report the changed date in a row; while one alert is open the others are
    // dropped. The alert's own answer lowers the flag, so a later change is shown again.
    if (_bizAlertOpen)
        return;
    _bizAlertOpen = true;
    ShellAlerts::warn(QStringLiteral("餐饮营业日期发生变化，请重新登入!"), kTip, ShellAlerts::OK, [this](quint32) { _bizAlertOpen = false; });
}

} // namespace orvalen::view::login
