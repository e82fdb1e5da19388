/*
 * Holds one WorkStationPanel in a titled view and makes it ready for another save whenever the
 * view goes from hidden to shown.
 */
#include "WorkStationView.h"

#include "WorkStationPanel.h"

namespace orvalen::view::login {

WorkStationView::WorkStationView() { setTitle(QStringLiteral("站点设置")); }

WorkStationView::~WorkStationView() = default;

void WorkStationView::createChildren()
{
    CusView::createChildren();
    panel = std::make_shared<WorkStationPanel>();
    panel->setName(QStringLiteral("workStationPanel"));
    addChild(panel);
}

void WorkStationView::setVisible(bool on)
{
    // Read before the base call changes visible(). Showing a view that is already visible gives
    // false, so a confirmed form stays confirmed.
    const bool reshown = on && !visible();
    CusView::setVisible(on);
    // The panel is null until createChildren has run.
    if (reshown && panel)
        panel->reopen();
}

void WorkStationView::updateDisplayList()
{
    CusView::updateDisplayList();
    // Centred across, and 20 px above the middle: at height 663, y is (663 - 263) / 2 - 20 = 180.
    panel->setX((width() - WorkStationPanel::PANEL_WIDTH) / 2);
    panel->setY((height() - WorkStationPanel::PANEL_HEIGHT) / 2 - 20);
}

} // namespace orvalen::view::login
