#pragma once
// The editor of a temporary dish line: name, quantity, price and unit, preset from the line
// after the dialog is added. "确定" reports the four texts as typed once the quantity reads
// as one of at most 999.99 and the price as a number, neither negative; otherwise a warning
// says why and the dialog stays.
#include "DialogPanel.h"

#include <array>

namespace orvalen::component { class TextInputWithPrompt; }

namespace orvalen::view::other {

class TempUpdateView : public DialogPanel {
public:
    TempUpdateView();
    ~TempUpdateView() override;

    // Each writes into its entry at once (the entries exist once the dialog was added).
    void setDescript(const QString& value);
    void setNumber(const QString& value);
    void setPrice(const QString& value);
    void setUnit(const QString& value);
    QString descript() const;
    QString number() const;
    QString price() const;
    QString unit() const;

    enum Field { DESCRIPT, NUMBER, PRICE, UNIT };
    const std::shared_ptr<component::TextInputWithPrompt>& input(Field f) const { return _inputs[size_t(f)]; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    bool accept() override;

private:
    void set(Field f, const QString& value);
    QString get(Field f) const;

    std::array<QString, 4> _values = {QStringLiteral(""), QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("")};
    std::array<std::shared_ptr<pexo::component::Label>, 4> _captions;
    std::array<std::shared_ptr<component::TextInputWithPrompt>, 4> _inputs;
};

} // namespace orvalen::view::other
