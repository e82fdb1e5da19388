/*
 * Builds the login screen from a form, two links and a logo, and places them by hand on each
 * layout pass. The view holds no login logic: the form runs the sign-in, and the links only call
 * hooks kept in static function objects. All positions derive from the form's fixed size, so the
 * links follow the form when the window changes.
 */
#include "LoginView.h"

#include "LoginPanel.h"

#include "app/Talvero.h"

#include "component/LabelWithIcon.h"
#include "component/TextInputWithIcon.h"
#include "theme/AssetsBitmapData.h"
#include "util/AppAssetsManager.h"

#include "ui/component/Image.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::login {

using platform::events::Event;

namespace {

// The 16 is the font size makeLink() sets, one square per character of "设置"; change the two
// together, or the right-hand link no longer lines up with the form.
constexpr double LINK_TWO_CHARACTERS = component::LabelWithIcon::ICON_SPACE + 2 * 16 + 4;

std::shared_ptr<component::LabelWithIcon> makeLink(const QString& name, const QString& text,
                                                   const std::shared_ptr<platform::display::BitmapData>& icon)
{
    auto link = std::make_shared<component::LabelWithIcon>();
    link->setName(name);
    link->setText(text);
    link->setIcon(icon);
    link->setColor(0x2E3A44);
    link->setFontSize(16);
    return link;
}

} // namespace

LoginView::LoginView() = default;
LoginView::~LoginView() = default;

void LoginView::createChildren()
{
    UIComponent::createChildren();
    loginPanel = std::make_shared<LoginPanel>();
    loginPanel->setName(QStringLiteral("loginPanel"));
    addChild(loginPanel);
    updateButton = makeLink(QStringLiteral("resourceUpdate"), QStringLiteral("资源更新"), theme::AssetsBitmapData::loginviewDownIcon);
    updateButton->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [this](Event&) {
        // The hook is tested at click time because it may be installed after this view was made;
        // until then a click does nothing. The hotel code is read at the same moment, so it is
        // what the field holds now.
        if (resourceUpdate)
            resourceUpdate(loginPanel->hotelCodeInput->text());
    });
    addChild(updateButton);
    settingButton = makeLink(QStringLiteral("settings"), QStringLiteral("设置"), theme::AssetsBitmapData::loginviewSettingIcon);
    settingButton->addEventListener(platform::events::MouseEvent::CLICK, lifeToken(), [](Event&) {
        if (app::Talvero::openSettings)
            app::Talvero::openSettings();
    });
    addChild(settingButton);
    logo = std::make_shared<pexo::component::Image>();
    logo->setName(QStringLiteral("loginLogo"));
    logo->setSource(util::AppAssetsManager::getAppImageUrl(QStringLiteral("loginlogo.png")).value_or(QString()));
    addChild(logo);
}

void LoginView::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width(), h = height();
    const double px = (w - LoginPanel::PANEL_WIDTH) / 2;
    // The form sits 60 above the middle. In a 1024 x 768 view px is 370 and py 217.5, which puts
    // the links at 217.5 + 213 + 18 = 448.5.
    const double py = (h - LoginPanel::PANEL_HEIGHT) / 2 - 60;
    loginPanel->setX(px);
    loginPanel->setY(py);
    const double linkY = py + LoginPanel::PANEL_HEIGHT + 18;
    updateButton->setX(px + 6);
    updateButton->setY(linkY);
    // Right-aligned with the form: the icon's place and two characters.
    settingButton->setX(px + LoginPanel::PANEL_WIDTH - LINK_TWO_CHARACTERS - 6);
    settingButton->setY(linkY);
    // Centred at the bottom, drawn at half the size it was painted at (sharp on dense screens).
    const auto picture = logo->bitmapdata();
    // Without a picture the logo still gets a 180 x 48 box, the size a 360 x 96 picture would
    // have.
    const double lw = picture ? picture->width() / 2.0 : 180, lh = picture ? picture->height() / 2.0 : 48;
    logo->setWidth(lw);
    logo->setHeight(lh);
    logo->setX((w - lw) / 2);
    logo->setY(h - lh - 36);
}

} // namespace orvalen::view::login
