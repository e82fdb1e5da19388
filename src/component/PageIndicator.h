#pragma once
// The page dots under the dish grid: one dot per page of `pageLayout`, the current page's dot
// highlighted, 16 px high and 16 px per dot wide. It follows the layout through the layout's
// two hooks, which setting `pageLayout` takes over (one indicator per layout). It takes no
// touches, neither itself nor its dots.
//
// A layout that reports no page still shows one dot; one that reports more pages than
// MAX_DOTS shows MAX_DOTS, the last standing for every page from there on.
#include "layout/ListPageVirtualLayoutForIndicator.h"

#include "ui/component/ButtonGroup.h"

#include <memory>

namespace orvalen::component {

class PageIndicator : public pexo::component::ButtonGroup {
public:
    static constexpr double DOT_SIZE = 16;
    static constexpr qint32 MAX_DOTS = 500;

    PageIndicator();
    ~PageIndicator() override;

    std::shared_ptr<layout::ListPageVirtualLayoutForIndicator> pageLayout() const { return _pageLayout.lock(); }
    void setPageLayout(const std::shared_ptr<layout::ListPageVirtualLayoutForIndicator>& value);

    // The number of dots for a page count, and the dot of a page (from 1).
    static qint32 dotCountFor(qint32 pageCount);
    static qint32 dotIndexFor(qint32 page, qint32 dots);

protected:
    void measure() override;

private:
    void pageCountChangeHandler();
    void pageChangeHandler();

    std::weak_ptr<layout::ListPageVirtualLayoutForIndicator> _pageLayout;
    qint32 _dots = 0;
};

} // namespace orvalen::component
