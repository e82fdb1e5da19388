// The two-level category list: what a tap on a group or a category does and who hears it, the
// stepping to the next and previous category as a table (100 ms steps on the fake clock), the
// fresh copies of the children, and the list open and closed on screen.
#include "support/ScreenFixture.h"

#include "component/ItemRendererWithTheme.h"
#include "component/ListSupportLevel.h"

#include "ui/component/Label.h"
#include "ui/event/UIEvent.h"
#include "ui/util/ItemData.h"

using namespace screentest;
using orvalen::component::ItemRendererWithTheme;
using orvalen::component::ListSupportLevel;
using pexo::util::ItemData;
using platform::core::Value;

namespace {

// An entry without children of its own. The level tells CategoryRow how to draw it: 2 for an entry
// inside a group, 1 for one at the top.
Value leaf(const char* name, bool child = false)
{
    return Value::object({{"descript", name}, {"level", child ? 2 : 1}});
}
// A top-level entry whose "child" array holds its categories. That array is what sets a group
// apart from a leaf at the same level, so a tap on it opens it instead of announcing it.
Value group(const char* name, std::initializer_list<const char*> children)
{
    std::vector<Value> kids;
    for (const char* c : children)
        kids.push_back(leaf(c, true));
    return Value::object({{"descript", name}, {"level", 1}, {"child", Value::array(kids)}});
}

// A row as the menu draws it: sections in white, their categories indented in grey, the
// selected category in green with a bar at its left.
class CategoryRow : public ItemRendererWithTheme {
protected:
    // The base class commits first, so that the margin, size, weight and colour set here are the
    // ones that remain.
    void commitProperties() override
    {
        ItemRendererWithTheme::commitProperties();
        // Compared as text, so the number 2 from leaf() matches "2". An entry with any other level
        // is drawn as a section.
        const bool child = ItemData::propertyText(_data, "level") == QLatin1String("2");
        // The open-list test measures these margins on screen: a child's text must not begin
        // before 36, a section's must begin from 16 to below 30.
        labelDisplay->setLeftMargin(child ? 36 : 16);
        labelDisplay->setFontSize(child ? 15 : 17);
        labelDisplay->setBold(!child);
        labelDisplay->setColor(_selected ? 0x66CC99 : child ? 0xC8C8D0 : 0xFFFFFF);
    }
    void drawSkin() override
    {
        ItemRendererWithTheme::drawSkin();
        // The text colour depends on _selected but is set in commitProperties(), so a redraw of
        // the skin asks for a new commit too. Without it the bar could change while the text kept
        // its old colour.
        invalidateProperties();
        if (_selected) {
            graphics().beginFill(0x66CC99);
            // Leaves 8 px free above and below: in a 50 px row the bar covers y 8 to 42, and the
            // pixel checks sample y 10 to 40 inside it.
            graphics().drawRect(0, 8, 4, height() - 16);
            graphics().endFill();
        }
    }
};

class ListSupportLevelTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        makeRoot();
        addBackdrop(0x2D2C35);
        list = std::make_shared<ListSupportLevel>();
        list->setX(40);
        list->setY(40);
        list->setWidth(220);
        list->setHeight(600);
        // Background and border are fully transparent, so the backdrop 0x2D2C35 shows between the
        // texts; firstInk in the last test counts exactly that colour as empty.
        list->setBackgroundAlpha(0);
        list->setBorderAlpha(0);
        list->setItemRendererHeight(50);
        list->setLabelField(QStringLiteral("descript"));
        list->setItemRendererClass(pexo::component::ItemRendererClass::of<CategoryRow>());
        // Kept in the fixture because tests compare it with the list's own provider, read the
        // original children from it and hand it back to reset the list. The mix matters for
        // stepping: two neighbouring groups, a plain category, then a group with a single child.
        top = std::make_shared<QList<Value>>(QList<Value>{group("热菜", {"川菜", "粤菜"}), group("凉菜", {"卤味", "拌菜"}),
                                                           leaf("酒水"), group("主食", {"面点"})});
        list->setDataProvider(top);
        root->addChild(list);
        // Notes the name selected at the moment of each CHANGE, so heard shows both how often the
        // screen was told and in what order.
        list->addEventListener(pexo::event::UIEvent::CHANGE, [this](platform::events::Event&) {
            heard << ItemData::propertyText(list->selectedItem(), "descript");
        });
        advanceFrames(2);
    }

    // Reads the provider as it is now, with the children of an open group included, not the four
    // entries of top.
    QStringList shownNames() const
    {
        QStringList out;
        for (const Value& v : *list->dataProvider())
            out << ItemData::propertyText(v, "descript");
        return out;
    }
    QString selectedName() const { return ItemData::propertyText(list->selectedItem(), "descript"); }
    QString openName() const { return ItemData::propertyText(list->currentOpenItem(), "descript"); }
    // The position among the entries shown now, or -1 if the name is not shown. It shifts as
    // groups open: 凉菜 is at 1 in the closed list and at 3 while 热菜 is open, so look it up just
    // before use.
    int indexOf(const QString& name) const { return int(shownNames().indexOf(name)); }

    // Opens a group by a tap; an empty name means none. A tap toggles, so calling this for a group
    // already open closes it and fails the check. The ASSERT leaves this helper, not the calling
    // test.
    void open(const QString& groupName)
    {
        if (groupName.isEmpty())
            return;
        tapRow(groupName);
        ASSERT_EQ(openName(), groupName);
    }

    // Finds the row by its data, skipping hidden rows so that one still carrying a name is not
    // taken for a shown entry. Returns null if there is none; tapRow() asserts on that before it
    // taps.
    std::shared_ptr<CategoryRow> rowOf(const QString& name)
    {
        for (const auto& row : findAll<CategoryRow>(list.get()))
            if (row->visible() && ItemData::propertyText(row->data(), "descript") == name)
                return row;
        return nullptr;
    }
    void tapRow(const QString& name)
    {
        auto row = rowOf(name);
        ASSERT_TRUE(row) << qPrintable(name);
        tap(*row);
        // Gives the list a frame to bring its rows in line with the new entries before the next
        // lookup.
        advanceFrames(1);
    }

    std::shared_ptr<ListSupportLevel> list;
    pexo::layout::DataProvider top;
    QStringList heard;
};

} // namespace

TEST_F(ListSupportLevelTest, DataProviderShowsExactlyTheArrayGivenWithNothingOpen)
{
    EXPECT_EQ(list->dataProvider(), top);
    EXPECT_EQ(list->oldData(), top);
    EXPECT_TRUE(list->currentOpenItem().isUndefined());
    EXPECT_EQ(shownNames(), QStringList({"热菜", "凉菜", "酒水", "主食"}));
    // Opened first, so that the new provider has an open group to clear.
    open("凉菜");
    auto other = std::make_shared<QList<Value>>(QList<Value>{leaf("饮品"), group("甜品", {"蛋糕"})});
    list->setDataProvider(other);
    EXPECT_EQ(list->dataProvider(), other);
    EXPECT_TRUE(list->currentOpenItem().isUndefined());
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListSupportLevelTest, GroupsOpenAndCloseOnTapsThatOnlyCategoriesReachTheScreenWith)
{
    tapRow("热菜");
    // The children come directly after their group, at 1 and 2, and push the other entries down.
    EXPECT_EQ(shownNames(), QStringList({"热菜", "川菜", "粤菜", "凉菜", "酒水", "主食"}));
    EXPECT_EQ(openName(), "热菜");
    EXPECT_EQ(list->selectedIndex(), -1) << "opening clears the selection";
    tapRow("热菜");
    EXPECT_EQ(shownNames(), QStringList({"热菜", "凉菜", "酒水", "主食"}));
    EXPECT_TRUE(list->currentOpenItem().isUndefined());
    EXPECT_TRUE(heard.isEmpty()) << "two presses on a group: the screen hears neither";

    tapRow("热菜");
    tapRow("凉菜");  // switching closes the one before
    EXPECT_EQ(shownNames(), QStringList({"热菜", "凉菜", "卤味", "拌菜", "酒水", "主食"}));
    tapRow("拌菜");
    EXPECT_EQ(heard, QStringList({"拌菜"}));
    EXPECT_EQ(selectedName(), "拌菜");
    tapRow("酒水");
    EXPECT_EQ(heard, QStringList({"拌菜", "酒水"}));
    EXPECT_EQ(openName(), "凉菜") << "a category leaves the open group open";
    // Taking the selection away selects no category: nothing to hear.
    tapRow("酒水");
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(heard, QStringList({"拌菜", "酒水"}));
    // Selecting in code announces nothing.
    list->setSelectedIndex(indexOf("卤味"));
    // The frame lets an event sent late still arrive before the count is checked.
    advanceFrames(1);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(ListSupportLevelTest, ChildrenAreFreshCopiesAtEveryOpening)
{
    open("热菜");
    // 热菜 is at 0, so index 1 is its first child, 川菜.
    const Value first = (*list->dataProvider())[1];
    const Value original = ListSupportLevel::childrenOf((*top)[0])[0];
    EXPECT_FALSE(first.sameReference(original));
    // Renames the shown copy in place. If the list showed the original object, the source data
    // would change with it.
    first.asObject()->set("descript", Value("改名"));
    EXPECT_EQ(ItemData::propertyText(original, "descript"), "川菜") << "the copy shares nothing";
    tapRow("热菜");
    open("热菜");
    const Value again = (*list->dataProvider())[1];
    EXPECT_FALSE(again.sameReference(first));
    // The old name is back, so the second opening copied from the source again instead of reusing
    // the renamed entry.
    EXPECT_EQ(ItemData::propertyText(again, "descript"), "川菜");

    // Nested arrays and objects are copied too.
    const Value nested = Value::object({{"a", Value::array({Value::object({{"b", 1}})})}});
    const Value copy = ListSupportLevel::deepCopy(nested);
    // Changes b two levels down, through the array. A copy that duplicated just the outer object
    // would still share the array, and nested would read 2.
    copy.asObject()->get("a").asArray()->dense[0].asObject()->set("b", Value(2));
    EXPECT_EQ(nested.asObject()->get("a").asArray()->dense[0].asObject()->get("b").toInt(), 1);
}

TEST_F(ListSupportLevelTest, SteppingTable)
{
    const struct {
        const char* name;
        const char* open;  // the group opened first ("" none)
        const char* from;  // the entry selected in code
        bool next;
        const char* lands;    // selected at the end
        const char* openEnd;  // open group at the end ("" none)
        // Names announced on the way, in order. Groups passed or opened do not appear: from 粤菜 the
        // step forward goes through 凉菜, yet 卤味 alone is heard. Where the selection does not end on
        // a category, the list is empty.
        QStringList heard;
    } rows[] = {
        {"next within a group", "热菜", "川菜", true, "粤菜", "热菜", {"粤菜"}},
        {"next from a last child opens the next group", "热菜", "粤菜", true, "卤味", "凉菜", {"卤味"}},
        {"next from a last child to a category", "凉菜", "拌菜", true, "酒水", "凉菜", {"酒水"}},
        {"next from a category onto a closed group", "", "酒水", true, "面点", "主食", {"面点"}},
        {"next on the last shown entry", "主食", "面点", true, "面点", "主食", {}},
        {"next from a group's own row", "热菜", "热菜", true, "川菜", "热菜", {"川菜"}},
        {"pre within a group", "热菜", "粤菜", false, "川菜", "热菜", {"川菜"}},
        {"pre from the first child of the second group", "凉菜", "卤味", false, "川菜", "热菜", {"川菜"}},
        {"pre from the first child of the first entry", "热菜", "川菜", false, "热菜", "热菜", {}},
        {"pre from a category onto an open group's last child", "凉菜", "酒水", false, "拌菜", "凉菜", {"拌菜"}},
        {"pre from a category over a closed group", "", "酒水", false, "川菜", "热菜", {"川菜"}},
        {"pre from a first child onto a category", "主食", "面点", false, "酒水", "主食", {"酒水"}},
        {"pre on the first shown entry", "", "热菜", false, "热菜", "", {}},
    };
    for (const auto& row : rows) {
        // Handing over the provider again closes the open group and clears the selection, so each
        // row starts from the same state.
        list->setDataProvider(top);
        advanceFrames(1);
        open(row.open);
        list->setSelectedIndex(indexOf(row.from));
        // Catches a name that is not shown in this state: indexOf would give -1 and nothing would
        // be selected.
        ASSERT_EQ(selectedName(), row.from) << row.name;
        // Drops what the row before announced.
        heard.clear();
        if (row.next)
            list->gotoNext();
        else
            list->gotoPre();
        // Steps follow each other at 100 ms, so 350 ms leaves room for three delayed ones.
        advance(350);
        EXPECT_EQ(selectedName(), row.lands) << row.name;
        EXPECT_EQ(openName(), row.openEnd) << row.name;
        EXPECT_EQ(heard, row.heard) << row.name;
    }
}

TEST_F(ListSupportLevelTest, StepsComeOneHundredMillisecondsApart)
{
    list->setSelectedIndex(indexOf("酒水"));
    list->gotoNext();
    EXPECT_EQ(selectedName(), "主食") << "the selection moves at once";
    // 99 ms and then 1 ms bound the delay from both sides: nothing has opened just before 100 ms,
    // and the group is open at 100.
    advance(99);
    EXPECT_TRUE(list->currentOpenItem().isUndefined());
    advance(1);
    EXPECT_EQ(openName(), "主食");
    // Opening clears the selection, so nothing is selected until the next step picks the first
    // child.
    EXPECT_EQ(list->selectedIndex(), -1);
    advance(99);
    EXPECT_TRUE(heard.isEmpty());
    advance(1);
    EXPECT_EQ(selectedName(), "面点");
    EXPECT_EQ(heard, QStringList({"面点"}));

    // A delayed step acts on what is selected when it runs.
    list->setSelectedIndex(indexOf("面点"));
    list->gotoPre();  // 主食, a group: the next step would go to 酒水
    list->setSelectedIndex(indexOf("凉菜"));
    advance(100);
    // The waiting step starts from 凉菜, selected in the meantime, and goes one entry back to 热菜.
    // Had it remembered 主食, it would have landed on 酒水.
    EXPECT_EQ(selectedName(), "热菜");
    // A list that is gone skips its pending steps.
    list->gotoNext();
    root->removeChild(list.get());
    // With the root's share gone, this drops the fixture's. The list is null from here on, so the
    // helpers that use it must not be called any more.
    list.reset();
    advance(500);
    EXPECT_EQ(heard, QStringList({"面点"}));
}

TEST_F(ListSupportLevelTest, ClosedListShowsTheSectionsOnly)
{
    tapRow("酒水");
    advanceFrames(2);
    const QImage shot = screenshot(QRect(20, 20, 260, 360));
    // Four rows for four sections: a closed group's children have no row at all, not even a hidden
    // one, since the count does not look at visibility.
    EXPECT_EQ(findAll<CategoryRow>(list.get()).size(), 4u);
    for (const char* name : {"热菜", "凉菜", "酒水", "主食"})
        EXPECT_TRUE(rowOf(name)) << name;
    // The selected category's green bar and text, nothing green on the other rows.
    const auto selected = rowOf("酒水");
    const QPoint at = stagePoint(*selected, 0, 0);
    EXPECT_TRUE(isPlain(shot, QRect(at.x(), at.y() + 10, 4, 30), 0x66CC99));
    EXPECT_GT(countColour(shot, QRect(at.x() + 16, at.y() + 10, 80, 30), 0x66CC99, 50), 10);
    // The list starts at y 40 with 50 px rows, so these 100 px are the first two, 热菜 and 凉菜, above
    // the selected one.
    EXPECT_EQ(countColour(shot, QRect(40, 40, 220, 100), 0x66CC99, 50), 0);
}

TEST_F(ListSupportLevelTest, OpenListShowsTheGroupsCategoriesIndentedUnderIt)
{
    tapRow("凉菜");
    tapRow("卤味");
    advanceFrames(2);
    const QImage shot = screenshot(QRect(20, 20, 260, 360));
    EXPECT_EQ(shownNames(), QStringList({"热菜", "凉菜", "卤味", "拌菜", "酒水", "主食"}));
    // Rows in shown order, 50 px apart; children's text begins further right than sections'.
    auto firstInk = [&](const QString& name) {
        const QPoint p = stagePoint(*rowOf(name), 0, 0);
        // Scans column by column from 8 px in, past the 4 px selection bar, and returns the offset
        // of the first pixel that is not backdrop.
        for (int x = p.x() + 8; x < p.x() + 200; ++x)
            for (int y = p.y() + 12; y < p.y() + 38; ++y)
                if (rgbAt(shot, x, y) != 0x2D2C35 && !(x < p.x() + 6))
                    return x - p.x();
        // No text found. For 凉菜 this would pass the "below 30" check, but the "at least 16" check
        // beside it fails.
        return -1;
    };
    EXPECT_EQ(rowOf("拌菜")->y() - rowOf("卤味")->y(), 50);
    EXPECT_GE(firstInk("拌菜"), 36);
    EXPECT_LT(firstInk("凉菜"), 30);
    EXPECT_GE(firstInk("凉菜"), 16);
    const QPoint sel = stagePoint(*rowOf("卤味"), 0, 0);
    EXPECT_TRUE(isPlain(shot, QRect(sel.x(), sel.y() + 10, 4, 30), 0x66CC99));
    // The tap that opened 凉菜 is not in the list; the tap on its category is.
    EXPECT_EQ(heard, QStringList({"卤味"}));
}
