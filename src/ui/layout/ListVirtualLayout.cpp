/*
 * Maps a list's items onto a grid of equal cells and keeps visible renderers just for those in the
 * window. initVirtualLayout() works out the grid, the cell size, the content size and the first
 * cell's corner, in that order, since the later figures depend on the earlier ones.
 * updateVirtualLayout() then picks the indices in view and moves, hides or adds renderers to
 * match, which is all that scrolling needs. A hidden renderer remains a child of the list while it
 * waits in realCellCache for getCell() to show it again. A subclass can change which indices are
 * in view and where a cell lies, and still use placeCells().
 */
#include "ListVirtualLayout.h"

#include "ui/component/HorizontalAlign.h"
#include "ui/component/IItemRenderer.h"
#include "ui/component/VerticalAlign.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace pexo::layout {

using component::HorizontalAlign;
using component::IItemRenderer;
using component::VerticalAlign;
using platform::core::Value;

ListVirtualLayout::ListVirtualLayout() = default;
ListVirtualLayout::~ListVirtualLayout() = default;

qint32 ListVirtualLayout::toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Clamped rather than wrapped: only absurd settings get here.
    constexpr double lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
    // The clamp must precede the cast, because converting a double outside the range of qint32 is
    // undefined in C++. 1e12 becomes 2147483647, and -2.7 becomes -2.
    return qint32(std::clamp(std::trunc(value), lo, hi));
}

// Ten things give 3 columns x 4 rows with either 3 fixed columns or 4 fixed rows; a fixed column
// count wins over a row count. The quotient is taken in double so that ceilInt() sees the
// remainder. With n = 0 the axis that is not fixed comes out as 0, which callers have to expect.
ListVirtualLayout::Grid ListVirtualLayout::gridOf(qint32 n, qint32 fixedColumns, qint32 fixedRows)
{
    if (fixedColumns > 0)
        return {fixedColumns, ceilInt(double(n) / fixedColumns)};
    if (fixedRows > 0)
        return {ceilInt(double(n) / fixedRows), fixedRows};
    return {1, n};
}

void ListVirtualLayout::setVirtualLayoutView(IVirtualLayoutView* view)
{
    if (_virtualLayoutView.get() == view)
        return;
    // The grid figures and the cache are kept; getCell() later discards cached renderers that are
    // not children of the list it then serves.
    _virtualLayoutView.reset(view);
}

void ListVirtualLayout::initVirtualLayout()
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return;
    const qint32 n = itemCountNow();
    realCellCount = n;

    const Grid grid = gridOf(n, view->itemRendererColumnCount(), view->itemRendererRowCount());
    realCellColumns = grid.columns;
    realCellRows = grid.rows;

    // Reads the columns and rows just stored, and gridWidth() and gridHeight() below read the size
    // it sets.
    takeCellSize(100, 30);
    const double pl = view->paddingLeft(), pr = view->paddingRight();
    const double pt = view->paddingTop(), pb = view->paddingBottom();
    // Ten items in 2 columns of 100 x 30 cells with a gap of 5 and no padding make a content of
    // 205 x 170.
    setContentSize(pl + pr + gridWidth(), pt + pb + gridHeight());
    // Centring and the far edges measure against the content as read back from the list (the
    // window where the content is smaller).
    takeOriginPoint(view->maxHorizontalScrollPosition(), view->maxVerticalScrollPosition());
}

void ListVirtualLayout::takeCellSize(double defaultWidth, double defaultHeight)
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    const qint32 C = realCellColumns, R = realCellRows;
    const double W = view->minHorizontalScrollPosition(), H = view->minVerticalScrollPosition();
    const double gap = view->gap();
    // The size is settled in three steps, each overriding the one before: default, justified,
    // fixed. Justifying 3 columns in a window 330 wide, with paddings of 10 and a gap of 5, gives
    // (330 - 20 - 10) / 3 = 100. Large gaps or paddings can make the result negative, and
    // getCellShowIndices() then shows nothing.
    double w = defaultWidth, h = defaultHeight;
    // Justifying over no column (or no row) would divide by zero; the default size stays.
    if (view->horizontalAlign() == HorizontalAlign::JUSTIFY && C > 0)
        w = (W - view->paddingLeft() - view->paddingRight() - (C - 1) * gap) / C;
    if (view->verticalAlign() == VerticalAlign::JUSTIFY && R > 0)
        h = (H - view->paddingTop() - view->paddingBottom() - (R - 1) * gap) / R;
    // NaN means that the list has no fixed size on this axis.
    if (!std::isnan(view->itemRendererWidth()))
        w = view->itemRendererWidth();
    if (!std::isnan(view->itemRendererHeight()))
        h = view->itemRendererHeight();
    realCellWidth = w;
    realCellHeight = h;
}

double ListVirtualLayout::gridWidth() const
{
    const double gap = _virtualLayoutView ? _virtualLayoutView->gap() : 0;
    // One gap fewer than there are columns: 3 cells of 100 with a gap of 10 take 320. Without the
    // test, a grid of no columns would come out as minus one gap.
    return realCellColumns > 0 ? realCellWidth * realCellColumns + (realCellColumns - 1) * gap : 0;
}

double ListVirtualLayout::gridHeight() const
{
    const double gap = _virtualLayoutView ? _virtualLayoutView->gap() : 0;
    return realCellRows > 0 ? realCellHeight * realCellRows + (realCellRows - 1) * gap : 0;
}

// Must run after takeCellSize(), as centring and far-edge alignment subtract the grid's size. For
// a grid 320 wide in a span of 400, centring starts it at 40, and right alignment with a padding
// of 10 starts it at 70. Centring does not look at the paddings.
void ListVirtualLayout::takeOriginPoint(double spanWidth, double spanHeight)
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    const QString& ha = view->horizontalAlign();
    if (ha == HorizontalAlign::LEFT || ha == HorizontalAlign::JUSTIFY)
        realCellOriginPoint.setX(view->paddingLeft());
    else if (ha == HorizontalAlign::CENTER)
        realCellOriginPoint.setX((spanWidth - gridWidth()) / 2);
    else if (ha == HorizontalAlign::RIGHT)
        realCellOriginPoint.setX(spanWidth - gridWidth() - view->paddingRight());
    const QString& va = view->verticalAlign();
    if (va == VerticalAlign::TOP || va == VerticalAlign::JUSTIFY)
        realCellOriginPoint.setY(view->paddingTop());
    else if (va == VerticalAlign::MIDDLE)
        realCellOriginPoint.setY((spanHeight - gridHeight()) / 2);
    else if (va == VerticalAlign::BOTTOM)
        realCellOriginPoint.setY(spanHeight - gridHeight() - view->paddingBottom());
}

void ListVirtualLayout::setContentSize(double width, double height)
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    // The maximum scroll position doubles as the content size, because a scroll position marks the
    // window's far edge and so ends where the content ends.
    view->setMaxHorizontalScrollPosition(std::isfinite(width) ? width : 0);
    view->setMaxVerticalScrollPosition(std::isfinite(height) ? height : 0);
}

void ListVirtualLayout::clearVirtualLayout()
{
    // Visible cells are held by the list and not by the cache, so both have to be emptied.
    // Afterwards getCell() can only make new renderers, using the list's current renderer class.
    realCellCache.clear();
    if (IVirtualLayoutView* view = _virtualLayoutView.get())
        view->asComponent()->removeAllChild();
}

// At the start X equals W and the corner is 0; with W = 300 and X = 500 it is 200. placeCells()
// reads the stored point straight after getCellShowIndices(), so an override of that method has to
// call this too.
void ListVirtualLayout::takeShowPoint()
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    realCellShowPoint = QPointF(view->horizontalScrollPosition() - view->minHorizontalScrollPosition(),
                                view->verticalScrollPosition() - view->minVerticalScrollPosition());
}

qint32 ListVirtualLayout::getCellColumn(qint32 itemRendererColumn) const
{
    if (itemRendererColumn < 1)
        return 1;
    // With no columns this returns 0, which is no valid column; getCellShowIndices() rules out
    // such a grid beforehand.
    if (itemRendererColumn > realCellColumns)
        return realCellColumns;
    return itemRendererColumn;
}

qint32 ListVirtualLayout::getCellRow(qint32 itemRendererRow) const
{
    if (itemRendererRow < 1)
        return 1;
    if (itemRendererRow > realCellRows)
        return realCellRows;
    return itemRendererRow;
}

std::vector<qint32> ListVirtualLayout::getCellShowIndices()
{
    std::vector<qint32> indices;
    IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return indices;
    takeShowPoint();
    const double W = view->minHorizontalScrollPosition(), H = view->minVerticalScrollPosition();
    const double gap = view->gap();
    const double pw = realCellWidth + gap, ph = realCellHeight + gap;
    const double dx = realCellShowPoint.x() - realCellOriginPoint.x();
    const double dy = realCellShowPoint.y() - realCellOriginPoint.y();
    // The provider may have changed since the grid was made. The smaller count keeps indices
    // inside both, so added items wait for the next initVirtualLayout().
    const qint32 n = std::min(realCellCount, itemCountNow());
    // The pitches are divisors below, and a negative gap can bring one to zero or less even when
    // the cell has a size.
    if (n <= 0 || realCellColumns <= 0 || realCellRows <= 0 || !(pw > 0) || !(ph > 0) || !std::isfinite(pw)
        || !std::isfinite(ph) || !std::isfinite(dx) || !std::isfinite(dy) || !(realCellWidth > 0)
        || !(realCellHeight > 0))
        return indices;
    // Rounding up gives numbers from 1. With a row pitch of 35, dy = 80 and H = 100, the rows run
    // from ceil(80 / 35) = 3 to ceil(180 / 35) = 6; in 2 columns those are items 4 to 11. A
    // quotient of 0 is raised to 1 by the clamp.
    const qint32 c1 = getCellColumn(ceilInt(dx / pw));
    const qint32 r1 = getCellRow(ceilInt(dy / ph));
    const qint32 c2 = getCellColumn(ceilInt((dx + W) / pw));
    const qint32 r2 = getCellRow(ceilInt((dy + H) / ph));
    const qint64 C = realCellColumns;
    for (qint64 r = r1; r <= r2; ++r) {
        for (qint64 c = c1; c <= c2; ++c) {
            const qint64 i = (r - 1) * C + (c - 1);
            // The last row may be only partly filled: of 10 items in 3 columns, row 4 holds index
            // 9 alone.
            if (i < n)
                indices.push_back(qint32(i));
        }
    }
    return indices;
}

qint32 ListVirtualLayout::itemCountNow() const
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    // The conditional yields a copy of the shared pointer, whose life the reference extends, so
    // the items stay alive while they are read.
    const DataProvider& data = view ? view->dataProvider() : DataProvider();
    return data ? qint32(std::min<qsizetype>(data->size(), std::numeric_limits<qint32>::max())) : 0;
}

// In 3 columns, index 7 is in column 1 and row 2, counted from 0, so it lies one pitch right and
// two pitches down from the origin.
QPointF ListVirtualLayout::cellContentPosition(qint32 index) const
{
    const double gap = _virtualLayoutView ? _virtualLayoutView->gap() : 0;
    const qint32 C = std::max(realCellColumns, 1);
    return QPointF(realCellOriginPoint.x() + (index % C) * (realCellWidth + gap),
                   realCellOriginPoint.y() + (index / C) * (realCellHeight + gap));
}

Value ListVirtualLayout::itemAt(qint32 index) const
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    const DataProvider& data = view ? view->dataProvider() : DataProvider();
    if (!data || index < 0 || index >= data->size())
        return Value::null();
    return data->at(index);
}

// The caller must have checked that a view is attached. A reused renderer still carries its old
// index, item and position, so the caller also has to set these anew.
std::shared_ptr<IItemRenderer> ListVirtualLayout::getCell()
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    core::UIComponent* list = view->asComponent();
    while (!realCellCache.empty()) {
        std::shared_ptr<IItemRenderer> cell = realCellCache.back();
        realCellCache.pop_back();
        // A renderer another layout removed from the list meanwhile is no cell of it any more.
        if (cell && list->getChildIndex(cell->asComponent()) >= 0) {
            cell->asComponent()->setVisible(true);
            return cell;
        }
    }
    std::shared_ptr<IItemRenderer> cell = view->itemRendererClass().make();
    // As a child of the list, the renderer is found again by the scan in the next placeCells().
    list->addChild(cell->asComponent()->sharedFromThis());
    return cell;
}

void ListVirtualLayout::updateVirtualLayout()
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view || !view->dataProvider())
        return;
    placeCells();
}

void ListVirtualLayout::placeCells()
{
    IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return;
    // Comes before the corner is copied below, because this call refreshes realCellShowPoint.
    std::vector<qint32> shown = getCellShowIndices();
    // The indices that still lack a cell; each is taken out as soon as it has one.
    QSet<qint32> pending(shown.begin(), shown.end());
    core::UIComponent* list = view->asComponent();
    const platform::core::MaybeText labelField = view->labelField();
    const double w = realCellWidth, h = realCellHeight;
    const QPointF corner = realCellShowPoint;

    // A cell at content y 140 with the window's corner at 80 is placed at y 60 in the list. The
    // item is set again even for a cell that stays, so a replaced item shows up.
    auto place = [&](IItemRenderer* cell, qint32 index) {
        cell->setData(itemAt(index));
        cell->setLabelField(labelField);
        const QPointF at = cellContentPosition(index);
        core::UIComponent* c = cell->asComponent();
        c->setX(at.x() - corner.x());
        c->setY(at.y() - corner.y());
        c->setWidth(w);
        c->setHeight(h);
    };

    // The children as they stand: the reports below may run listeners that change them.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> children;
    children.reserve(size_t(list->numChildren()));
    for (int i = 0; i < list->numChildren(); ++i)
        children.push_back(list->getChildAt(i));
    for (const auto& child : children) {
        auto cell = std::dynamic_pointer_cast<IItemRenderer>(child);
        // Hidden renderers are in the cache already, and taking them again would enter them twice.
        // The index test skips children that a listener removed earlier in this loop.
        if (!cell || !child->visible() || list->getChildIndex(child.get()) < 0)
            continue;
        // This also catches a second visible cell with the same index, since the first one has
        // already taken it out of the set.
        if (!pending.contains(cell->index())) {
            realCellCache.push_back(cell);
            child->setVisible(false);
            view->itemRendererRemoved(cell.get());
            // The listener may have detached this layout, and the list must then be left alone.
            if (!_virtualLayoutView)
                return;
        } else {
            place(cell.get(), cell->index());
            pending.remove(cell->index());
        }
    }
    // Walks the vector rather than the set, whose order is not defined, so new cells are added and
    // reported in the order of the indices found.
    for (qint32 index : shown) {
        if (!pending.contains(index))
            continue;
        pending.remove(index);
        std::shared_ptr<IItemRenderer> cell = getCell();
        cell->setIndex(index);
        place(cell.get(), index);
        // Reported last, so that listeners see the cell with its index, item, position and size in
        // place.
        view->itemRendererAdded(cell.get());
        if (!_virtualLayoutView)
            return;
    }
}

} // namespace pexo::layout
