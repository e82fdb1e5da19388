// The plain and paged virtual grids under a list on the headless stage: which cells exist,
// where they stand, the content size, page counts and `page`, and that scrolling back and
// forth reuses cells instead of making new ones.
#include "ui/UiFixture.h"

#include "ui/component/DefaultItemRenderer.h"
#include "ui/component/List.h"
#include "ui/helper/ScrollHelper.h"
#include "ui/layout/ListPageVirtualLayout.h"
#include "ui/layout/ListVirtualLayout.h"

#include <set>

using namespace pexo;
using pexo::component::DefaultItemRenderer;
using pexo::component::IItemRenderer;
using pexo::component::List;
using pexo::layout::ListPageVirtualLayout;
using pexo::layout::ListVirtualLayout;
using platform::core::Value;

namespace {

// Cell positions in content coordinates, read from the layout itself.
template <class Base>
class Probe : public Base {
public:
    // Base is a template parameter, so the inherited function is found only through this->.
    QPointF at(qint32 index) const { return this->cellContentPosition(index); }
};
using PlainProbe = Probe<ListVirtualLayout>;
using PageProbe = Probe<ListPageVirtualLayout>;

// Item i holds the value i + 1. An empty cell can therefore be told from a filled one by its data
// alone.
layout::DataProvider numbered(int n)
{
    auto data = std::make_shared<QList<Value>>();
    for (int i = 0; i < n; ++i)
        data->append(Value(i + 1)); // never 0: every cell has data
    return data;
}

class VirtualLayoutTest : public test::UiFixture {
protected:
    // The fixture sets up the stage first, and makeRoot() then builds on it.
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
    }

    // Returns after one frame, so the list is already laid out with default cells. Tests that
    // change columns, sizes or alignment afterwards need another frame() before they look at the
    // result.
    std::shared_ptr<List> addList(double w, double h, std::shared_ptr<layout::IVirtualLayout> layout, int items)
    {
        auto list = std::make_shared<List>();
        list->setWidth(w);
        list->setHeight(h);
        list->setVirtualLayout(std::move(layout));
        list->setDataProvider(numbered(items));
        root->addChild(list);
        frame();
        return list;
    }

    // Visible cells: index -> position in the list's window.
    static std::map<qint32, QPointF> shown(const List& list)
    {
        // The map sorts by item index, whatever order the children have. That order is not
        // dependable, because cells are reused for other items.
        std::map<qint32, QPointF> out;
        for (int i = 0; i < list.numChildren(); ++i) {
            auto child = list.getChildAt(i);
            auto* cell = dynamic_cast<IItemRenderer*>(child.get());
            // Cells that are out of use may stay in the list as hidden children, so only visible
            // ones count as shown.
            if (cell && child->visible())
                out[cell->index()] = QPointF(cell->asComponent()->x(), cell->asComponent()->y());
        }
        return out;
    }
    static std::vector<qint32> indices(const List& list)
    {
        std::vector<qint32> out;
        for (const auto& [i, p] : shown(list))
            out.push_back(i);
        return out;
    }
    // Both ends are included: range(0, 3) holds four indices.
    static std::vector<qint32> range(qint32 from, qint32 to)
    {
        std::vector<qint32> out;
        for (qint32 i = from; i <= to; ++i)
            out.push_back(i);
        return out;
    }
};

} // namespace

TEST_F(VirtualLayoutTest, OneColumnShowsTheCellsInTheWindowAndTheRowOnItsEdge)
{
    auto list = addList(100, 100, std::make_shared<ListVirtualLayout>(), 10);
    list->setItemRendererHeight(30);
    frame();
    // Rows are 30 high in a window of 100, so row 3, from 90 to 120, is the last one that shows in
    // part.
    EXPECT_EQ(indices(*list), range(0, 3));
    // Scroll positions name the far edge of the window and not its top. The maximum is therefore
    // the whole content height, 10 x 30, and a list at rest stands at its own height.
    EXPECT_EQ(list->maxVerticalScrollPosition(), 300);
    // The window now covers 30 to 130. Row 4, from 120 to 150, comes in, and row 0 ends exactly at
    // the window's upper edge.
    list->setVerticalScrollPosition(130);
    frame();
    EXPECT_EQ(indices(*list), range(0, 4)) << "row 1 stays: the window's edge lies on its boundary";
    EXPECT_EQ(shown(*list)[1], QPointF(0, 0));
    EXPECT_EQ(shown(*list)[0], QPointF(0, -30));
}

TEST_F(VirtualLayoutTest, PlainGridsByColumnOrRowCount)
{
    auto layout = std::make_shared<PlainProbe>();
    auto list = addList(400, 300, layout, 7);
    list->setItemRendererColumnCount(3);
    list->setGap(5);
    list->setPadding(10);
    // Keeps the rows at their default height.
    list->setVerticalAlign("top");
    frame();
    EXPECT_EQ(layout->cellColumns(), 3);
    // Seven items in three columns need three rows, the last holding a single item.
    EXPECT_EQ(layout->cellRows(), 3);
    // Justified across: (400 - 20 - 2 x 5) / 3; the default height 30.
    EXPECT_NEAR(layout->cellWidth(), 370.0 / 3, 1e-9);
    EXPECT_EQ(layout->cellHeight(), 30);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 300) << "content 10 + 10 + 3 x 30 + 2 x 5 reads back as the window";
    // A window lower than the content makes the real content height visible: 10 + 10 + 3 x 30 + 2
    // x 5 = 120.
    list->setHeight(50);
    frame();
    EXPECT_EQ(list->maxVerticalScrollPosition(), 120);

    // The column count has to go back to 0 so that the row count decides. Seven items in two rows
    // then need four columns.
    list->setItemRendererColumnCount(0);
    list->setItemRendererRowCount(2);
    // Switches off the justified width, so the cells fall back to 100. The step is 105 across and
    // 35 down, gaps included.
    list->setHorizontalAlign("left");
    frame();
    EXPECT_EQ(layout->cellColumns(), 4);
    EXPECT_EQ(layout->cellRows(), 2);
    // Items 0 to 3 in the first row, 4 to 6 in the second.
    for (qint32 i = 0; i < 7; ++i)
        EXPECT_EQ(layout->at(i), QPointF(10 + (i % 4) * 105, 10 + (i / 4) * 35)) << i;
    // Comes to 435, more than the window's 400, so this time the content itself is the maximum.
    EXPECT_EQ(list->maxHorizontalScrollPosition(), 10 + 10 + 4 * 100 + 3 * 5);
}

TEST_F(VirtualLayoutTest, AlignmentsAndFixedSizes)
{
    auto layout = std::make_shared<PlainProbe>();
    auto list = addList(300, 200, layout, 4);
    list->setItemRendererColumnCount(2);
    list->setItemRendererWidth(50);
    list->setItemRendererHeight(20);
    list->setPadding(7);
    // One pair of alignments and the expected position of cell 0. The cells have a fixed size, so
    // only the origin may move.
    struct Row {
        const char* h;
        const char* v;
        QPointF origin;
    };
    // Content 2 x 50 wide and 2 x 20 high, narrower than the 300 x 200 window.
    const Row rows[] = {
        {"justify", "justify", {7, 7}},     // a fixed size wins over justification
        {"left", "top", {7, 7}},
        {"center", "middle", {100, 80}},    // the whole window, paddings disregarded
        {"right", "bottom", {300 - 100 - 7, 200 - 40 - 7}},
    };
    for (const Row& row : rows) {
        list->setHorizontalAlign(row.h);
        list->setVerticalAlign(row.v);
        frame();
        EXPECT_EQ(layout->cellWidth(), 50) << row.h;
        EXPECT_EQ(layout->cellOriginPoint(), row.origin) << row.h << "/" << row.v;
        // Cell 3 is the second in the second row, one cell size away from the origin in both
        // directions. The list is not scrolled, so window and content coordinates agree.
        EXPECT_EQ(shown(*list)[3], row.origin + QPointF(50, 20)) << row.h;
    }
}

TEST_F(VirtualLayoutTest, DefaultCellsAre100By30PlainAnd40By40Paged)
{
    auto plain = std::make_shared<ListVirtualLayout>();
    auto a = addList(300, 300, plain, 3);
    // The width would be stretched to fill the window under justification, and the default would
    // not be seen.
    a->setHorizontalAlign("left");
    frame();
    EXPECT_EQ(plain->cellWidth(), 100);
    EXPECT_EQ(plain->cellHeight(), 30);
    auto paged = std::make_shared<ListPageVirtualLayout>();
    auto b = addList(300, 300, paged, 3);
    b->setHorizontalAlign("left");
    frame();
    EXPECT_EQ(paged->cellWidth(), 40);
    EXPECT_EQ(paged->cellHeight(), 40);
}

TEST_F(VirtualLayoutTest, PagedGridCellsPagesAndContent)
{
    const double W = 300, H = 300;
    auto layout = std::make_shared<PageProbe>();
    auto list = addList(W, H, layout, 20);
    list->setItemRendererColumnCount(3);
    list->setItemRendererRowCount(3);
    list->setGap(6);
    layout->setPageRowCount(1);
    frame();
    EXPECT_TRUE(list->pageScrollEnabled());
    // Nine cells a page make three pages of 20 items, the last with two.
    EXPECT_EQ(layout->pageCount(), 3);
    EXPECT_EQ(layout->pageColumns(), 3);
    // A page is as wide as the window, and one row of pages puts the three side by side.
    EXPECT_EQ(list->maxHorizontalScrollPosition(), 3 * W);
    EXPECT_EQ(list->maxVerticalScrollPosition(), H);
    // ox is where the first column starts within a page, and pw is the step from one column to the
    // next.
    const double ox = layout->cellOriginPoint().x(), pw = layout->cellWidth() + 6;
    EXPECT_EQ(layout->at(9), QPointF(ox + W, 0)) << "the first cell of page 2";
    // Item 19 is 2 x 9 + 1: two whole pages to the right and one column in.
    EXPECT_EQ(layout->at(19), QPointF(ox + pw + 2 * W, 0)) << "the second cell of page 3";
    EXPECT_EQ(indices(*list), range(0, 8));
    EXPECT_EQ(layout->page(), 1);

    // Without page counts the pages stand one below the other.
    layout->setPageRowCount(0);
    frame();
    EXPECT_EQ(list->maxHorizontalScrollPosition(), W);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 3 * H);
    EXPECT_EQ(layout->at(9).y(), H);

    // Two page columns and five pages: three page rows, page 3 in row 2, column 1.
    list->setDataProvider(numbered(45));
    layout->setPageColumnCount(2);
    frame();
    EXPECT_EQ(layout->pageCount(), 5);
    EXPECT_EQ(layout->pageRows(), 3);
    EXPECT_EQ(list->maxHorizontalScrollPosition(), 2 * W);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 3 * H);
    // Item 18 opens the third page. With two pages to a row, that page stands first in the second
    // row.
    EXPECT_EQ(layout->at(18), QPointF(ox, H));
    // The positions name the window's right and lower edges, so W and 2 x H put the window on the
    // first page column and the second page row. That is page 1 x 2 + 0 + 1 = 3, with items 18 to
    // 26.
    list->setHorizontalScrollPosition(W);
    list->setVerticalScrollPosition(2 * H);
    frame();
    EXPECT_EQ(layout->page(), 3);
    EXPECT_EQ(indices(*list), range(18, 26));

    // Assigning a page changes nothing.
    layout->setPage(5);
    EXPECT_EQ(layout->page(), 3);
}

TEST_F(VirtualLayoutTest, EmptyAndFilledUpPages)
{
    auto layout = std::make_shared<ListPageVirtualLayout>();
    auto list = addList(300, 300, layout, 0);
    list->setItemRendererColumnCount(3);
    list->setItemRendererRowCount(3);
    frame();
    // An empty list still counts as one page, but it creates no cells until filling up is switched
    // on.
    EXPECT_EQ(layout->pageCount(), 1);
    EXPECT_EQ(list->numChildren(), 0);
    layout->setPageAutoFill(true);
    frame();
    EXPECT_EQ(indices(*list), range(0, 8)) << "a whole page of empty cells";
    for (int i = 0; i < list->numChildren(); ++i)
        EXPECT_TRUE(dynamic_cast<IItemRenderer*>(list->getChildAt(i).get())->data().isNullish());

    // 20 items and 9 cells a page: page 3 shows 9 cells, the last 7 empty.
    list->setDataProvider(numbered(20));
    frame();
    // No page counts are set, so the pages stand below one another, and 900 is the lower edge of
    // the third.
    list->setVerticalScrollPosition(900);
    frame();
    EXPECT_EQ(layout->page(), 3);
    EXPECT_EQ(indices(*list), range(18, 26));
    int empty = 0;
    for (int i = 0; i < list->numChildren(); ++i) {
        auto* cell = dynamic_cast<IItemRenderer*>(list->getChildAt(i).get());
        // Hidden cells kept for reuse are left out. Page 3 has items 18 and 19 only, so seven of
        // its nine cells have no data.
        if (cell->asComponent()->visible() && cell->data().isNullish())
            ++empty;
    }
    EXPECT_EQ(empty, 7);
}

TEST_F(VirtualLayoutTest, PageFollowsTheWindowsBottomRightPixel)
{
    auto layout = std::make_shared<ListPageVirtualLayout>();
    auto list = addList(300, 300, layout, 20);
    list->setItemRendererColumnCount(3);
    list->setItemRendererRowCount(3);
    layout->setPageRowCount(1);
    frame();
    struct Row {
        double X;
        qint32 page;
    };
    // Forward from page 1: page 2 from the first pixel. Back from page 2: page 2 until the
    // window is fully on page 1 again.
    const Row rows[] = {{300, 1}, {301, 2}, {450, 2}, {600, 2}, {601, 3}, {599, 2}, {301, 2}, {300, 1}};
    for (const Row& row : rows) {
        list->setHorizontalScrollPosition(row.X);
        frame();
        EXPECT_EQ(layout->page(), row.page) << row.X;
    }
    // Halfway between two pages both pages' cells in the window are shown.
    list->setHorizontalScrollPosition(450);
    frame();
    // The window covers 150 to 450. Item 2 is in the third column of page 1, from 200 to 300, and
    // item 9 opens page 2 at 300.
    const auto mid = indices(*list);
    EXPECT_TRUE(std::find(mid.begin(), mid.end(), 2) != mid.end());
    EXPECT_TRUE(std::find(mid.begin(), mid.end(), 9) != mid.end());
}

TEST_F(VirtualLayoutTest, ScrollingBackAndForthReusesCells)
{
    auto layout = std::make_shared<ListPageVirtualLayout>();
    auto list = addList(300, 300, layout, 500);
    list->setItemRendererColumnCount(3);
    list->setItemRendererRowCount(3);
    layout->setPageRowCount(1);
    frame();
    int most = 0;
    for (int pass = 0; pass < 3; ++pass) {
        // Steps of a quarter page stop between pages as well as on them, so cells of two pages are
        // needed at the same time.
        for (double X = 300; X <= 3000; X += 75) {
            list->setHorizontalScrollPosition(X);
            frame();
            // numChildren() includes hidden cells, so this is the number created and not the
            // number shown.
            most = std::max(most, list->numChildren());
        }
        for (double X = 3000; X >= 300; X -= 75) {
            list->setHorizontalScrollPosition(X);
            frame();
        }
    }
    EXPECT_LE(list->numChildren(), 18) << "never more than two pages' worth";
    // The later passes must end with the same number of cells as the peak, which shows that no
    // cells are piled up from one pass to the next.
    EXPECT_EQ(list->numChildren(), most);
    EXPECT_EQ(indices(*list), range(0, 8));

    // The plain grid alike.
    auto plain = addList(200, 100, std::make_shared<ListVirtualLayout>(), 1000);
    // The number of cells at rest serves as the measure for the plain grid.
    const int first = plain->numChildren();
    for (int pass = 0; pass < 2; ++pass) {
        // 45 is one and a half rows, so the window's edges fall sometimes on a row boundary and
        // sometimes inside a row. On a boundary one more row is kept, which the check below allows
        // for.
        for (double Y = 100; Y <= 3000; Y += 45) {
            plain->setVerticalScrollPosition(Y);
            frame();
        }
        for (double Y = 3000; Y >= 100; Y -= 45) {
            plain->setVerticalScrollPosition(Y);
            frame();
        }
    }
    EXPECT_LE(plain->numChildren(), first + 1);
}

TEST_F(VirtualLayoutTest, PagedListsWithoutAreaShowNothing)
{
    // A page without width or height gives nothing to divide a scroll position by, so each
    // direction is tried alone and then both together.
    for (QSizeF size : {QSizeF(0, 300), QSizeF(300, 0), QSizeF(0, 0)}) {
        auto layout = std::make_shared<ListPageVirtualLayout>();
        auto list = addList(size.width(), size.height(), layout, 20);
        list->setItemRendererColumnCount(3);
        list->setItemRendererRowCount(3);
        // Filling up would ask for nine empty cells a page; without an area even these must not
        // appear.
        layout->setPageAutoFill(true);
        frame();
        list->setHorizontalScrollPosition(50);
        frame();
        EXPECT_EQ(list->numChildren(), 0) << size.width() << "x" << size.height();
        EXPECT_GE(layout->pageCount(), 1);
        // Leaves the root empty for the next size.
        root->removeChild(list.get());
    }
    EXPECT_TRUE(uncaught.isEmpty());
}

TEST_F(VirtualLayoutTest, AFlingTurnsOnePageAndTheCellsFollow)
{
    auto layout = std::make_shared<ListPageVirtualLayout>();
    auto list = addList(300, 300, layout, 30);
    list->setItemRendererColumnCount(3);
    list->setItemRendererRowCount(3);
    layout->setPageRowCount(1);
    list->setHorizontalScrollEnabled(true);
    list->setVerticalScrollEnabled(false);
    frame();
    driver->press(150, 150);
    for (int i = 1; i <= 4; ++i) {
        // The clock moves on before each move, so the drag has a speed: 40 pixels in 40
        // milliseconds. That is a small part of the 300-pixel page, yet it has to turn it.
        clock.advance(10);
        driver->move(150 - 10 * i, 150);
    }
    driver->release(110, 150);
    // Twelve frames of 50 milliseconds give the page turn 600 milliseconds to come to rest.
    for (int i = 0; i < 12; ++i) {
        clock.advance(50);
        frame();
    }
    // The far edge of page 2. One fling turns one page, however many follow.
    EXPECT_EQ(list->horizontalScrollPosition(), 600);
    EXPECT_EQ(layout->page(), 2);
    EXPECT_EQ(indices(*list), range(9, 17));
    // The first cell of page 2 stands in the window where cell 0 stood before, so the cells moved
    // along with the scroll position.
    EXPECT_EQ(shown(*list)[9], layout->cellOriginPoint());
}
