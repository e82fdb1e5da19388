/*
 * Signs another user in from a modal dialog while the current session stays usable until the login
 * succeeds. confirm() validates the input, sets the session's remoting state aside and starts the
 * login; its events lead to loginSuccess() or loginFailed(). Success stores the user and books the
 * selected shift, and the booking's answer sets the session's shift and business date, opens the
 * next screen and closes the dialog. `_running` covers the login itself, and `_password` holds the
 * typed password only until its outcome is known.
 */
#include "RelistView.h"

#include "FormInput.h"
#include "ItemRendererForCashier.h"
#include "LoginPanel.h"
#include "LoginSession.h"
#include "WorkStationView.h"

#include "app/AppDataManager.h"
#include "app/AppViewMananger.h"
#include "app/MainView.h"
#include "app/PexoLog.h"
#include "app/ShellAlerts.h"
#include "component/ButtonWithBlackBackground.h"
#include "component/TextInputWithIcon.h"
#include "constant/LoginConstant.h"
#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "localdb/LocalUser.h"
#include "localdb/StaticVar.h"
#include "service/PosTableFacade.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "util/ExceptUtil.h"
#include "util/LoginUtil.h"
#include "view/home/HomeView.h"

#include "ui/component/List.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"
#include "ui/util/ItemData.h"
#include "platform/events/MouseEvent.h"
#include "platform/remoting/ResultEvent.h"

namespace orvalen::view::login {

using platform::core::Value;
using platform::events::Event;
using service::UserManager;

namespace {
const QString kTip = QStringLiteral("提示");
QString text(const platform::core::MaybeText& t) { return t.value_or(QString()); }
} // namespace

RelistView::RelistView()
{
    setTitle(TITLE);
    setWidth(WIDTH);
    setHeight(HEIGHT);
    // The content starts below the title's line, 10 px from the top and 50 high.
    setTitleHeight(component::PanelWithSmallBackground::TITLE_TOP + 50);
}

RelistView::~RelistView() = default;

std::shared_ptr<RelistView> RelistView::open()
{
    auto dialog = std::make_shared<RelistView>();
    pexo::manager::PopUpManager::addPopUp(dialog, nullptr, true);
    // initData() does nothing while the list has not been made, so it comes after the dialog is
    // handed to the popup manager.
    dialog->initData();
    pexo::manager::PopUpManager::centerPopUp(dialog);
    return dialog;
}

void RelistView::createChildren()
{
    PanelWithSmallBackground::createChildren();
    titleDisplay->setColor(0x999999);

    cashierList = std::make_shared<pexo::component::List>();
    cashierList->setName(QStringLiteral("cashierList"));
    cashierList->setItemRendererClass(pexo::component::ItemRendererClass::of<ItemRendererForCashier>());
    cashierList->setLabelField(QStringLiteral("descript"));
    cashierList->setVerticalAlign(QStringLiteral("justify"));
    addChild(cashierList);

    userInput = makeFormInput(QStringLiteral("userInput"), theme::AssetsBitmapData::loginusericon, QStringLiteral("用户名"));
    addChild(userInput);
    passwordInput = makeFormInput(QStringLiteral("passwordInput"), theme::AssetsBitmapData::loginpasswordicon, QStringLiteral("密码"), true);
    passwordInput->setPromptColor(0xFF0000);
    passwordInput->setPromptSize(14);
    addChild(passwordInput);

    // Creates a button, adds it to the dialog and returns it, so the order of the calls below is
    // also the child order.
    const auto button = [this](const QString& name, const QString& label) {
        auto b = std::make_shared<component::ButtonWithBlackBackground>();
        b->setName(name);
        b->setLabel(label);
        b->setWidth(component::ButtonWithBlackBackground::DEFAULT_WIDTH);
        b->setHeight(component::ButtonWithBlackBackground::DEFAULT_HEIGHT);
        addChild(b);
        return b;
    };
    cancelButton = button(QStringLiteral("cancelButton"), QStringLiteral("取消"));
    // Closing is refused while the login runs, since its listeners still work on this dialog's
    // fields. Once the booking has been sent, the button works again.
    cancelButton->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](Event&) {
        if (!_running)
            close();
    });
    okButton = button(QStringLiteral("okButton"), QStringLiteral("确定"));
    okButton->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](Event&) { confirm(); });
}

void RelistView::updateDisplayList()
{
    PanelWithSmallBackground::updateDisplayList();
    const double w = contentWidth();
    const double x = (w - LIST_WIDTH) / 2;
    cashierList->setX(x);
    cashierList->setY(6);
    cashierList->setWidth(LIST_WIDTH);
    cashierList->setHeight(LIST_HEIGHT);
    // From the top: list at 6, user at 172, password at 224, and after the loop y is 276, so the
    // buttons stand at 298. With a content width of 400, x is 75, the cancel button ends at 185
    // and the OK button starts at 215.
    double y = 6 + LIST_HEIGHT + 16;
    for (const auto& input : {userInput, passwordInput}) {
        input->setX(x);
        input->setY(y);
        input->setWidth(LIST_WIDTH);
        input->setHeight(ENTRY_HEIGHT);
        y += ENTRY_HEIGHT + 12;
    }
    const double middle = w / 2;
    y += 22;
    cancelButton->setX(middle - 15 - cancelButton->width());
    cancelButton->setY(y);
    okButton->setX(middle + 15);
    okButton->setY(y);
}

void RelistView::initData()
{
    if (!cashierList)
        return;
    // The rows are copied into a list of their own. Without shift data it stays empty, and
    // confirm() then stops at the shift check.
    auto rows = std::make_shared<QList<Value>>();
    if (const auto& data = app::AppDataManager::getInstance().cashierData)
        if (const auto array = data->asArray())
            for (const Value& v : array->dense)
                rows->append(v);
    cashierList->setDataProvider(rows);
    const QString current = text(UserManager::getCashier());
    qint32 selected = -1;
    // An empty session code skips the search, as it would otherwise match a row without a code.
    // The first matching row wins; with no match the index stays -1 and the user has to choose.
    for (qsizetype i = 0; i < rows->size() && !current.isEmpty(); ++i)
        if (pexo::util::ItemData::propertyText(rows->at(i), QStringLiteral("code")) == current) {
            selected = qint32(i);
            break;
        }
    cashierList->setSelectedIndex(selected);
    userInput->setText(text(UserManager::getUserCode()));
    passwordInput->setText(QString());
    passwordInput->setFocus();
}

void RelistView::confirm()
{
    if (_running)
        return;
    // The hotel code comes from the session, not from a field, so this dialog cannot switch
    // hotels.
    const QString hotel = text(UserManager::getHotelCode());
    const QString user = userInput->text();
    const QString password = passwordInput->text();
    const QString code = pexo::util::ItemData::propertyText(cashierList->selectedItem(), QStringLiteral("code"));
    // The first condition that holds decides, so one warning appears at a time, in the order of
    // the form. A selected row with an empty code counts as no shift.
    const QString missing = hotel.isEmpty()                     ? QStringLiteral("请输入酒店代码！")
                          : user.isEmpty()                      ? QStringLiteral("请输入用户名！")
                          : password.isEmpty()                  ? QStringLiteral("请输入密码！")
                          : cashierList->selectedIndex() < 0 || code.isEmpty() ? QStringLiteral("请选择班次！")
                                                                : QString();
    if (!missing.isEmpty()) {
        app::ShellAlerts::warn(missing, kTip);
        return;
    }
    const QString address = LoginSession::usableAddress(LoginPanel::serverAddress());
    if (address.isEmpty()) {
        app::ShellAlerts::warn(QStringLiteral("请设置服务器地址！"), kTip);
        return;
    }
    // Set only after all checks have passed, so a warning leaves both buttons usable.
    // loginSuccess() and loginFailed() reset it.
    _running = true;
    _password = password;
    // The user code is sent in upper case, "ab12" as "AB12", while the field keeps what was typed.
    _loginUtil = std::make_shared<util::LoginUtil>(QStringLiteral("1"), user.toUpper(), password, hotel,
                                                   constant::LoginConstant::LOGIN_TYPE_HOTEL, QStringLiteral("VELTRA"));
    _loginUtil->addEventListener(event::LoginEvent::LOGIN_SUCCESS, lifeToken(), [this](Event& e) {
        loginSuccess(static_cast<event::LoginEvent&>(e).userDto);
    });
    // A refused sign-in leaves the signed-in waiter's session in force: the login drops the
    // channel set and the user header when it fails, so they are kept aside and put back.
    const auto kept = LoginSession::keep();
    _loginUtil->addEventListener(event::LoginEvent::LOGIN_FAILED, lifeToken(), [this, kept](Event& e) {
        // `kept` is captured by value, so the copy taken before the login started is still there
        // when the refusal arrives. It goes back before the alert is shown.
        LoginSession::restore(kept);
        loginFailed(text(static_cast<event::LoginEvent&>(e).error));
    });
    util::ExceptUtil::start();
    // The endpoints must be in place before startLogin(). No probe runs here, so the catering
    // context is the one already in LoadConfig.
    LoginSession::setEndpoints(address);
    app::PexoLog::logSet(QStringLiteral("开始登录 ") + hotel + QLatin1Char(' ') + user.toUpper());
    app::PexoLog::logSet(QStringLiteral("登录地址 ") + address);
    _loginUtil->startLogin();
}

// The fields and the selected shift are left alone, so the user can correct the input and press
// again.
void RelistView::loginFailed(const QString& reason)
{
    _running = false;
    _password.clear();
    app::ShellAlerts::warn(QStringLiteral("登录失败: ") + reason);
}

void RelistView::loginSuccess(const std::shared_ptr<dto::UserDto>& user)
{
    // A success event without a user is handled as a failure with an empty reason, because
    // takeUser() needs an object.
    if (!user)
        return loginFailed(QString());
    LoginSession::takeUser(user);
    localdb::LocalUser::passWord = _password;
    _password.clear();

    // Row and code are copied out before the selection is cleared below; the booking and its
    // answer use these copies, not the list.
    const Value row = cashierList->selectedItem();
    const QString code = pexo::util::ItemData::propertyText(row, QStringLiteral("code"));
    _cashierCode = code;
    localdb::StaticVar::cashierCode = code;
    localdb::StaticVar::cashierDescript = pexo::util::ItemData::propertyText(row, QStringLiteral("descript"));
    // Cleared before the answer: a failed booking leaves the dialog asking for a shift again.
    cashierList->setSelectedIndex(-1);
    _running = false;
    // The dialog may be closed before the booking is answered. The handler therefore holds it
    // weakly and needs it only for the final close(); the session update and the change of screen
    // work without it.
    pexo::core::WeakRef<RelistView> self(this);
    service::PosTableFacade::setCashier(code, [self, code](const platform::remoting::ResultEvent& e) {
        // The session's own shift changes only now, with the server's answer, whereas the
        // StaticVar copies were set before the call.
        UserManager::setCashier(code);
        // A result that is not a date leaves the session without a business date rather than with
        // the previous user's.
        UserManager::setBizDate(e.result.isDate() ? std::optional<QDateTime>(e.result.toDate()) : std::nullopt);
        if (auto* main = app::AppViewMananger::mainView.get()) {
            // A missing and an empty workstation name are treated alike: both lead to the
            // workstation form, any other name to the home screen.
            const auto described = UserManager::getWorkStationDescript();
            if (!described || described->isEmpty())
                main->pushView<WorkStationView>();
            else
                main->pushViewUseFadeAnimation<home::HomeView>();
        }
        if (RelistView* view = self.get())
            view->close();
    });
}

void RelistView::close()
{
    // shared_from_this() requires the dialog to be owned by a shared_ptr, as open() creates it; an
    // instance on the stack could not be closed this way.
    pexo::manager::PopUpManager::removePopUp(std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this()));
}

} // namespace orvalen::view::login
