#pragma once
// The dish tiles a menu screen shows now, in their order on the grid: the ones that hold a
// dish and are on screen (a paged grid keeps renderers for the pages beside the one shown).
#include "renderer/ItemRendererForFood.h"
#include "view/diancai/DianCaiView.h"
#include "view/diancai/DianCaiViewList.h"

#include "support/DisplayTree.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace apptest {

inline std::vector<std::shared_ptr<orvalen::renderer::ItemRendererForFood>> shownDishTiles(orvalen::view::diancai::DianCaiView& menu)
{
    std::vector<std::shared_ptr<orvalen::renderer::ItemRendererForFood>> out;
    for (const auto& t : screentest::findAll<orvalen::renderer::ItemRendererForFood>(menu.dishList().get()))
        if (t->visible() && t->dish() && screentest::isShowing(*t))
            out.push_back(t);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
    return out;
}

} // namespace apptest
