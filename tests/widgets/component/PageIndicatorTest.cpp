// The page dots under a paged grid: how many dots for how many dishes and page sizes (never a
// division by zero or a NaN size), which dot is lit on which page, following scroll steps and
// drags, and the hooks' ownership; on screen at the first, middle and last page.
#include "support/ScreenFixture.h"

#include "component/ButtonGroupButtonForPageIndicator.h"
#include "component/PageIndicator.h"
#include "layout/ListPageVirtualLayoutForIndicator.h"

#include "ui/component/DefaultItemRenderer.h"
#include "ui/component/List.h"

#include <climits>
#include <cmath>

using namespace screentest;
using orvalen::component::ButtonGroupButtonForPageIndicator;
using orvalen::component::PageIndicator;
using orvalen::layout::ListPageVirtualLayoutForIndicator;
using pexo::component::List;
using platform::core::Value;

namespace {

// Joins a paged List, its page layout and a PageIndicator, then checks the number of dots, their
// total width and the lit one as data, page size and scrolling change. build() gives one layout
// object to both sides: the grid brings dishes and scroll position to it, and the indicator takes
// page count and page from it. Changes reach the dots through the layout's callbacks, and the
// tests let frames pass before reading them. The last test follows those callbacks as one
// indicator replaces another and is then destroyed.
const QStringList kDishes = {
    "宫保鸡丁", "麻婆豆腐", "鱼香肉丝", "回锅肉",   "水煮鱼",   "东坡肉",   "白切鸡", "清蒸鲈鱼", "糖醋排骨",
    "干煸豆角", "蒜蓉西兰花", "酸辣土豆丝", "扬州炒饭", "葱油拌面", "小笼包",   "担担面", "红烧狮子头", "蚝油生菜",
    "剁椒鱼头", "口水鸡",   "夫妻肺片", "毛血旺",   "辣子鸡",   "京酱肉丝", "地三鲜", "拍黄瓜",   "西湖牛肉羹",
};

// Makes n rows holding the one field the grid uses as its label. The 27 names repeat by modulo, so
// row 27 has the first name again and 600 rows are possible; 0 gives an empty list, not a null
// pointer.
pexo::layout::DataProvider dishes(int n)
{
    auto data = std::make_shared<QList<Value>>();
    for (int i = 0; i < n; ++i)
        data->append(Value::object({{"descript", kDishes[i % kDishes.size()]}}));
    return data;
}

class PageIndicatorTest : public ScreenFixture {
protected:
    static constexpr double W = 600, H = 390;

    void SetUp() override
    {
        ScreenFixture::SetUp();
        makeRoot();
        addBackdrop(0x2D2C35);
    }

    void build(int dishCount, int columns = 3, int rows = 3)
    {
        layout = std::make_shared<ListPageVirtualLayoutForIndicator>();
        layout->setPageRowCount(1);
        grid = std::make_shared<List>();
        grid->setX(212);
        grid->setY(100);
        grid->setWidth(W);
        grid->setHeight(H);
        grid->setBackgroundAlpha(0);
        grid->setBorderAlpha(0);
        grid->setHorizontalScrollEnabled(true);
        grid->setVerticalScrollEnabled(false);
        grid->setLabelField(QStringLiteral("descript"));
        grid->setItemRendererColumnCount(columns);
        grid->setItemRendererRowCount(rows);
        grid->setPadding(10);
        grid->setGap(10);
        grid->setHorizontalAlign(QStringLiteral("justify"));
        grid->setVerticalAlign(QStringLiteral("justify"));
        grid->setVirtualLayout(layout);
        grid->setDataProvider(dishes(dishCount));
        root->addChild(grid);
        indicator = std::make_shared<PageIndicator>();
        // This must be the very layout the grid was given, as the indicator has no other link to
        // the grid.
        indicator->setPageLayout(layout);
        indicator->setY(510);
        root->addChild(indicator);
        advanceFrames(3);
        // Centring has to wait for the frames above, because the width depends on the number of
        // dots: three dots are 48 wide and go to x 488.
        centreIndicator();
    }

    void centreIndicator()
    {
        indicator->setX(512 - indicator->width() / 2);
        advanceFrames(1);
    }

    void showPage(int page)
    {
        // Pages count from 1 and page p rests at 600 * p, so the first page is at 600 and not at
        // 0, and showPage(2) scrolls to 1200.
        grid->setHorizontalScrollPosition(W * page);
        advanceFrames(2);
    }

    std::vector<std::shared_ptr<ButtonGroupButtonForPageIndicator>> dots() const
    {
        std::vector<std::shared_ptr<ButtonGroupButtonForPageIndicator>> out;
        for (const auto& d : findAll<ButtonGroupButtonForPageIndicator>(indicator.get()))
            if (d->visible())
                out.push_back(d);
        // Sorted by index so that dots()[0] is the first dot, whatever order findAll returns.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }

    // The lit dot as seen on screen: the one whose picture differs from all the others.
    int litDotOnScreen(const QImage& shot) const
    {
        const auto all = dots();
        std::vector<QImage> looks;
        for (const auto& d : all) {
            const QPoint p = stagePoint(*d, 0, 0);
            looks.push_back(shot.copy(p.x(), p.y(), 16, 16));
        }
        int lit = -1;
        for (size_t i = 0; i < looks.size(); ++i) {
            int same = 0;
            for (size_t j = 0; j < looks.size(); ++j)
                same += (i != j && looks[i] == looks[j]) ? 1 : 0;
            // A dot without a twin is the lit one. This needs three dots or more: with two, each
            // differs from the other and the result is -2. A single dot gives 0, and -1 means that
            // none stands out.
            if (same == 0) {
                if (lit != -1)
                    return -2;  // more than one stands out
                lit = int(i);
            }
        }
        return lit;
    }

    std::shared_ptr<ListPageVirtualLayoutForIndicator> layout;
    std::shared_ptr<List> grid;
    std::shared_ptr<PageIndicator> indicator;
};

} // namespace

TEST(PageIndicatorRules, DotCountAndLitDotStayInsideTheDots)
{
    // The count is held between 1 and 500: 0 and -4 still give one dot, 501 and INT_MAX give 500.
    const struct {
        qint32 pageCount;
        qint32 dots;
    } counts[] = {{1, 1}, {3, 3}, {0, 1}, {-4, 1}, {500, 500}, {501, 500}, {INT_MAX, 500}};
    for (const auto& row : counts)
        EXPECT_EQ(PageIndicator::dotCountFor(row.pageCount), row.dots) << row.pageCount;

    // Pages count from 1 and dots from 0, so page 2 of 3 lights index 1. A page out of range
    // lights the nearest end: 4 of 3 gives 2, -7 gives 0. With no dots the index is -1.
    const struct {
        qint32 page, dots, index;
    } lit[] = {{1, 3, 0}, {2, 3, 1}, {3, 3, 2}, {4, 3, 2}, {0, 3, 0}, {-7, 3, 0}, {INT_MAX, 500, 499}, {1, 0, -1}};
    for (const auto& row : lit)
        EXPECT_EQ(PageIndicator::dotIndexFor(row.page, row.dots), row.index) << row.page << "/" << row.dots;
}

TEST_F(PageIndicatorTest, OneDotPerPageSixteenPixelsEachWhateverTheData)
{
    // The expected dots are the dishes divided by columns * rows, rounded up: 19 at 9 a page gives
    // 3, and 19 at 8 a page also gives 3. No dishes still leave one dot.
    const struct {
        const char* name;
        int dishes, columns, rows;
        int dots;
    } rows[] = {
        {"empty category", 0, 3, 3, 1},
        {"one dish", 1, 3, 3, 1},
        {"one full page", 9, 3, 3, 1},
        {"one over a page", 10, 3, 3, 2},
        {"19 on 3 x 3", 19, 3, 3, 3},
        {"exactly three pages", 27, 3, 3, 3},
        {"4 x 2 pages", 19, 4, 2, 3},
        {"one dish a page, capped", 600, 1, 1, 500},
    };
    for (const auto& row : rows) {
        build(row.dishes, row.columns, row.rows);
        EXPECT_EQ(int(indicator->dataProvider()->size()), row.dots) << row.name;
        EXPECT_EQ(indicator->width(), 16 * row.dots) << row.name;
        EXPECT_EQ(indicator->height(), 16) << row.name;
        EXPECT_EQ(indicator->selectedIndex(), 0) << row.name;
        // build() adds a new grid and indicator for the next row, so the old pair leaves the root
        // first.
        root->removeChild(grid.get());
        root->removeChild(indicator.get());
    }
}

TEST_F(PageIndicatorTest, PageSizesOfZeroOrBelowShowWholeDotsAndNoNaN)
{
    // Multiplied out, these sizes give zero or a negative number of dishes a page, which is no
    // usable divisor for the 7 dishes.
    const struct {
        int columns, rows;
    } sizes[] = {{0, 0}, {0, 3}, {3, 0}, {-2, 3}, {3, -1}};
    for (const auto& size : sizes) {
        build(7, size.columns, size.rows);
        const double w = indicator->width();
        EXPECT_TRUE(std::isfinite(w)) << size.columns << "x" << size.rows;
        EXPECT_GE(layout->pageCount(), 1);
        // The exact page count for such sizes is left open; the width only has to agree with it at
        // 16 pixels a dot.
        EXPECT_EQ(w, 16.0 * PageIndicator::dotCountFor(layout->pageCount())) << size.columns << "x" << size.rows;
        EXPECT_EQ(indicator->selectedIndex(), 0);
        root->removeChild(grid.get());
        root->removeChild(indicator.get());
    }
}

TEST_F(PageIndicatorTest, FirstPageLightsTheFirstDot)
{
    build(27);
    const QImage shot = screenshot(QRect(192, 80, 640, 470));
    ASSERT_EQ(dots().size(), 3u);
    EXPECT_EQ(indicator->selectedIndex(), 0);
    EXPECT_TRUE(dots()[0]->selected());
    // Checked in the picture as well, since selectedIndex could be right while another dot is
    // drawn lit.
    EXPECT_EQ(litDotOnScreen(shot), 0);
    EXPECT_EQ(indicator->width(), 48);
}

TEST_F(PageIndicatorTest, MiddlePageLightsTheMiddleDot)
{
    build(27);
    showPage(2);
    const QImage shot = screenshot(QRect(192, 80, 640, 470));
    EXPECT_EQ(layout->page(), 2);
    EXPECT_EQ(indicator->selectedIndex(), 1);
    EXPECT_EQ(litDotOnScreen(shot), 1);
}

TEST_F(PageIndicatorTest, LastPageLightsTheLastDot)
{
    // 19 dishes at 9 a page leave a single dish on page 3, so a partly filled page has to count as
    // well.
    build(19);
    showPage(3);
    const QImage shot = screenshot(QRect(192, 80, 640, 470));
    EXPECT_EQ(layout->page(), 3);
    EXPECT_EQ(indicator->selectedIndex(), 2);
    EXPECT_EQ(litDotOnScreen(shot), 2);
    // The dots take no touches: a tap on the first dot leaves the third lit.
    tap(*dots()[0]);
    advanceFrames(1);
    EXPECT_EQ(indicator->selectedIndex(), 2);
}

TEST_F(PageIndicatorTest, DotsFollowEveryScrollStepOfAPageTurn)
{
    build(27);
    // A quick drag to the left turns one page; the grid slides there step by step.
    dragFrom(stageCentre(*grid), -60, 0, 3);
    bool litMidway = false;
    // The limit of 40 frames makes a slide that never arrives fail below instead of looping
    // forever.
    for (int i = 0; i < 40 && grid->horizontalScrollPosition() != 2 * W; ++i) {
        advanceFrames(1);
        EXPECT_EQ(indicator->selectedIndex(), layout->page() - 1) << "frame " << i;
        const double x = grid->horizontalScrollPosition();
        // Strictly between the rest positions 600 and 1200, so the flag shows that the dot changes
        // before the slide ends.
        if (x > W && x < 2 * W && indicator->selectedIndex() == 1)
            litMidway = true;
    }
    EXPECT_EQ(grid->horizontalScrollPosition(), 2 * W);
    EXPECT_TRUE(litMidway) << "the second dot lights while the page is still sliding";
    EXPECT_EQ(indicator->selectedIndex(), 1);
    // New data: the dots are counted again and the first is lit.
    grid->setDataProvider(dishes(5));
    advanceFrames(2);
    EXPECT_EQ(dots().size(), 1u);
    EXPECT_EQ(indicator->selectedIndex(), 0);
}

TEST_F(PageIndicatorTest, ANewIndicatorTakesTheLayoutOverAndAGoneOneLeavesNoHook)
{
    build(27);
    auto second = std::make_shared<PageIndicator>();
    // The layout holds one function for each kind of change, not a list, so the second indicator's
    // callbacks replace those of the first.
    second->setPageLayout(layout);
    root->addChild(second);
    advanceFrames(1);
    grid->setDataProvider(dishes(19));
    advanceFrames(2);
    showPage(3);
    EXPECT_EQ(second->selectedIndex(), 2);
    EXPECT_EQ(indicator->selectedIndex(), 0) << "the first indicator no longer follows";
    // The first indicator keeps its pointer to the layout although it no longer hears from it.
    EXPECT_EQ(indicator->pageLayout(), layout);

    root->removeChild(second.get());
    // With the indicator off the root, this drops the last reference and destroys it. Its
    // callbacks must be cleared by then, or the scroll and the new data below could call into an
    // object that is gone.
    second.reset();
    EXPECT_FALSE(layout->pageCountChangeCallbackFunction);
    EXPECT_FALSE(layout->pageChangeCallbackFunction);
    showPage(1);
    grid->setDataProvider(dishes(4));
    advanceFrames(2);
    // 4 dishes fit one page of 9, so the layout goes on counting with no indicator attached.
    EXPECT_EQ(layout->pageCount(), 1);
}
