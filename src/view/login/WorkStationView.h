#pragma once
// "站点设置": the titled view holding the workstation form; its back button returns to the
// shift choice.
#include "component/CusView.h"

namespace orvalen::view::login {

class WorkStationPanel;

class WorkStationView : public component::CusView {
public:
    WorkStationView();
    ~WorkStationView() override;

    std::shared_ptr<WorkStationPanel> panel;

    // The navigator keeps this view and shows it again on the next visit: the form is then
    // ready for a new save.
    void setVisible(bool on) override;

protected:
    void createChildren() override;
    void updateDisplayList() override;
};

} // namespace orvalen::view::login
