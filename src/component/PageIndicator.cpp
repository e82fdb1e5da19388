/*
 * Turns a layout's page count and current page into a row of items, one per dot, with one of them
 * selected. A count change rebuilds the items and then runs the page handler; a page change only
 * moves the selection. The layout is held weakly, so both handlers lock it first and do nothing
 * once it is gone.
 */
#include "PageIndicator.h"

#include "ButtonGroupButtonForPageIndicator.h"

#include <algorithm>

namespace orvalen::component {

PageIndicator::PageIndicator()
{
    setItemRendererClass(pexo::component::ItemRendererClass::of<ButtonGroupButtonForPageIndicator>());
    setMouseEnabled(false);
    setMouseChildren(false);
    setBackgroundAlpha(0);
    setBorderAlpha(0);
    setPadding(0);
    setGap(0);
}

PageIndicator::~PageIndicator()
{
    // The layout may outlive this indicator: leave it no hook into freed memory.
    if (auto layout = _pageLayout.lock()) {
        layout->pageCountChangeCallbackFunction = nullptr;
        layout->pageChangeCallbackFunction = nullptr;
    }
}

qint32 PageIndicator::dotCountFor(qint32 pageCount) { return std::clamp(pageCount, 1, MAX_DOTS); }

qint32 PageIndicator::dotIndexFor(qint32 page, qint32 dots)
{
    // With 10 dots, page 1 gives 0, page 10 gives 9 and page 12 stays at 9. Without dots the upper
    // bound would be -1, below the lower one, which std::clamp does not allow.
    if (dots <= 0)
        return -1;
    return std::clamp(page - 1, 0, dots - 1);
}

void PageIndicator::setPageLayout(const std::shared_ptr<layout::ListPageVirtualLayoutForIndicator>& value)
{
    if (auto old = _pageLayout.lock(); old && old != value) {
        old->pageCountChangeCallbackFunction = nullptr;
        old->pageChangeCallbackFunction = nullptr;
    }
    _pageLayout = value;
    if (!value)
        return;
    // The hooks capture a raw `this`, so each checks the token before it touches the indicator.
    const std::weak_ptr<const void> alive = lifeToken();
    value->pageCountChangeCallbackFunction = [this, alive] {
        if (!alive.expired())
            pageCountChangeHandler();
    };
    value->pageChangeCallbackFunction = [this, alive] {
        if (!alive.expired())
            pageChangeHandler();
    };
}

void PageIndicator::pageCountChangeHandler()
{
    auto layout = _pageLayout.lock();
    if (!layout)
        return;
    const qint32 dots = dotCountFor(layout->pageCount());
    auto items = std::make_shared<QList<platform::core::Value>>();
    items->reserve(dots);
    for (qint32 i = 0; i < dots; ++i)
        items->append(platform::core::Value(i));
    // Set before pageChangeHandler runs, which returns early while this is 0; measure takes the
    // width from it too.
    _dots = dots;
    setDataProvider(items);
    invalidateSize();
    // New dots start with the page the layout shows now.
    pageChangeHandler();
}

void PageIndicator::pageChangeHandler()
{
    auto layout = _pageLayout.lock();
    if (!layout || _dots <= 0)
        return;
    const qint32 index = dotIndexFor(layout->page(), _dots);
    if (index != selectedIndex())
        setSelectedIndex(index);
}

void PageIndicator::measure()
{
    ButtonGroup::measure();
    setMeasuredWidth(DOT_SIZE * _dots);
    setMeasuredHeight(DOT_SIZE);
}

} // namespace orvalen::component
