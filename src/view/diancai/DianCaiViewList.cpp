/*
 * Redraws the grid in place by handing every child that is an item renderer its own current data
 * again.
 */
#include "DianCaiViewList.h"

#include "ui/component/IItemRenderer.h"

namespace orvalen::view::diancai {

void DianCaiViewList::redrawCells()
{
    for (int i = 0; i < numChildren(); ++i)
        if (auto* cell = dynamic_cast<pexo::component::IItemRenderer*>(getChildAt(i).get()))
            cell->setData(cell->data());
}

} // namespace orvalen::view::diancai
