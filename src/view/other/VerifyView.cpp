#include "VerifyView.h"

#include "component/ButtonWithBlackBackground.h"
#include "component/TextInputWithIcon.h"
#include "event/EventForApp.h"
#include "localdb/LocalUser.h"
#include "service/UserManager.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::other {

using platform::events::MouseEvent;

VerifyView::VerifyView()
{
    setName(QStringLiteral("verifyView"));
    setTitle(DEFAULT_TITLE);
    setTitleHeight(50);
}

VerifyView::~VerifyView() = default;

void VerifyView::createChildren()
{
    PanelWithSmallBackground::createChildren();
    titleDisplay->setColor(0x888888);

    _user = std::make_shared<component::TextInputWithIcon>();
    _user->setName(QStringLiteral("userInput"));
    _user->setIcon(theme::AssetsBitmapData::loginusericon);
    _user->setEditable(false);
    _user->setText(service::UserManager::getUserCode().value_or(QString()));
    addChild(_user);

    _password = std::make_shared<component::TextInputWithIcon>();
    _password->setName(QStringLiteral("passwordInput"));
    _password->setIcon(theme::AssetsBitmapData::loginpasswordicon);
    _password->setDisplayAsPassword(true);
    _password->setPromptColor(0xFF0000);
    _password->setPromptSize(14);
    addChild(_password);

    _cancel = std::make_shared<component::ButtonWithBlackBackground>();
    _cancel->setName(QStringLiteral("cancelButton"));
    _cancel->setLabel(QStringLiteral("取消"));
    _cancel->setWidth(component::ButtonWithBlackBackground::DEFAULT_WIDTH);
    _cancel->setHeight(component::ButtonWithBlackBackground::DEFAULT_HEIGHT);
    _cancel->addEventListener(MouseEvent::CLICK, lifeToken(), [this](platform::events::Event&) { answer(event::EventForApp::CANCEL); });
    addChild(_cancel);

    _ok = std::make_shared<component::ButtonWithBlackBackground>();
    _ok->setName(QStringLiteral("okButton"));
    _ok->setLabel(QStringLiteral("确定"));
    _ok->setWidth(component::ButtonWithBlackBackground::DEFAULT_WIDTH);
    _ok->setHeight(component::ButtonWithBlackBackground::DEFAULT_HEIGHT);
    _ok->addEventListener(MouseEvent::CLICK, lifeToken(), [this](platform::events::Event&) { confirm(); });
    addChild(_ok);
}

void VerifyView::updateDisplayList()
{
    PanelWithSmallBackground::updateDisplayList();
    const double w = contentWidth(), h = contentHeight();
    for (const auto& input : {_user, _password}) {
        input->setWidth(w - 40);
        input->setHeight(36);
        input->setX(20);
    }
    _user->setY(2);
    _password->setY(44);
    _cancel->setX(w / 2 - 15 - _cancel->width());
    _ok->setX(w / 2 + 15);
    _cancel->setY(h - _cancel->height() - 16);
    _ok->setY(h - _ok->height() - 16);
}

void VerifyView::initData()
{
    _answered = false;
    if (!_password)
        initialize();
    _password->setText(QString());
    _password->setFocus();
}

void VerifyView::confirm()
{
    if (_answered || !_password)
        return;
    // Exactly as typed: case and blanks count, nothing is trimmed.
    if (_password->text() == localdb::LocalUser::passWord && !localdb::LocalUser::passWord.isEmpty()) {
        answer(event::EventForApp::OK);
        return;
    }
    _password->setText(QString());
    _password->setPrompt(WRONG);
}

void VerifyView::answer(const QString& type)
{
    if (_answered)
        return;
    _answered = true;
    event::EventForApp e(type);
    dispatchEvent(e);
}

} // namespace orvalen::view::other
