#pragma once
// The outlet choice that follows the shift: a titled view that says where the user stands
// until the outlet tiles come.
#include "component/CusView.h"

namespace pexo::component { class Label; }

namespace orvalen::view::home {

class HomeView : public component::CusView {
public:
    HomeView();
    ~HomeView() override;

    std::shared_ptr<pexo::component::Label> infoDisplay;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
};

} // namespace orvalen::view::home
