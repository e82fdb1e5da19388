/*
 * Lays cells out page after page, finds which of them the window shows, and leaves the placing to
 * the base class. initVirtualLayout() fixes the page grid, the cell size and the first cell's
 * corner; updateVirtualLayout() then works out the current page and calls placeCells(), which
 * comes back here for the visible indices and their positions. Those steps read the figures stored
 * by the last initVirtualLayout(), so a new page column or row count moves no cell until the
 * display pass it asks for.
 */
#include "ListPageVirtualLayout.h"

#include <algorithm>
#include <limits>

namespace pexo::layout {


void ListPageVirtualLayout::setVirtualLayoutView(IVirtualLayoutView* view)
{
    // The base class makes the same test, but without this one a repeated attach would turn page
    // scrolling on again after it had been switched off.
    if (_virtualLayoutView.get() == view)
        return;
    ListVirtualLayout::setVirtualLayoutView(view);
    if (view)
        view->setPageScrollEnabled(true);
}

void ListPageVirtualLayout::changed()
{
    // While unattached there is no list to ask; the stored setting is simply read once the layout
    // is attached and initialised.
    if (IVirtualLayoutView* view = _virtualLayoutView.get())
        view->asComponent()->invalidateDisplayList();
}

void ListPageVirtualLayout::setPageColumnCount(qint32 value)
{
    if (_pageColumnCount == value)
        return;
    _pageColumnCount = value;
    changed();
}

void ListPageVirtualLayout::setPageRowCount(qint32 value)
{
    if (_pageRowCount == value)
        return;
    _pageRowCount = value;
    changed();
}

void ListPageVirtualLayout::setPageAutoFill(bool value)
{
    if (_pageAutoFill == value)
        return;
    _pageAutoFill = value;
    changed();
}

void ListPageVirtualLayout::initVirtualLayout()
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return;
    const qint32 n = itemCountNow();
    realCellCount = n;
    const qint32 C = view->itemRendererColumnCount() > 0 ? view->itemRendererColumnCount() : 1;
    const qint32 R = view->itemRendererRowCount() > 0 ? view->itemRendererRowCount() : 1;
    realCellColumns = C;
    realCellRows = R;
    // Multiplied in 64 bits and capped, since two large settings could overflow qint32. Both
    // factors are at least 1, so the division below has no zero divisor.
    const qint64 cells = std::min<qint64>(qint64(C) * R, std::numeric_limits<qint32>::max());
    realCellPageCellCount = qint32(cells);
    // 25 items on pages of 3 x 4 cells give ceil(25 / 12) = 3 pages; an empty list still has one.
    realCellPageCount = std::max<qint32>(1, ceilInt(double(n) / double(cells)));
    _pageCount = realCellPageCount;

    // Pages stand one below the other unless a page column or row count is set.
    const Grid pageGrid = gridOf(realCellPageCount, _pageColumnCount, _pageRowCount);
    // Five pages with a page column count of 2 stand in 2 columns and 3 rows. When both counts are
    // set, the column count decides.
    realCellPageColumnCount = pageGrid.columns;
    realCellPageRowCount = pageGrid.rows;

    const double W = view->minHorizontalScrollPosition(), H = view->minVerticalScrollPosition();
    // Needs the columns and rows stored above, because a justified size divides the window by
    // them; the origin in turn needs the cell size.
    takeCellSize(40, 40);
    // Centring and the far edges measure against the window: every page is one window.
    takeOriginPoint(W, H);
    setContentSize(realCellPageColumnCount * W, realCellPageRowCount * H);
}

// With 3 x 2 cells a page and 2 page columns, item 16 is on page 16 / 6 + 1 = 3, which is page
// column 1, page row 2. Its place there is k = 4, so column 1, row 1 from 0: one pitch right, and
// one pitch plus one window height down from the origin.
QPointF ListPageVirtualLayout::getCellPosition(qint32 i) const
{
    const double W = _virtualLayoutView ? _virtualLayoutView->minHorizontalScrollPosition() : 0;
    const double H = _virtualLayoutView ? _virtualLayoutView->minVerticalScrollPosition() : 0;
    const double gap = _virtualLayoutView ? _virtualLayoutView->gap() : 0;
    // The lower bound of 1 keeps the divisions valid before the first initVirtualLayout(), when
    // these figures are still 0.
    const qint64 P = std::max(realCellPageCellCount, 1);
    const qint64 C = std::max(realCellColumns, 1);
    const qint64 pageColumns = std::max(realCellPageColumnCount, 1);
    const qint64 p = i / P + 1;
    const qint64 pc = (p - 1) % pageColumns + 1;
    const qint64 prow = (p + pageColumns - 1) / pageColumns; // ceil(p / page columns)
    const qint64 k = i % P;
    return QPointF(realCellOriginPoint.x() + double(k % C) * (realCellWidth + gap) + double(pc - 1) * W,
                   realCellOriginPoint.y() + double(k / C) * (realCellHeight + gap) + double(prow - 1) * H);
}

// Pages count row by row from 1: with a 2 x 2 page grid and a window of 300 x 200, the point (450,
// 250) lies in column 2, row 2, so on page 4. Points beyond the last column or row count as lying
// in it.
qint32 ListPageVirtualLayout::getPositionPage(double px, double py) const
{
    const double W = _virtualLayoutView ? _virtualLayoutView->minHorizontalScrollPosition() : 0;
    const double H = _virtualLayoutView ? _virtualLayoutView->minVerticalScrollPosition() : 0;
    qint64 column = qint64(floorInt(px / W)) + 1;
    if (column > realCellPageColumnCount)
        column = realCellPageColumnCount;
    qint64 row = qint64(floorInt(py / H)) + 1;
    if (row > realCellPageRowCount)
        row = realCellPageRowCount;
    return toInt32(double((row - 1) * realCellPageColumnCount + column));
}

void ListPageVirtualLayout::getCellPageShowIndices(qint32 p, std::vector<qint32>& into) const
{
    if (p < 1 || p > realCellPageCount)
        return;
    const double sx = realCellShowPoint.x(), sy = realCellShowPoint.y();
    const double X = _virtualLayoutView->horizontalScrollPosition(), Y = _virtualLayoutView->verticalScrollPosition();
    const double w = realCellWidth, h = realCellHeight;
    const qint32 n = std::min(realCellCount, itemCountNow());
    const qint64 P = realCellPageCellCount;
    for (qint64 i = (p - 1) * P; i < p * P; ++i) {
        // Indices rise, so the first one past the end finishes the page. With pageAutoFill the
        // loop runs on, and itemAt() gives those cells a null item.
        if (!_pageAutoFill && i >= n)
            break;
        const QPointF at = getCellPosition(qint32(i));
        // The comparisons are strict, so a cell that only touches the window's edge is left out.
        if (at.y() + h > sy && at.y() < Y && at.x() + w > sx && at.x() < X)
            into.push_back(qint32(i));
    }
}

std::vector<qint32> ListPageVirtualLayout::getCellShowIndices()
{
    std::vector<qint32> indices;
    IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return indices;
    // Has to come first: the overlap test and placeCells() both read the corner stored here.
    takeShowPoint();
    const double W = view->minHorizontalScrollPosition(), H = view->minVerticalScrollPosition();
    const double sx = realCellShowPoint.x(), sy = realCellShowPoint.y();
    // A window without area, cells without size or an unplaced window show nothing.
    if (!(W > 0) || !(H > 0) || !(realCellWidth > 0) || !(realCellHeight > 0) || !std::isfinite(sx)
        || !std::isfinite(sy) || realCellPageCellCount <= 0 || realCellPageColumnCount <= 0)
        return indices;
    // The far edges lie just outside the window, hence the 1 taken off: with sx = 0 and W = 300,
    // 299 falls in page column 1, where 300 would bring in column 2.
    const qint32 corners[] = {getPositionPage(sx, sy), getPositionPage(sx + W - 1, sy),
                              getPositionPage(sx, sy + H - 1), getPositionPage(sx + W - 1, sy + H - 1)};
    // When the window rests on one page, all four corners name it; it is examined once so that its
    // indices are not listed again.
    for (int c = 0; c < 4; ++c) {
        if (std::find(corners, corners + c, corners[c]) != corners + c)
            continue;
        getCellPageShowIndices(corners[c], indices);
    }
    return indices;
}

void ListPageVirtualLayout::updateVirtualLayout()
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return;
    // Before the first grid there is no page grid to find a page in.
    if (realCellPageColumnCount > 0 && realCellPageRowCount > 0)
        _page = getPositionPage(view->horizontalScrollPosition() - 1, view->verticalScrollPosition() - 1);
    // Without a data provider the page number is still brought up to date, but the cells stay as
    // they are.
    if (!view->dataProvider())
        return;
    placeCells();
}

} // namespace pexo::layout
