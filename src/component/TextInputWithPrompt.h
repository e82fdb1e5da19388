#pragma once
// A text entry with a grey prompt shown over it while it is empty and unfocused ("统计码",
// "密码不正确"): a rounded light-bordered box with centred text, whose selection stays visible
// when it loses the focus.
//
// The prompt shows exactly when the entry has no focus, its text is empty (StringUtils::isEmpty)
// and the prompt itself is not. Changing the text in code or any prompt setting re-checks it in
// the next pass; focus in and out re-check it at the next deferred-call turn.
#include "component/TextInputWithFocus.h"

namespace pexo::component { class Label; }

namespace orvalen::component {

class TextInputWithPrompt : public TextInputWithFocus {
public:
    static constexpr quint32 BORDER_COLOR = 0xE7E7E7;
    static constexpr double CORNER_RADIUS = 4;
    static constexpr double PROMPT_INSET = 5;

    TextInputWithPrompt();
    ~TextInputWithPrompt() override;

    const platform::core::MaybeText& prompt() const { return _prompt; }
    void setPrompt(const platform::core::MaybeText& value);
    quint32 promptColor() const { return _promptColor; }
    void setPromptColor(quint32 value);
    qint32 promptSize() const { return _promptSize; }
    void setPromptSize(qint32 value);
    bool isFocus() const { return _isFocus; }

    // The rule on its own: whether a prompt shows over an entry in that state.
    static bool promptShows(bool focused, const platform::core::MaybeText& text, const platform::core::MaybeText& prompt);

    // The prompt's label (null before the children are made).
    const std::shared_ptr<pexo::component::Label>& promptDisplay() const { return _promptDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void textField_changeHandler(platform::events::Event& event) override;

    // Shows or hides the prompt for the entry's state now.
    void updatePromptVisibility();

private:
    void focusChanged(bool focused);

    platform::core::MaybeText _prompt;
    quint32 _promptColor = 0x999999;
    qint32 _promptSize = 12;
    bool _isFocus = false;
    std::shared_ptr<pexo::component::Label> _promptDisplay;
};

} // namespace orvalen::component
