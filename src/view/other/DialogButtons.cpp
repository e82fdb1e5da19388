/*
 * Makes and places the cancel and OK buttons for a dialog that does not inherit them. add creates
 * one button and puts it into its owner; layOut later sizes and positions the pair.
 */
#include "DialogButtons.h"

#include "platform/events/MouseEvent.h"

namespace orvalen::view::other {

using component::ButtonWithBlackBackground;

// onClick must hold a callable, since it is run without a test and calling an empty std::function
// throws. The owner's lifeToken() limits the listener to the owner's life, so onClick may refer to
// the owner.
std::shared_ptr<ButtonWithBlackBackground> DialogButtons::add(pexo::core::UIComponent& owner, const QString& name,
                                                              const QString& label, std::function<void()> onClick)
{
    auto button = std::make_shared<ButtonWithBlackBackground>();
    button->setName(name);
    button->setLabel(label);
    button->addEventListener(platform::events::MouseEvent::CLICK, owner.lifeToken(),
                             [onClick = std::move(onClick)](platform::events::Event&) { onClick(); });
    owner.addChild(button);
    return button;
}

void DialogButtons::layOut(ButtonWithBlackBackground& cancel, ButtonWithBlackBackground& ok, double width, double height,
                           double margin)
{
    // Sizes come first, because the y just below and the cancel button's x further down are worked
    // out from them.
    for (ButtonWithBlackBackground* b : {&cancel, &ok}) {
        b->setWidth(ButtonWithBlackBackground::DEFAULT_WIDTH);
        b->setHeight(ButtonWithBlackBackground::DEFAULT_HEIGHT);
        b->setY(height - b->height() - margin);
    }
    // At width 320 the cancel button ends at 145 and the OK button starts at 175.
    cancel.setX(width / 2 - CENTRE_GAP - cancel.width());
    ok.setX(width / 2 + CENTRE_GAP);
}

} // namespace orvalen::view::other
