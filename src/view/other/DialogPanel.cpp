/*
 * Gives the large dialogs their heading, form rows and button pair, and lets each opening be
 * answered once. A click leads to confirm or cancel; confirm asks the derived class's accept
 * first, and both end in closeView, which takes the dialog off the screen. The _answered flag is
 * shared by both paths and stays set until reopen clears it, so a dialog that is shown again needs
 * that call first.
 */
#include "DialogPanel.h"

#include "component/ButtonWithBlackBackground.h"
#include "ui/component/Label.h"
#include "ui/core/Application.h"
#include "ui/manager/PopUpManager.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::other {

using component::ButtonWithBlackBackground;
using platform::events::MouseEvent;

DialogPanel::DialogPanel(const QString& heading) : _heading(heading)
{
    // No title band: the heading is an ordinary child label made in createChildren.
    setTitleHeight(0);
}

DialogPanel::~DialogPanel() = default;

std::shared_ptr<pexo::component::Label> DialogPanel::caption(const QString& text)
{
    auto l = std::make_shared<pexo::component::Label>();
    l->setText(text);
    l->setFontSize(18);
    l->setColor(0x444444);
    l->setTextAlign(QStringLiteral("right"));
    l->setWidth(90);
    return l;
}

void DialogPanel::createChildren()
{
    PanelWithBackground::createChildren();
    headingDisplay = std::make_shared<pexo::component::Label>();
    headingDisplay->setName(QStringLiteral("heading"));
    headingDisplay->setText(_heading);
    headingDisplay->setFontSize(22);
    headingDisplay->setBold(true);
    headingDisplay->setColor(0x333333);
    headingDisplay->setTextAlign(QStringLiteral("center"));
    addChild(headingDisplay);

    cancelButton = makeButton(QStringLiteral("cancelButton"), QStringLiteral("取消"), *this, [this] { cancel(); });
    okButton = makeButton(QStringLiteral("okButton"), QStringLiteral("确定"), *this, [this] { confirm(); });
    addChild(cancelButton);
    addChild(okButton);
}

// Does not add the button to anything: owner only supplies the lifetime of the listener, and the
// caller must call addChild. The action must not be empty, as it is run without a test.
std::shared_ptr<ButtonWithBlackBackground> DialogPanel::makeButton(const QString& name, const QString& label,
                                                                 const pexo::core::UIComponent& owner, std::function<void()> action)
{
    auto b = std::make_shared<ButtonWithBlackBackground>();
    b->setName(name);
    b->setLabel(label);
    b->setWidth(ButtonWithBlackBackground::DEFAULT_WIDTH + 28);
    b->setHeight(ButtonWithBlackBackground::DEFAULT_HEIGHT + 8);
    b->addEventListener(MouseEvent::CLICK, owner.lifeToken(), [action = std::move(action)](platform::events::Event&) { action(); });
    return b;
}

void DialogPanel::updateDisplayList()
{
    PanelWithBackground::updateDisplayList();
    const double w = width(), h = height();
    headingDisplay->setWidth(w);
    headingDisplay->setX(0);
    headingDisplay->setY(28);
    // The gap is 20 px on either side of the centre line: at width 600 the cancel button ends at
    // 280 and the OK button starts at 320.
    cancelButton->setX(w / 2 - 20 - cancelButton->width());
    okButton->setX(w / 2 + 20);
    cancelButton->setY(h - cancelButton->height() - 36);
    okButton->setY(h - okButton->height() - 36);
}

void DialogPanel::placeRow(pexo::component::Label& caption, pexo::core::UIComponent& control, int row, double top) const
{
    // Rows count from 0 and are 56 px apart: with top 90, row 2 lies at 90 + 2 * 56 = 202.
    const double y = top + row * 56;
    caption.setX(90);
    caption.setY(y + 8);
    control.setX(190);
    control.setY(y);
    // Takes what is left after 190 px on the left and 110 px on the right, so a 600 px dialog
    // gives a 300 px control. width() must be final by then, so rows belong in a layout pass.
    control.setWidth(width() - 190 - 110);
    control.setHeight(40);
}

void DialogPanel::confirm()
{
    if (_answered)
        return;
    // A refusal leaves _answered false, so the user can correct the input and press again, or
    // cancel.
    if (!accept())
        return;
    _answered = true;
    close();
}

// Skips accept, so the derived class gets no chance to report a result.
void DialogPanel::cancel()
{
    if (_answered)
        return;
    _answered = true;
    close();
}

void DialogPanel::closeView(pexo::core::UIComponent& view)
{
    // Keeps the view alive until this function returns, as the removal below may drop the last
    // other reference to it.
    auto self = view.sharedFromThis();
    // A pop-up must leave through its manager, other views through their parent. A view that has
    // neither is left as it is.
    if (view.isPopUp())
        pexo::manager::PopUpManager::removePopUp(self);
    else if (auto* p = view.parent())
        p->removeChild(&view);
}

} // namespace orvalen::view::other
