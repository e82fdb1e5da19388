#pragma once
// The paged virtual grid: the items fill pages of C x R cells (the list's column and row
// counts, 1 where not set), row by row; the pages, each exactly one window in size, fill a
// page grid row by row (page columns fixed, or page rows fixed, or one column of pages). The
// layout turns the list's page scrolling on, so touch scrolling moves by whole windows, and
// `page` follows the scroll position: the page under the window's bottom-right pixel.
//
// Only the pages under the window's four corners are examined. With pageAutoFill the last
// page is filled up with empty cells (their item is none).
#include "ui/layout/ListVirtualLayout.h"

namespace pexo::layout {

class ListPageVirtualLayout : public ListVirtualLayout {
public:
    void setVirtualLayoutView(IVirtualLayoutView* view) override;

    // Pages as of the last initVirtualLayout, at least 1.
    qint32 pageCount() const { return _pageCount; }
    // The page showing, from 1, as of the last updateVirtualLayout; assigning changes nothing.
    qint32 page() const { return _page; }
    void setPage(qint32) {}
    // Each setter stores a different value and, when attached, asks the list for a display
    // pass (which also returns it to its start).
    qint32 pageColumnCount() const { return _pageColumnCount; }
    void setPageColumnCount(qint32 value);
    qint32 pageRowCount() const { return _pageRowCount; }
    void setPageRowCount(qint32 value);
    bool pageAutoFill() const { return _pageAutoFill; }
    void setPageAutoFill(bool value);

    void initVirtualLayout() override;
    void updateVirtualLayout() override;

    // The page grid of the last initVirtualLayout.
    qint32 pageCellCount() const { return realCellPageCellCount; }
    qint32 pageColumns() const { return realCellPageColumnCount; }
    qint32 pageRows() const { return realCellPageRowCount; }

protected:
    std::vector<qint32> getCellShowIndices() override;
    QPointF cellContentPosition(qint32 index) const override { return getCellPosition(index); }

    qint32 realCellPageCount = 0;
    qint32 realCellPageCellCount = 0;
    qint32 realCellPageColumnCount = 0;
    qint32 realCellPageRowCount = 0;

private:
    void getCellPageShowIndices(qint32 page, std::vector<qint32>& into) const;
    QPointF getCellPosition(qint32 itemRendererIndex) const;
    qint32 getPositionPage(double px, double py) const;
    void changed();

    qint32 _pageCount = 0;
    qint32 _page = 1;
    qint32 _pageColumnCount = 0;
    qint32 _pageRowCount = 0;
    bool _pageAutoFill = false;
};

} // namespace pexo::layout
