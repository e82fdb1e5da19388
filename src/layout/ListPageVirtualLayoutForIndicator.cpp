#include "ListPageVirtualLayoutForIndicator.h"

namespace orvalen::layout {

void ListPageVirtualLayoutForIndicator::initVirtualLayout()
{
    ListPageVirtualLayout::initVirtualLayout();
    // A copy: the hook may replace the hooks (a new indicator taking over this layout).
    if (auto hook = pageCountChangeCallbackFunction)
        hook();
}

void ListPageVirtualLayoutForIndicator::updateVirtualLayout()
{
    ListPageVirtualLayout::updateVirtualLayout();
    if (auto hook = pageChangeCallbackFunction)
        hook();
}

} // namespace orvalen::layout
