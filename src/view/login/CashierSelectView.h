#pragma once
// The shift choice after the login: the shifts of the run's list on a white rounded box
// (284 x 150, rows justified to fill it) and "取 消" below it. A tap books the session under
// that shift; the server answers the business date. Then the workstation form when this
// device's workstation has no description yet, else the outlet choice.
//
// One tap at a time: while the booking of a shift is under way, further taps do nothing.
#include "ui/core/UIComponent.h"

#include <memory>

namespace pexo::component { class Button; class Label; class List; }

namespace orvalen::view::login {

class CashierSelectView : public pexo::core::UIComponent {
public:
    static constexpr double LIST_WIDTH = 284;
    static constexpr double LIST_HEIGHT = 150;

    CashierSelectView();
    ~CashierSelectView() override;

    // Shows the shift list of the run (AppDataManager).
    void initData();
    // Books the shift of that record (what a tap on its row does).
    void chooseShift(const platform::core::Value& record);
    bool isBooking() const { return _booking; }

    std::shared_ptr<pexo::component::List> list;
    std::shared_ptr<pexo::component::Button> cancelButton;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<pexo::core::UIComponent> _box;
    std::shared_ptr<pexo::component::Label> _heading;
    bool _booking = false;
};

} // namespace orvalen::view::login
