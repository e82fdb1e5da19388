#include "VerifyShiftView.h"

#include "app/AppDataManager.h"
#include "app/ShellAlerts.h"
#include "view/login/FormInput.h"
#include "view/login/ItemRendererForCashier.h"
#include "view/login/LoginSession.h"

#include "component/ButtonWithBlackBackground.h"
#include "component/CusAlertCore.h"
#include "component/TextInputWithIcon.h"
#include "constant/LoginConstant.h"
#include "dto/UserDto.h"
#include "event/EventForApp.h"
#include "event/LoginEvent.h"
#include "localdb/LocalUser.h"
#include "service/PosTableFacade.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "util/ExceptUtil.h"
#include "util/LoginUtil.h"

#include "ui/component/List.h"
#include "ui/core/SkinComponent.h"
#include "ui/core/WeakRef.h"
#include "ui/util/ItemData.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::other {

using component::ButtonWithBlackBackground;
using platform::core::Value;
using platform::events::Event;
using platform::events::MouseEvent;
using service::Service;
using service::UserManager;

namespace {
const QString kTip = QStringLiteral("提示");
constexpr double kPanelWidth = 400;
constexpr double kPanelHeight = 420;
constexpr double kListRadius = 7;
} // namespace

VerifyShiftView::VerifyShiftView()
{
    setName(QStringLiteral("verifyShiftView"));
    setTitle(TITLE);
    setTitleHeight(50);
    setWidth(kPanelWidth);
    setHeight(kPanelHeight);
}

VerifyShiftView::~VerifyShiftView() = default;

void VerifyShiftView::createChildren()
{
    PanelWithSmallBackground::createChildren();
    titleDisplay->setColor(0x999999);

    auto card = std::make_shared<pexo::core::SkinComponent>();
    card->setBackgroundColor(0xFFFFFF);
    card->setBackgroundAlpha(1);
    card->setBorderColor(login::ItemRendererForCashier::RULE_COLOR);
    card->setBorderAlpha(1);
    card->setRadius(kListRadius);
    _card = card;
    addChild(_card);

    _list = std::make_shared<pexo::component::List>();
    _list->setName(QStringLiteral("shiftList"));
    _list->setItemRendererClass(pexo::component::ItemRendererClass::of<login::ItemRendererForCashier>());
    _list->setLabelField(QStringLiteral("descript"));
    _list->setVerticalAlign(QStringLiteral("justify"));
    auto rows = std::make_shared<QList<Value>>();
    if (const auto& data = app::AppDataManager::getInstance().cashierData)
        if (const auto array = data->asArray())
            for (const Value& v : array->dense)
                rows->append(v);
    _list->setDataProvider(rows);
    addChild(_list);

    _user = login::makeFormInput(QStringLiteral("userInput"), theme::AssetsBitmapData::loginusericon, QStringLiteral("用户名"));
    _user->setText(UserManager::getUserCode().value_or(QString()));
    addChild(_user);

    _password = login::makeFormInput(QStringLiteral("passwordInput"), theme::AssetsBitmapData::loginpasswordicon,
                                     QStringLiteral("密码"), true);
    _password->setPromptColor(0xFF0000);
    _password->setPromptSize(14);
    addChild(_password);

    auto button = [this](const QString& name, const QString& label, void (VerifyShiftView::*action)()) {
        auto b = std::make_shared<ButtonWithBlackBackground>();
        b->setName(name);
        b->setLabel(label);
        b->setWidth(ButtonWithBlackBackground::DEFAULT_WIDTH);
        b->setHeight(ButtonWithBlackBackground::DEFAULT_HEIGHT);
        b->addEventListener(MouseEvent::CLICK, lifeToken(), [this, action](Event&) { (this->*action)(); });
        addChild(b);
        return b;
    };
    _cancel = button(QStringLiteral("cancelButton"), QStringLiteral("取消"), &VerifyShiftView::cancel);
    _ok = button(QStringLiteral("okButton"), QStringLiteral("确定"), &VerifyShiftView::confirm);
}

void VerifyShiftView::updateDisplayList()
{
    PanelWithSmallBackground::updateDisplayList();
    const double w = contentWidth(), h = contentHeight();
    const double x = (w - LIST_WIDTH) / 2;
    _list->setX(x);
    _list->setY(10);
    _list->setWidth(LIST_WIDTH);
    _list->setHeight(LIST_HEIGHT);
    _card->setX(x);
    _card->setY(10);
    _card->setWidth(LIST_WIDTH);
    _card->setHeight(LIST_HEIGHT);
    _user->setX(x);
    _user->setY(10 + LIST_HEIGHT + 16);
    _password->setX(x);
    _password->setY(_user->y() + INPUT_HEIGHT + 12);
    for (const auto& input : {_user, _password}) {
        input->setWidth(LIST_WIDTH);
        input->setHeight(INPUT_HEIGHT);
    }
    const double by = h - _ok->height() - 22;
    _cancel->setX(w / 2 - 15 - _cancel->width());
    _ok->setX(w / 2 + 15);
    _cancel->setY(by);
    _ok->setY(by);
}

void VerifyShiftView::initData()
{
    _answered = false;
    if (!_password)
        initialize();
    _password->setText(QString());
    _password->setFocus();
    const QString shift = UserManager::getCashier().value_or(QString());
    qint32 index = -1;
    if (const auto& rows = _list->dataProvider(); rows && UserManager::getCashier())
        for (qint32 i = 0; i < rows->size(); ++i)
            if (pexo::util::ItemData::propertyText(rows->at(i), QStringLiteral("code")) == shift) {
                index = i;
                break;
            }
    _list->setSelectedIndex(index);
}

QString VerifyShiftView::selectedCode() const
{
    const Value item = _list ? _list->selectedItem() : Value();
    return item.isNullish() ? QString() : pexo::util::ItemData::propertyText(item, QStringLiteral("code"));
}

void VerifyShiftView::confirm()
{
    if (_answered || _busy || !_password)
        return;
    const QString user = _user->text();
    const QString password = _password->text();
    const bool chosen = _list && !_list->selectedItem().isNullish();
    if (user.toUpper() == UserManager::getUserCode().value_or(QString()) && UserManager::getUserCode()) {
        // Exactly as typed: case and blanks count.
        if (password != localdb::LocalUser::passWord || localdb::LocalUser::passWord.isEmpty()) {
            _password->setText(QString());
            _password->setPrompt(WRONG);
            return;
        }
        if (!chosen) {
            app::ShellAlerts::warn(CHOOSE_SHIFT);
            return;
        }
        if (_shiftPending)
            bookShift(selectedCode());
        else
            answer(event::EventForApp::OK, selectedCode());
        return;
    }
    const QString missing = user.isEmpty()       ? QStringLiteral("请输入用户名！")
                            : password.isEmpty() ? QStringLiteral("请输入密码！")
                            : !chosen            ? CHOOSE_SHIFT_OTHER
                                                 : QString();
    if (!missing.isEmpty()) {
        component::CusAlertCore::show(missing, kTip);
        return;
    }
    signIn(user, password, selectedCode());
}

void VerifyShiftView::cancel()
{
    if (_busy)
        return;
    answer(event::EventForApp::CANCEL);
}

void VerifyShiftView::signIn(const QString& user, const QString& password, const QString& code)
{
    util::ExceptUtil::start();
    // The signed-in waiter's session stays in force until the new one exists: a refused
    // sign-in must leave it working, so its user header and token are kept aside here and the
    // channel set is only replaced once the login succeeded.
    const auto kept = login::LoginSession::keep();
    _busy = true;
    _login = std::make_shared<util::LoginUtil>(QStringLiteral("1"), user.toUpper(), password,
                                               UserManager::getHotelCode().value_or(QString()),
                                               constant::LoginConstant::LOGIN_TYPE_HOTEL, QStringLiteral("VELTRA"));
    _login->addEventListener(event::LoginEvent::LOGIN_SUCCESS, lifeToken(), [this, password, code](Event& e) {
        signedIn(static_cast<event::LoginEvent&>(e).userDto, password, code);
    });
    _login->addEventListener(event::LoginEvent::LOGIN_FAILED, lifeToken(), [this, kept](Event& e) {
        login::LoginSession::restore(kept);
        _busy = false;
        app::ShellAlerts::warn(static_cast<event::LoginEvent&>(e).error.value_or(QString()));
    });
    _login->startLogin();
}

void VerifyShiftView::signedIn(const std::shared_ptr<dto::UserDto>& user, const QString& password, const QString& code)
{
    if (!user) {
        _busy = false;
        return;
    }
    Service::clearChannelSet();
    Service::session_invalid = false;
    login::LoginSession::takeUser(user);
    localdb::LocalUser::passWord = password;
    // The new session has no shift on the server until it is booked.
    _shiftPending = true;
    bookShift(code);
}

void VerifyShiftView::bookShift(const QString& code)
{
    _busy = true;
    QString descript;
    if (_list)
        descript = pexo::util::ItemData::propertyText(_list->selectedItem(), QStringLiteral("descript"));
    pexo::core::WeakRef<VerifyShiftView> self(this);
    // A fault reaches the central error display; the dialog stays for another try.
    service::PosTableFacade::setCashier(
        code,
        [self, code, descript](const platform::remoting::ResultEvent& e) {
            login::LoginSession::takeShift(code, descript, e.result);
            if (VerifyShiftView* view = self.get()) {
                view->_busy = false;
                view->_shiftPending = false;
                view->answer(event::EventForApp::OK, code);
            }
        },
        [self](const platform::remoting::FaultEvent*) {
            if (VerifyShiftView* view = self.get())
                view->_busy = false;
        });
}

void VerifyShiftView::answer(const QString& type, const Value& data)
{
    if (_answered)
        return;
    _answered = true;
    event::EventForApp e(type);
    e.data = data;
    dispatchEvent(e);
}

} // namespace orvalen::view::other
