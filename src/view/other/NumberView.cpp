/*
 * Edits a single quantity in a dialog. setNumber stores the starting text and announces a change,
 * createChildren copies that text into the entry, and accept checks what the entry then holds. A
 * valid quantity leaves as a DetailOpraEventFiveOr; an invalid one brings up a warning and the
 * dialog stays.
 */
#include "NumberView.h"

#include "DetailOpraEventFiveOr.h"

#include "component/AlertForWarn.h"
#include "component/TextInputWithPrompt.h"
#include "ui/component/Label.h"
#include "view/diancai/QuantityInput.h"

#include "platform/events/Event.h"

namespace orvalen::view::other {

using diancai::QuantityInput;

NumberView::NumberView() : DialogPanel(QStringLiteral("数量修改"))
{
    setName(QStringLiteral("numberView"));
}

NumberView::~NumberView() = default;

void NumberView::setNumber(const QString& value)
{
    // Setting the same text again sends no event, so a watcher that writes the value back does not
    // start a loop.
    if (value == _number)
        return;
    _number = value;
    // Bindable: whoever watches the field hears of the change.
    platform::events::Event e(QStringLiteral("numberChanged"));
    dispatchEvent(e);
}

void NumberView::createChildren()
{
    DialogPanel::createChildren();
    _caption = caption(QStringLiteral("数量:"));
    addChild(_caption);
    _input = std::make_shared<component::TextInputWithPrompt>();
    _input->setName(QStringLiteral("numberInput"));
    _input->setFontSize(20);
    _input->setText(_number);
    addChild(_input);
}

void NumberView::updateDisplayList()
{
    DialogPanel::updateDisplayList();
    placeRow(*_caption, *_input, 0, 190);
}

bool NumberView::accept()
{
    const QString typed = _input->text();
    const auto verdict = QuantityInput::quantity(typed);
    if (!verdict.value) {
        component::AlertForWarn::show(verdict.message);
        return false;
    }
    DetailOpraEventFiveOr e;
    // The typed text is sent and not the parsed value, which serves just as the check. Parsing
    // would lose the difference between \"2.50\" and \"2.5\".
    e.num = typed;
    dispatchEvent(e);
    return true;
}

} // namespace orvalen::view::other
