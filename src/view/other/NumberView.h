#pragma once
// The quantity editor of an ordinary cart line: one entry, preset with the line's quantity.
// "确定" reports the text exactly as typed ("2.50" stays "2.50") once it reads as a quantity
// of at most 999.99 that is not negative; otherwise a warning says why and the dialog stays.
#include "DialogPanel.h"

namespace orvalen::component { class TextInputWithPrompt; }

namespace orvalen::view::other {

class NumberView : public DialogPanel {
public:
    NumberView();
    ~NumberView() override;

    // Read when the controls are made: set it before the dialog is added.
    const QString& number() const { return _number; }
    void setNumber(const QString& value);

    const std::shared_ptr<component::TextInputWithPrompt>& numberInput() const { return _input; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    bool accept() override;

private:
    QString _number = QStringLiteral("0");
    std::shared_ptr<pexo::component::Label> _caption;
    std::shared_ptr<component::TextInputWithPrompt> _input;
};

} // namespace orvalen::view::other
