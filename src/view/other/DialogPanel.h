#pragma once
// The frame of the ordering flow's large dialogs (quantity, temporary dish, remark, cooking
// methods): the big panel picture without a title band, a heading, "取消" and "确定" at the
// bottom, and one answer per opening, so a double tap on "确定" acts once. "取消" removes the
// dialog and reports nothing; "确定" runs `accept`, which says whether the dialog may close
// (a refused input keeps it open for correction).
#include "component/PanelWithBackground.h"

#include <functional>
#include <memory>

namespace pexo::component { class Label; }
namespace orvalen::component { class ButtonWithBlackBackground; }

namespace orvalen::view::other {

class DialogPanel : public component::PanelWithBackground {
public:
    explicit DialogPanel(const QString& heading);
    ~DialogPanel() override;

    // What the buttons do.
    void confirm();
    void cancel();
    // Takes the dialog off the screen (the pop-up layer, or its parent).
    void close() { closeView(*this); }
    static void closeView(pexo::core::UIComponent& view);
    // A dialog's dark button, somewhat larger than the plain one, calling `action` on a click
    // while `owner` lives.
    static std::shared_ptr<component::ButtonWithBlackBackground> makeButton(const QString& name, const QString& label,
                                                                           const pexo::core::UIComponent& owner,
                                                                           std::function<void()> action);
    // A new opening may answer again.
    void reopen() { _answered = false; }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    // True when the dialog may close; it reported its result then.
    virtual bool accept() = 0;

    // The rows of a form: caption at the left, the control right of it, 50 px apart from `top`.
    void placeRow(pexo::component::Label& caption, pexo::core::UIComponent& control, int row, double top = 90) const;
    static std::shared_ptr<pexo::component::Label> caption(const QString& text);

    std::shared_ptr<pexo::component::Label> headingDisplay;
    std::shared_ptr<component::ButtonWithBlackBackground> cancelButton;
    std::shared_ptr<component::ButtonWithBlackBackground> okButton;

private:
    QString _heading;
    bool _answered = false;
};

} // namespace orvalen::view::other
