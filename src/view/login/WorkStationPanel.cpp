/*
 * Shows a four-field workstation form, saves it and then moves the application on to the home
 * view. createChildren builds the fields and the button, updateDisplayList places them, and a
 * click on the button ends in ok_clickHandler, which sends the request. Two flags, _saving and
 * _confirmed, decide whether a press counts, and the request's callbacks update them.
 */
#include "WorkStationPanel.h"

#include "app/AppViewMananger.h"
#include "app/MainView.h"
#include "app/ShellAlerts.h"
#include "view/home/HomeView.h"

#include "component/ButtonWithBlackBackground.h"
#include "FormInput.h"
#include "component/TextInputWithIcon.h"
#include "service/UserManager.h"
#include "service/WorkStationStatusFacadeService.h"
#include "theme/AssetsBitmapData.h"
#include "util/ExceptUtil.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::login {

using component::TextInputWithIcon;
using service::UserManager;

namespace {
constexpr double kRowHeight = 48;

} // namespace

WorkStationPanel::WorkStationPanel()
{
    setBackgroundColor(0xFFFFFF);
    setBackgroundAlpha(0.96);
    setBorderAlpha(0);
    setRadius(12);
}

WorkStationPanel::~WorkStationPanel() = default;

void WorkStationPanel::createChildren()
{
    SkinComponent::createChildren();
    codeInput = makeFormInput(QStringLiteral("stationCode"), theme::AssetsBitmapData::stationCodeIcon, QStringLiteral("代码"));
    descriptInput = makeFormInput(QStringLiteral("stationDescript"), theme::AssetsBitmapData::stationDesIcon, QStringLiteral("描述"));
    nameInput = makeFormInput(QStringLiteral("stationName"), theme::AssetsBitmapData::stationNameIcon, QStringLiteral("姓名"));
    phoneInput = makeFormInput(QStringLiteral("stationPhone"), theme::AssetsBitmapData::stationPhoneIcon, QStringLiteral("电话"));
    // The code is shown, filled once when the form is made; it is not sent.
    codeInput->setText(UserManager::getWorkStationCode().value_or(QString()));
    codeInput->setEditable(false);
    for (const auto& input : {codeInput, descriptInput, nameInput, phoneInput})
        addChild(input);
    auto ok = std::make_shared<component::ButtonWithBlackBackground>();
    ok->setName(QStringLiteral("stationOk"));
    ok->setLabel(QStringLiteral("确 定"));
    // The lambda holds a bare this, so the listener is registered with lifeToken(), which ties it
    // to the panel's life.
    ok->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](platform::events::Event&) { ok_clickHandler(); });
    okButton = ok;
    addChild(okButton);
}

void WorkStationPanel::ok_clickHandler()
{
    // _saving blocks a press while a request is open; _confirmed blocks it after a success, until
    // reopen() clears that flag.
    if (_saving || _confirmed)
        return;
    if (descriptInput->text().isEmpty()) {
        app::ShellAlerts::warn(DESCRIPTION_REQUIRED, QStringLiteral("提示"));
        return;
    }
    // Raised before the request goes out, so that a callback running at once could not have its
    // reset overwritten here.
    _saving = true;
    // The reply may come after the panel is gone, so the callbacks hold a weak reference and test
    // it before touching a flag.
    pexo::core::WeakRef<WorkStationPanel> self(this);
    service::WorkStationStatusFacadeService::updateWorkStationDescript(
        UserManager::getWorkStationId(), descriptInput->text(), std::nullopt, nameInput->text(), phoneInput->text(),
        [self](const platform::remoting::ResultEvent&) {
            if (WorkStationPanel* panel = self.get()) {
                panel->_saving = false;
                panel->_confirmed = true;
            }
            // The home view is pushed through mainView and not through the panel, so this step
            // does not depend on the panel still existing.
            if (auto* main = app::AppViewMananger::mainView.get())
                main->pushViewUseFadeAnimation<home::HomeView>();
        },
        [self](const platform::remoting::FaultEvent* fault) {
            // _confirmed stays false after a fault, so the next press is accepted.
            if (WorkStationPanel* panel = self.get())
                panel->_saving = false;
            // Shown as the central error display shows a fault; the form stays for another try.
            util::ExceptUtil::reportOwnFault(fault);
        });
}

void WorkStationPanel::measure()
{
    setMeasuredWidth(PANEL_WIDTH);
    setMeasuredHeight(PANEL_HEIGHT);
}

void WorkStationPanel::updateDisplayList()
{
    SkinComponent::updateDisplayList();
    const std::shared_ptr<TextInputWithIcon> inputs[] = {codeInput, descriptInput, nameInput, phoneInput};
    // With kRowHeight 48 the rows start at 4, 52, 100 and 148, so the last one ends at 196.
    for (int i = 0; i < 4; ++i) {
        inputs[i]->setX(0);
        inputs[i]->setY(4 + i * kRowHeight);
        inputs[i]->setWidth(width());
        inputs[i]->setHeight(kRowHeight);
    }
    okButton->setX(18);
    // At the panel height of 263 the button runs from 205 to 247, which leaves 9 px below the last
    // row and 16 px at the bottom.
    okButton->setY(height() - 58);
    okButton->setWidth(width() - 36);
    okButton->setHeight(42);
}

} // namespace orvalen::view::login
