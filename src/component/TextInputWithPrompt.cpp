/*
 * Lays a label over a text entry and decides when it is visible. Setters only store a value and
 * invalidate; commitProperties then copies text, colour, size and alignment to the label and
 * checks its visibility. Typing and focus changes go to the same check without a full pass. The
 * label exists only after createChildren, so the code that uses it tests for null.
 */
#include "TextInputWithPrompt.h"

#include "util/StringUtils.h"
#include "ui/component/Label.h"
#include "platform/events/FocusEvent.h"

namespace orvalen::component {

using platform::events::Event;
using platform::events::FocusEvent;

TextInputWithPrompt::TextInputWithPrompt()
{
    setBorderColor(BORDER_COLOR);
    setRadius(CORNER_RADIUS);
    setTextAlign(QStringLiteral("center"));
    setAlwaysShowSelection(true);
    addEventListener(FocusEvent::FOCUS_IN, lifeToken(), [this](Event&) { focusChanged(true); });
    addEventListener(FocusEvent::FOCUS_OUT, lifeToken(), [this](Event&) { focusChanged(false); });
}

TextInputWithPrompt::~TextInputWithPrompt() = default;

bool TextInputWithPrompt::promptShows(bool focused, const platform::core::MaybeText& text,
                                      const platform::core::MaybeText& prompt)
{
    // An unfocused entry with no text and the prompt "Code" shows it; focus, typed text or an
    // empty prompt each hide it.
    return !focused && util::StringUtils::isEmpty(text) && !util::StringUtils::isEmpty(prompt);
}

void TextInputWithPrompt::setPrompt(const platform::core::MaybeText& value)
{
    if (_prompt == value)
        return;
    _prompt = value;
    invalidateProperties();
}

void TextInputWithPrompt::setPromptColor(quint32 value)
{
    if (_promptColor == value)
        return;
    _promptColor = value;
    invalidateProperties();
}

void TextInputWithPrompt::setPromptSize(qint32 value)
{
    if (_promptSize == value)
        return;
    _promptSize = value;
    invalidateProperties();
}

void TextInputWithPrompt::createChildren()
{
    TextInputWithFocus::createChildren();
    _promptDisplay = std::make_shared<pexo::component::Label>();
    _promptDisplay->setName(QStringLiteral("promptDisplay"));
    // Hidden until the first commit has applied the texts and settled the rule.
    _promptDisplay->setVisible(false);
    addChild(_promptDisplay);
}

void TextInputWithPrompt::commitProperties()
{
    TextInputWithFocus::commitProperties();
    if (!_promptDisplay)
        return;
    _promptDisplay->setText(_prompt.value_or(QString()));
    _promptDisplay->setColor(_promptColor);
    _promptDisplay->setFontSize(_promptSize);
    // Read again at each commit, so the prompt follows an alignment that a subclass sets after
    // this constructor.
    _promptDisplay->setTextAlign(textAlign());
    updatePromptVisibility();
}

void TextInputWithPrompt::updateDisplayList()
{
    TextInputWithFocus::updateDisplayList();
    if (!_promptDisplay)
        return;
    _promptDisplay->setX(PROMPT_INSET);
    _promptDisplay->setY(0);
    // An entry 100 px wide leaves 90 px for the prompt; one of 8 px would give -2, so the width
    // stops at 0.
    _promptDisplay->setWidth(std::max(0.0, width() - 2 * PROMPT_INSET));
    _promptDisplay->setHeight(height());
}

void TextInputWithPrompt::textField_changeHandler(Event& event)
{
    updatePromptVisibility();
    TextInputWithFocus::textField_changeHandler(event);
}

void TextInputWithPrompt::updatePromptVisibility()
{
    if (_promptDisplay)
        _promptDisplay->setVisible(promptShows(_isFocus, text(), _prompt));
}

void TextInputWithPrompt::focusChanged(bool focused)
{
    _isFocus = focused;
    // The flag changes at once, the label later. The deferred check reads the flag when it runs,
    // so after a quick out and in it sees the final state.
    callLater([this] { updatePromptVisibility(); });
}

} // namespace orvalen::component
