#pragma once
// The small dialog panel (confirm pop-up, table opening, password check, price variants,
// re-login, authorisation): 320 x 200 px unless sized, painted with the small panel picture,
// its title in size 15 on a 40 px line that starts 10 px below the top edge.
#include "component/PanelWithBackground.h"

namespace orvalen::component {

class PanelWithSmallBackground : public PanelWithBackground {
public:
    static constexpr qint32 TITLE_FONT_SIZE = 15;
    static constexpr double TITLE_TOP = 10;

    PanelWithSmallBackground();

protected:
    void createChildren() override;
    void updateDisplayList() override;

    std::shared_ptr<platform::display::BitmapData> backgroundPicture() const override;
    QSizeF defaultSize() const override { return {320, 200}; }
    virtual double titleLineHeight() const { return 40; }
};

} // namespace orvalen::component
