#pragma once
// The plain virtual grid, a list's default layout (a vertical list is a one-column grid).
// Items run row by row: item i sits in column i mod C and row floor(i / C), from 0. Only the
// cells that overlap the list's window have visible renderers; one that leaves the window is
// hidden, reported removed and cached, and the cache (last in, first out) is used before any
// new renderer is made, so scrolling makes no new components once a window's worth exists.
//
// Window and content: the list's scroll positions (X, Y) are the window's far edges, its
// minima (W, H) the window's size, so the window's top-left corner is (X - W, Y - H); cells
// are placed at their content position minus that corner.
//
// Degenerate grids show no cell and divide by nothing: no items, a cell count of 0 on an
// axis, a pitch that is not positive, or values that are not finite. Counts that come from
// a quotient follow the runtime's integer rule (NaN and infinities give 0).
#include "ui/core/InterfaceRef.h"
#include "ui/layout/IVirtualLayout.h"
#include "ui/layout/IVirtualLayoutView.h"

#include <QPointF>
#include <cmath>
#include <memory>
#include <vector>

namespace pexo::component { class IItemRenderer; }

namespace pexo::layout {

class ListVirtualLayout : public IVirtualLayout {
public:
    ListVirtualLayout();
    ~ListVirtualLayout() override;

    IVirtualLayoutView* virtualLayoutView() const override { return _virtualLayoutView.get(); }
    void setVirtualLayoutView(IVirtualLayoutView* view) override;
    void initVirtualLayout() override;
    // Drops the cache and, when attached, removes every child of the list (unreported).
    void clearVirtualLayout() override;
    void updateVirtualLayout() override;

    // The figures of the last grid and placement.
    qint32 cellCount() const { return realCellCount; }
    qint32 cellColumns() const { return realCellColumns; }
    qint32 cellRows() const { return realCellRows; }
    double cellWidth() const { return realCellWidth; }
    double cellHeight() const { return realCellHeight; }
    QPointF cellOriginPoint() const { return realCellOriginPoint; }
    int cachedCellCount() const { return int(realCellCache.size()); }

protected:
    // The visible item indices, row by row.
    virtual std::vector<qint32> getCellShowIndices();
    // A renderer from the cache (made visible) or a new one added to the list.
    std::shared_ptr<component::IItemRenderer> getCell();
    // Column or row numbers from 1, clamped into the grid.
    qint32 getCellColumn(qint32 itemRendererColumn) const;
    qint32 getCellRow(qint32 itemRendererRow) const;
    // Where a cell's top-left corner lies in content coordinates.
    virtual QPointF cellContentPosition(qint32 index) const;
    // Steps 2 to 4 of the placement: cells leaving the window cached, the others placed,
    // the new ones taken from the cache or made.
    void placeCells();
    // The item at an index, none past the end (the data provider may have shrunk since the
    // grid was computed, and filled-up pages ask past it on purpose).
    platform::core::Value itemAt(qint32 index) const;
    // The window's corner from the list's positions, stored as realCellShowPoint.
    void takeShowPoint();
    // The content size given to the list; values that are not finite count as none.
    void setContentSize(double width, double height);
    // The cell size over C x R cells: the default, justified across the window inside the
    // paddings where the alignment says "justify" (never over no column or row), then a fixed
    // size where the list has one.
    void takeCellSize(double defaultWidth, double defaultHeight);
    // The first cell's corner for a grid of C x R cells of the current size within a span of
    // spanWidth x spanHeight: the paddings for "left"/"top" and "justify", centred in the whole
    // span, or a padding short of its far edge. Other texts leave the coordinate as it was.
    void takeOriginPoint(double spanWidth, double spanHeight);
    // Width and height of the grid of cells, gaps included (0 without columns or rows).
    double gridWidth() const;
    double gridHeight() const;

    // The number of items the data provider holds now.
    qint32 itemCountNow() const;

    // Columns and rows for n things: a fixed column count (rows as needed), else a fixed row
    // count (columns as needed), else one column of n rows.
    struct Grid {
        qint32 columns;
        qint32 rows;
    };
    static Grid gridOf(qint32 n, qint32 fixedColumns, qint32 fixedRows);

    static qint32 toInt32(double value);
    static qint32 ceilInt(double value) { return toInt32(std::ceil(value)); }
    static qint32 floorInt(double value) { return toInt32(std::floor(value)); }

    core::InterfaceRef<IVirtualLayoutView> _virtualLayoutView;
    qint32 realCellCount = 0;
    qint32 realCellColumns = 0;
    qint32 realCellRows = 0;
    double realCellWidth = 0;
    double realCellHeight = 0;
    QPointF realCellOriginPoint{0, 0};
    QPointF realCellShowPoint{0, 0};
    std::vector<std::shared_ptr<component::IItemRenderer>> realCellCache;
};

} // namespace pexo::layout
