// The list on the headless stage: its data and cells, selection from code, taps in single
// and multiple mode, empty items, the selected look, renderer classes, and cells or
// selecters the list no longer uses.
#include "ui/UiFixture.h"

#include "ui/component/DefaultItemRenderer.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "ui/event/ItemRendererEvent.h"
#include "ui/event/UIEvent.h"
#include "ui/helper/SelectHelper.h"
#include "ui/layout/ListVirtualLayout.h"
#include "platform/core/TypedObject.h"
#include "platform/events/MouseEvent.h"

using namespace pexo;
using pexo::component::DefaultItemRenderer;
using pexo::component::IItemRenderer;
using pexo::component::ItemRendererClass;
using pexo::component::List;
using pexo::test::rgbAt;
using platform::core::Value;

namespace {

// The default cell with its label readable.
class TextCell : public DefaultItemRenderer {
public:
    // Gives the tests the text as the cell's label holds it, so they check what is shown and not
    // what the item contains.
    QString text() const { return labelDisplay->text(); }
};

// A type of its own with nothing added: a dynamic_cast to TextCell fails on it, so cells() leaves
// these cells out.
class OtherCell : public DefaultItemRenderer {};

// A typed record with a name pair, one of them absent.
class Dish : public platform::core::TypedObject {
public:
    QString className() const override { return QStringLiteral("test.Dish"); }
    QStringList propertyNames() const override { return {"descript", "descriptEn"}; }
    // Answers null for every name but descript, so descriptEn is listed in propertyNames() yet has
    // no value.
    Value getProperty(const QString& name) const override
    {
        return name == "descript" ? Value(QString::fromUtf8("宫保鸡丁")) : Value::null();
    }
    bool setProperty(const QString&, const Value&) override { return false; }
};

// A provider is a shared pointer to a plain list, so a test that keeps the pointer can change the
// items without calling a setter of the list.
layout::DataProvider items(std::initializer_list<Value> values) { return std::make_shared<QList<Value>>(values); }

// Gives the strings "item 0" to "item n-1", so a label or selected item names its own index. For 0
// the provider is empty, not null.
layout::DataProvider numbered(int n)
{
    auto data = std::make_shared<QList<Value>>();
    for (int i = 0; i < n; ++i)
        data->append(Value(QStringLiteral("item %1").arg(i)));
    return data;
}

QList<qint32> indicesOf(const List& list) { return *list.selectedIndices(); }

class ListTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        makeRoot();
        list = std::make_shared<List>();
        list->setWidth(200);
        // A height of 100 holds three whole rows of 30 and the start of a fourth, hence four cells
        // at the start. The scroll position is then 100, not 0, because it marks the window's
        // lower edge.
        list->setHeight(100);
        list->setItemRendererClass(ItemRendererClass::of<TextCell>());
        // A tap that changes the selection must add one here, a selection set from code nothing.
        list->addEventListener(event::UIEvent::CHANGE, [this](platform::events::Event&) { ++changes; });
        root->addChild(list);
        frame();
    }

    // The visible cells by index.
    std::map<qint32, TextCell*> cells() const
    {
        // Invisible children and those of another class are passed over. The map is ordered by
        // index, so begin() is the topmost row. The pointers are borrowed: fetch the map again
        // after a frame that may replace or reuse cells.
        std::map<qint32, TextCell*> out;
        for (int i = 0; i < list->numChildren(); ++i) {
            auto* cell = dynamic_cast<TextCell*>(list->getChildAt(i).get());
            if (cell && cell->visible())
                out[cell->index()] = cell;
        }
        return out;
    }
    QList<qint32> selectedCells() const
    {
        // cells() runs in index order, so the result is ascending whatever the order of selection:
        // [5, 3] comes out as [3, 5].
        QList<qint32> out;
        for (auto [index, cell] : cells())
            if (cell->selected())
                out << index;
        return out;
    }
    // A tap in the middle of a row of the one-column list (rows 30 high).
    void tapRow(int row)
    {
        // The row counts from the top of the window, not from item 0, and must lie inside the
        // list: row 2 is y 75, but row 3 is y 105 and needs more height than the 100 set above.
        driver->click(100, row * 30 + 15);
        frame();
    }

    std::shared_ptr<List> list;
    int changes = 0;
};

} // namespace

TEST_F(ListTest, ANewListScrollsVerticallyOnlyMeasures110AndSelectsNothing)
{
    List fresh;
    EXPECT_FALSE(fresh.horizontalScrollEnabled());
    EXPECT_TRUE(fresh.verticalScrollEnabled());
    EXPECT_EQ(fresh.selectedIndex(), -1);
    EXPECT_TRUE(fresh.selectedItem().isNullish());
    EXPECT_TRUE(fresh.selectedItems().isEmpty());
    EXPECT_EQ(fresh.labelField(), QString("label"));
    EXPECT_EQ(fresh.horizontalAlign(), "justify");
    EXPECT_EQ(fresh.verticalAlign(), "top");
    // This one goes on the stage, because its size is measured during a frame.
    auto measured = std::make_shared<List>();
    root->addChild(measured);
    frame();
    EXPECT_EQ(measured->width(), 110);
    EXPECT_EQ(measured->height(), 110);
}

TEST_F(ListTest, CellsShowTheItemsInTheWindowWithTheirLabelTexts)
{
    // The four items cover a record with the label field, a record without it, a number and a
    // string.
    auto record = Value::object({{"label", "Tea"}, {"descript", "green tea"}});
    auto data = items({record, Value::object({{"name", "no label"}}), 42, "plain"});
    list->setDataProvider(data);
    frame();
    auto shown = cells();
    // Must stop the test on failure: operator[] on a map adds a null pointer for a missing index,
    // and the lines below would follow it.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->text(), "Tea");
    EXPECT_TRUE(shown[1]->text().startsWith("{")) << "its own text form: " << shown[1]->text().toStdString();
    EXPECT_EQ(shown[2]->text(), "42");
    EXPECT_EQ(shown[3]->text(), "plain");
    for (auto [index, cell] : shown) {
        EXPECT_EQ(cell->x(), 0);
        EXPECT_EQ(cell->y(), 30 * index);
        EXPECT_EQ(cell->width(), 200) << "justified across the list";
        EXPECT_EQ(cell->height(), 30);
    }
    list->setLabelField(QStringLiteral("descript"));
    frame();
    EXPECT_EQ(cells()[0]->text(), "green tea");
    EXPECT_EQ(cells()[3]->text(), "plain");
    // A record shows its field; an absent field shows nothing rather than a "null".
    list->setDataProvider(items({Value(std::make_shared<Dish>())}));
    frame();
    EXPECT_EQ(cells()[0]->text(), QString::fromUtf8("宫保鸡丁"));
    list->setLabelField(QStringLiteral("descriptEn"));
    frame();
    EXPECT_EQ(cells()[0]->text(), "");

    // The same provider again clears the selection and returns the list to its start.
    list->setDataProvider(numbered(20));
    frame();
    list->setSelectedIndex(2);
    // The window is now 300 to 400. Row 9 spans 270 to 300 and merely touches the upper edge, but
    // a touching row still gets a cell, so the first index is 9 and not 10.
    list->setVerticalScrollPosition(400);
    frame();
    EXPECT_EQ(cells().begin()->first, 9);
    // The selection is checked before the frame because it must not wait for an update. The
    // position is checked after it: 100 is the start, with a window of 0 to 100.
    list->setDataProvider(list->dataProvider());
    EXPECT_EQ(list->selectedIndex(), -1);
    frame();
    EXPECT_EQ(list->verticalScrollPosition(), 100);
    EXPECT_EQ(cells().begin()->first, 0);
    EXPECT_TRUE(selectedCells().isEmpty());
    EXPECT_EQ(changes, 0);

    // No data provider: no cells and no selection.
    list->setSelectedIndices(std::make_shared<QList<qint32>>(QList<qint32>{1}));
    // No frame has run since the indices were set, so the null provider has to drop a selection
    // that no update has handled yet.
    list->setDataProvider(nullptr);
    frame();
    EXPECT_EQ(list->numChildren(), 0);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(list->selectedIndices()->isEmpty());
}

TEST_F(ListTest, SelectionFromCode)
{
    list->setDataProvider(items({"a", "b", "c"}));
    frame();
    // Index 7 lies outside the three items. It is kept rather than dropped: the selection has one
    // entry, whose item reads as null, and no cell is marked.
    list->setSelectedIndex(7);
    frame();
    EXPECT_TRUE(list->selectedItem().isNullish());
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_TRUE(list->selectedItems()[0].isNullish());
    EXPECT_TRUE(selectedCells().isEmpty());

    struct Row {
        const char* name;
        bool multiple;
        qint32 index;
        QList<qint32> indices;
        QList<qint32> expected;
    };
    // In single mode the index decides, and the indices are cut down to it, or to nothing at -1.
    // In multiple mode the indices stay and the index is added at the end if it is missing.
    const Row rows[] = {
        {"single keeps only the selected index", false, 0, {2, 3}, {0}},
        {"multiple appends the selected index", true, 0, {2, 3}, {2, 3, 0}},
        {"multiple keeps an index already there", true, 1, {1, 2}, {1, 2}},
        {"single without a selected index", false, -1, {1, 2}, {}},
    };
    for (const Row& row : rows) {
        list->setAllowMultipleSelection(row.multiple);
        list->setSelectedIndex(row.index);
        list->setSelectedIndices(std::make_shared<QList<qint32>>(row.indices));
        frame();
        EXPECT_EQ(indicesOf(*list), row.expected) << row.name;
        // Reduces the expected selection to the cells that can show it. For [2, 3, 0], index 3 has
        // no item, which leaves [2, 0]; sorting gives [0, 2], the order selectedCells() returns.
        QList<qint32> shown;
        for (qint32 i : row.expected)
            if (i < 3)
                shown << i;
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(selectedCells(), shown) << row.name;
    }

    // Multiple selection turned off while [1, 4] with index 4: the selection becomes [4].
    list->setAllowMultipleSelection(true);
    // Index 4 is past the three items and second in the indices, so the result shows that the
    // selected index survives, not the first entry or one with an item.
    list->setSelectedIndex(4);
    list->setSelectedIndices(std::make_shared<QList<qint32>>(QList<qint32>{1, 4}));
    frame();
    list->setAllowMultipleSelection(false);
    frame();
    EXPECT_EQ(indicesOf(*list), QList<qint32>({4}));

    // The selection list is the list's own: appending selects at the next update.
    list->setSelectedIndex(-1);
    // Empties the selection first, so the 2 appended below is its only entry.
    frame();
    list->selectedIndices()->append(2);
    // Has to be on before the frame: in single mode with index -1 the update would empty the list
    // again, as in the last row of the table.
    list->setAllowMultipleSelection(true);
    frame();
    EXPECT_EQ(selectedCells(), QList<qint32>({2}));
    EXPECT_EQ(list->selectedItems(), QList<Value>({Value("c")}));
    EXPECT_EQ(changes, 0) << "changes made in code announce nothing";
}

TEST_F(ListTest, TapsInSingleSelection)
{
    list->setDataProvider(numbered(5));
    frame();
    tapRow(1);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(list->selectedItem(), Value("item 1"));
    EXPECT_EQ(selectedCells(), QList<qint32>({1}));
    EXPECT_EQ(changes, 1);
    tapRow(2);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(indicesOf(*list), QList<qint32>({2}));
    EXPECT_EQ(selectedCells(), QList<qint32>({2}));
    // Moving the selection from one row to another is announced once, not separately for the old
    // and the new cell.
    EXPECT_EQ(changes, 2);
    // A second tap on the selected cell clears the selection.
    tapRow(2);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(selectedCells().isEmpty());
    EXPECT_EQ(changes, 3);
}

TEST_F(ListTest, TapsInMultipleSelection)
{
    // Seven rows of 30 fill 210 exactly, so row 5 at y 165 can be tapped without scrolling.
    list->setHeight(210);
    list->setAllowMultipleSelection(true);
    list->setDataProvider(numbered(7));
    frame();
    for (int row : {2, 5, 3, 2})
        tapRow(row);
    // The indices keep the order of the taps: 2, 5 and 3 are added in turn, and the second tap on
    // 2 takes it out. The selected index is then 5, the first of those left.
    EXPECT_EQ(indicesOf(*list), QList<qint32>({5, 3}));
    EXPECT_EQ(list->selectedIndex(), 5);
    EXPECT_EQ(selectedCells(), QList<qint32>({3, 5}));
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(list->selectedItems(), QList<Value>({Value("item 5"), Value("item 3")}));
}

TEST_F(ListTest, ADragOverTheCellsSelectsNothing)
{
    list->setDataProvider(numbered(20));
    frame();
    // The pointer goes from y 75 to y 35 in steps of 10 px per 20 ms. Advancing the clock before
    // each move gives the drag its speed of 0.5 px per ms.
    driver->press(100, 75);
    for (int i = 1; i <= 4; ++i) {
        clock.advance(20);
        driver->move(100, 75 - 10 * i);
    }
    driver->release(100, 35);
    // Runs 680 ms in small frames, so that movement left over from the release can play out before
    // the checks.
    for (int i = 0; i < 40; ++i) {
        clock.advance(17);
        frame();
    }
    EXPECT_GT(list->verticalScrollPosition(), 100) << "the drag scrolled";
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 0);
    // The cells take taps again after the drag.
    driver->click(100, 15);
    frame();
    // The resting position is not pinned down here, so neither is the item under y 15; it is
    // enough that one was selected.
    EXPECT_GE(list->selectedIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListTest, EmptyItemsRefuseTaps)
{
    // Five values that count as empty, each in its own row, then one that does not. Zero, false
    // and NaN refuse taps just as null and the empty string do.
    list->setDataProvider(items({Value::null(), 0, "", false, qQNaN(), "full"}));
    list->setHeight(180);
    frame();
    for (int row = 0; row < 5; ++row)
        tapRow(row);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(selectedCells().isEmpty());
    EXPECT_EQ(changes, 0);
    // This item is the number 0, and its label is blank, whereas 42 shows its digits.
    EXPECT_EQ(cells()[1]->text(), "");
    tapRow(5);
    EXPECT_EQ(list->selectedIndex(), 5);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListTest, SelectedCellsShowTheThemesSelectedColour)
{
    DoroZO::themeRadius = 0;
    // Keeps the list's own renderer class, unlike the fixture's list. It starts at x 300 and is
    // 200 wide, so x 400 is its middle; y 15, 45 and 75 are the middles of rows 0 to 2.
    auto plain = std::make_shared<List>();
    plain->setWidth(200);
    plain->setHeight(100);
    plain->setX(300);
    root->addChild(plain);
    plain->setDataProvider(numbered(3));
    plain->setSelectedIndex(1);
    frame();
    frame();
    const QImage img = render();
    EXPECT_EQ(rgbAt(img, 400, 15), 0xFFFBF0u) << "unselected";
    EXPECT_EQ(rgbAt(img, 400, 45), 0xFFFFFFu) << "selected";
    EXPECT_EQ(rgbAt(img, 400, 75), 0xFFFBF0u);
}

TEST_F(ListTest, ANewRendererClassReplacesEveryCell)
{
    list->setDataProvider(numbered(10));
    frame();
    const int before = list->numChildren();
    ASSERT_EQ(before, 4);
    list->setItemRendererClass(ItemRendererClass::of<OtherCell>());
    frame();
    // numChildren() counts hidden children too, so old cells that were merely hidden would push
    // this above 4.
    ASSERT_EQ(list->numChildren(), 4);
    for (int i = 0; i < list->numChildren(); ++i)
        EXPECT_TRUE(dynamic_cast<OtherCell*>(list->getChildAt(i).get()));
}

TEST_F(ListTest, EmptyAndZeroSizeListsShowNothing)
{
    struct Row {
        const char* name;
        double w, h;
        qint32 columns, rows;
        int items;
        double cellWidth, cellHeight;
    };
    // NaN is passed where a case is not about cell size, which leaves 0 free to be tested as a
    // real size.
    const double nan = qQNaN();
    const Row rows[] = {
        {"no items", 200, 100, 0, 0, 0, nan, nan},
        {"no items, fixed columns", 200, 100, 3, 0, 0, nan, nan},
        {"no items, fixed rows", 200, 100, 0, 2, 0, nan, nan},
        {"zero width", 0, 100, 0, 0, 5, nan, nan},
        {"zero size, justified", 0, 0, 0, 0, 5, nan, nan},
        {"zero-size cells", 200, 100, 0, 0, 5, 0, 0},
        {"negative cells", 200, 100, 2, 0, 5, -20, -30},
    };
    for (const Row& row : rows) {
        auto l = std::make_shared<List>();
        l->setWidth(row.w);
        l->setHeight(row.h);
        l->setItemRendererColumnCount(row.columns);
        l->setItemRendererRowCount(row.rows);
        l->setItemRendererWidth(row.cellWidth);
        l->setItemRendererHeight(row.cellHeight);
        l->setVerticalAlign("justify");
        l->setDataProvider(numbered(row.items));
        root->addChild(l);
        frame();
        EXPECT_EQ(l->numChildren(), 0) << row.name;
        // A zero size or count used as a divisor would show up here as NaN or infinity.
        EXPECT_TRUE(std::isfinite(l->maxHorizontalScrollPosition())) << row.name;
        EXPECT_TRUE(std::isfinite(l->maxVerticalScrollPosition())) << row.name;
        l->setVerticalScrollPosition(500);
        frame();
        EXPECT_EQ(l->numChildren(), 0) << row.name;
        root->removeChild(l.get());
    }
    EXPECT_TRUE(uncaught.isEmpty());
}

TEST_F(ListTest, ItemsRemovedBehindTheListsBackAreNeverReadPastTheEnd)
{
    auto data = numbered(10);
    list->setDataProvider(data);
    frame();
    // The list holds this same object and hears nothing of the change. Items 0 and 1 remain, and
    // the layout asked for below must count afresh: a remembered count of 10 would read past the
    // end.
    data->erase(data->begin() + 2, data->end()); // the caller's own list shrinks
    list->invalidateCellLayout();
    frame();
    auto shown = cells();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->text(), "item 1");
    list->setSelectedIndex(5);
    EXPECT_TRUE(list->selectedItem().isNullish());
}

TEST_F(ListTest, CellsRemovedByAClearedLayoutNoLongerHearTaps)
{
    list->setDataProvider(numbered(5));
    frame();
    // Holding the cell keeps it alive after the list lets it go, so a click can still be sent to
    // it.
    std::shared_ptr<platform::display::DisplayObject> old = list->getChildAt(1);
    ASSERT_TRUE(dynamic_cast<TextCell*>(old.get()));
    list->setItemRendererClass(ItemRendererClass::of<OtherCell>()); // clears every cell
    frame();
    ASSERT_LT(list->getChildIndex(old.get()), 0);
    // Sent straight to the cell, since the pointer can no longer hit it. With no path up to the
    // list, only a listener left on the cell itself could turn this click into a selection.
    old->dispatchEvent(platform::events::MouseEvent(platform::events::MouseEvent::CLICK, true));
    frame();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(dynamic_cast<IItemRenderer*>(old.get())->selected());

    // The cells of the new class answer as usual, and a freed old cell is never touched.
    old.reset();
    tapRow(1);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListTest, AReplacedSelecterNoLongerActsOnTaps)
{
    list->setDataProvider(numbered(20));
    frame();
    // Keeps the old selecter alive past its replacement, so its link to the list can be checked.
    auto first = std::dynamic_pointer_cast<helper::SelectHelper>(list->selecter());
    ASSERT_TRUE(first);
    auto second = std::make_shared<helper::SelectHelper>();
    list->setSelecter(second);
    frame();
    EXPECT_EQ(first->virtualLayoutView(), nullptr);
    EXPECT_EQ(second->virtualLayoutView(), list.get());

    // Cells shown before the replacement belong to neither: the old selecter is detached and
    // the new one takes over only the cells reported from now on.
    tapRow(1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list->selectedIndex(), -1);
    list->setVerticalScrollPosition(400); // brings new cells (and reuses cached ones)
    frame();
    driver->click(100, 15);
    frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->selectedIndex(), 10) << "the window starts at 300, so y 15 is on item 10";

    // Without a selecter there is no tap selection and no selection update.
    list->setSelecter(nullptr);
    frame();
    // At y 45 lies item 11, in the row from 330 to 360; a working selecter would have raised the
    // count to 2.
    driver->click(100, 45);
    frame();
    EXPECT_EQ(changes, 1);

    // A selecter that outlives its list acts on nothing.
    root->removeChild(list.get());
    list.reset();
    second->updateSelect();
    EXPECT_EQ(second->virtualLayoutView(), nullptr);
    EXPECT_TRUE(uncaught.isEmpty());
}

TEST_F(ListTest, CellsComeAndGoThroughTheListsReports)
{
    QStringList reports;
    for (const QString& type : {event::ItemRendererEvent::ADDED, event::ItemRendererEvent::REMOVED})
        list->addEventListener(type, platform::events::EventDispatcher::typed<event::ItemRendererEvent>(
                                         [&](event::ItemRendererEvent& e) {
                                             // The 13 characters cut off are the start of the
                                             // event type, which leaves "added" or "removed"
                                             // before the index.
                                             reports << e.type().mid(13) + QString::number(e.itemRenderer->index());
                                         }));
    list->setDataProvider(numbered(10));
    frame();
    EXPECT_EQ(reports, QStringList({"added0", "added1", "added2", "added3"}));
    reports.clear();
    list->setVerticalScrollPosition(160); // window 60..160: indices 1 to 5
    frame();
    // Row 0 ends at 30, above the window, and goes. Row 1 ends at 60, touches the edge and stays
    // without a report. The removal is reported before the additions.
    EXPECT_EQ(reports, QStringList({"removed0", "added4", "added5"}));
}

TEST_F(ListTest, ALayoutOrSelecterGivenAlongWithNewDataServesTheDisplayPassAtOnce)
{
    // The data's display pass is queued before the properties pass that the new layout or
    // selecter asks for; it must still use them rather than leave the list to no one.
    list->setDataProvider(numbered(5));
    frame();
    list->setDataProvider(items({"a", "b", "c", "d", "e", "f"}));
    auto layout = std::make_shared<layout::ListVirtualLayout>();
    list->setVirtualLayout(layout);
    frame();
    // Six cells prove that the new layout was given the new data in that same frame.
    EXPECT_EQ(layout->cellCount(), 6);
    auto shown = cells();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->text(), "a");
    EXPECT_EQ(shown[3]->text(), "d");
    list->setVerticalScrollPosition(130); // window 30..130: rows 0 to 4
    frame();
    shown = cells();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[4]->text(), "e");

    // Cells made in that pass are reported to the new selecter, so their taps select.
    list->setDataProvider(nullptr);
    // Removes the cells first, because a new selecter does not take over cells that are already
    // shown.
    frame();
    list->setDataProvider(numbered(5));
    list->setSelecter(std::make_shared<helper::SelectHelper>());
    frame();
    tapRow(1);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(selectedCells(), QList<qint32>({1}));
    EXPECT_EQ(changes, 1);
}
