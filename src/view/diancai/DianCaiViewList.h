#pragma once
// The menu's paged dish grid. Every list it is given also goes, the same list, to whoever
// pages through the dishes beside it (the dish preview), so both always show the same dishes
// in the same order.
#include "ui/component/List.h"

#include <functional>

namespace orvalen::view::diancai {

class DianCaiViewList : public pexo::component::List {
public:
    std::function<void(const pexo::layout::DataProvider&)> dataProviderFollower;

    void setDataProvider(const pexo::layout::DataProvider& value) override
    {
        List::setDataProvider(value);
        if (dataProviderFollower)
            dataProviderFollower(value);
    }
    // Every cell shows its dish afresh (quantities and marks changed under it).
    void redrawCells();
};

} // namespace orvalen::view::diancai
