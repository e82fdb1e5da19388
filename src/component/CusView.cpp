#include "CusView.h"

#include "component/IconButton.h"
#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"
#include "ui/component/ViewNavigator.h"
#include "ui/event/UIEvent.h"
#include "platform/display/Graphics.h"
#include "platform/events/MouseEvent.h"

#include <cmath>

namespace orvalen::component {

using platform::events::Event;
using platform::events::MouseEvent;

CusView::CusView() { setTitleHeight(TITLE_HEIGHT); }

CusView::~CusView() = default;

double CusView::headerButtonWidth(double width)
{
    // Not a number (no width yet) is narrow too: the button still gets its touch target.
    return width >= NARROW_BUTTON_LIMIT ? width : NARROW_BUTTON_WIDTH;
}

void CusView::setBackButtonVisible(bool value)
{
    if (_backButtonVisible == value)
        return;
    _backButtonVisible = value;
    invalidateProperties();
}

void CusView::setDoButtonVisible(bool value)
{
    if (_doButtonVisible == value)
        return;
    _doButtonVisible = value;
    invalidateProperties();
}

void CusView::setBackButtonLabel(const platform::core::MaybeText& value)
{
    if (_backButtonLabel == value)
        return;
    _backButtonLabel = value;
    invalidateProperties();
}

void CusView::setDobButtonLabel(const platform::core::MaybeText& value)
{
    if (_dobButtonLabel == value)
        return;
    _dobButtonLabel = value;
    invalidateProperties();
}

std::shared_ptr<pexo::core::UIComponent> CusView::popView(const std::optional<pexo::component::ViewClass>& viewClass,
                                                          const QString& direction)
{
    auto* navigator = dynamic_cast<pexo::component::ViewNavigator*>(parent());
    if (!navigator)
        return nullptr;
    return navigator->popView(viewClass, direction);
}

void CusView::createChildren()
{
    Panel::createChildren();
    titleDisplay->setColor(0xFFFFFF);
    titleDisplay->setBold(true);
    createHeader();
}

void CusView::createHeader()
{
    _backButton = std::make_shared<IconButton>();
    _backButton->setName(QStringLiteral("backButton"));
    _backButton->setIcon(theme::AssetsBitmapData::leftArrowIcon);
    _backButton->setColor(0xFFFFFF);
    _backButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) { backButton_clickHandler(e); });
    addRawChild(_backButton);

    _doButton = std::make_shared<IconButton>();
    _doButton->setName(QStringLiteral("doButton"));
    _doButton->setColor(0xFFFFFF);
    _doButton->addEventListener(MouseEvent::CLICK, lifeToken(), [this](Event& e) { doButton_clickHandler(e); });
    addRawChild(_doButton);

    // A screen that resizes a header button gets it placed again at the right edge.
    for (const auto& button : {_backButton, _doButton})
        button->addEventListener(pexo::event::UIEvent::RESIZE, lifeToken(), [this](Event&) { invalidateDisplayList(); });
}

void CusView::commitProperties()
{
    Panel::commitProperties();
    if (_backButton) {
        _backButton->setVisible(_backButtonVisible);
        _backButton->setLabel(_backButtonLabel);
    }
    if (_doButton) {
        _doButton->setVisible(_doButtonVisible);
        _doButton->setLabel(_dobButtonLabel);
    }
}

void CusView::layOutHeaderButton(IconButton& button, double x, HeaderWidth& given, bool alignRight)
{
    // The button's own width: what its icon needs until a screen sizes it. Once this view has
    // sized it, its measure pass no longer runs, so the natural width is asked for directly;
    // a width a screen set stays the input until the screen changes it.
    double own;
    if (!button.hasExplicitWidth() || (button.width() == given.assigned && given.fromNatural)) {
        own = button.naturalWidth();
        given.fromNatural = true;
    } else {
        own = button.width();
        given.fromNatural = false;
    }
    given.assigned = headerButtonWidth(own);
    button.setWidth(given.assigned);
    button.setHeight(titleHeight());
    button.setX(alignRight ? x - given.assigned : x);
    button.setY(0);
}

void CusView::updateDisplayList()
{
    Panel::updateDisplayList();
    if (_backButton)
        layOutHeaderButton(*_backButton, 0, _backWidth, false);
    if (_doButton)
        layOutHeaderButton(*_doButton, width(), _doWidth, true);
}

void CusView::drawSkin()
{
    platform::display::Graphics& g = graphics();
    g.clear();
    const double w = width(), h = height();
    g.beginFill(0x000000, TITLE_BAR_ALPHA);
    g.drawRect(0, 0, w, titleHeight());
    g.endFill();
    // Invisible, but a fill all the same: touches on the content area stay on the view.
    g.beginFill(0x000000, 0);
    g.drawRect(0, titleHeight(), w, std::max(0.0, h - titleHeight()));
    g.endFill();
}

void CusView::backButton_clickHandler(Event&) { popView(); }

void CusView::doButton_clickHandler(Event&) {}

} // namespace orvalen::component
