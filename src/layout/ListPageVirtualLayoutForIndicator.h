#pragma once
// The paged grid with two hooks for whoever shows where the user is (the page dots under the
// dish grid): one after every (re)initialisation, when pageCount is new, and one after every
// placement, which runs at each scroll step (dragging included), when page is new. Both run
// after the grid's own work, so the figures they read are current.
#include "ui/layout/ListPageVirtualLayout.h"

#include <functional>

namespace orvalen::layout {

class ListPageVirtualLayoutForIndicator : public pexo::layout::ListPageVirtualLayout {
public:
    std::function<void()> pageCountChangeCallbackFunction;
    std::function<void()> pageChangeCallbackFunction;

    void initVirtualLayout() override;
    void updateVirtualLayout() override;
};

} // namespace orvalen::layout
