#pragma once
// The question box of the ordering screens: a message with "确定" and "取消" (or "确定" alone
// for a final notice). It only reports the press ("ok" or "cancel"); its opener decides what
// happens and removes it. A box answers once: a second press before its opener removed it
// sends nothing, so a double tap never sends an order twice.
//
//   320 x 200, title "提示" in grey on a 50 px line; the message 80 high across the box; a
//   light grey rule 70 above the bottom edge, 35 in from either side; below it "取消" ending
//   15 left of the centre and "确定" starting 15 right of it ("确定" centred alone).
#include "component/PanelWithSmallBackground.h"

namespace pexo::component { class Button; class Label; }

namespace orvalen::view::other {

class AlertView : public component::PanelWithSmallBackground {
public:
    static constexpr double BOX_WIDTH = 320;
    static constexpr double BOX_HEIGHT = 200;
    static constexpr double TITLE_LINE = 50;
    static constexpr double MESSAGE_HEIGHT = 80;
    static constexpr double RULE_ABOVE_BOTTOM = 70;
    static constexpr double RULE_INSET = 35;
    static constexpr double BUTTON_GAP = 15;
    static constexpr quint32 RULE_COLOR = 0xDDDDDD;

    AlertView();
    ~AlertView() override;

    const QString& msg() const { return _msg; }
    void setMsg(const QString& value);
    bool hideCancelButton() const { return _hideCancelButton; }
    void setHideCancelButton(bool value);
    // Whether the box has answered (and will not again).
    bool answered() const { return _answered; }

    std::shared_ptr<pexo::component::Label> msgDisplay;
    std::shared_ptr<pexo::component::Button> okButton;
    std::shared_ptr<pexo::component::Button> cancelButton;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;
    double titleLineHeight() const override { return TITLE_LINE; }

private:
    void answer(const QString& type);
    QString _msg;
    bool _hideCancelButton = false;
    bool _answered = false;
};

} // namespace orvalen::view::other
