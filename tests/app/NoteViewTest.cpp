// The cooking-method dialog on a cached dish: tabs of its own and its category's groups, marks
// from the line, kept across tabs and taken back, and the answer applied to the cart as
// add-on lines.
#include "localdb/LocalDbFixture.h"
#include "support/AppScreenFixture.h"

#include "CartTestSession.h"

#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineIds.h"
#include "view/other/DetailOpraEventSeven.h"
#include "view/other/NoteView.h"

#include "component/ItemRendererForNote.h"
#include "entity/PosCondst.h"
#include "entity/PosSortAll.h"
#include "renderer/ItemRendererForNoteTab.h"
#include "ui/component/List.h"
#include "ui/component/TextArea.h"
#include "ui/manager/PopUpManager.h"

using namespace orvalen::view;
using namespace orvalen::entity;
using orvalen::localdb::LocalPlu;
using platform::core::Decimal;
using localdbtest::putRecord;

namespace {

// Opens the cooking-method dialog for a cart line, marks methods across its tabs and applies the
// answer to the cart. The fixture fills the cache with a dish, its category, groups and methods,
// from which NoteView builds the tabs. Marks and remark start from the line, stay in the dialog
// while tabs change, and leave it in one DetailOpraEventSeven event. The dialog does not write the
// cart itself here: the test passes the event's fields to CartEditor::applyCookingMethods.
class NoteViewTest : public screentest::AppScreenFixture {
protected:
    void SetUp() override
    {
        AppScreenFixture::SetUp();
        apptest::orderInHotelH1();
        putRecord<PosSortAll>("s1", {{"code", "1"}, {"condst", "M3"}});
        // M1 is the dish's own method and M3 belongs to its category 1. Their condstCode GX has no
        // group record, so they are not reached through a group tab.
        putRecord<PosPluAll>("d1", {{"code", "D1"}, {"sortCode", "1"}, {"flag", "000000000"}, {"condgp1", "M1"},
                                    {"descript", "清蒸鲈鱼"}, {"price", "88"}});
        putRecord<PosCondst>("g1", {{"code", "G1"}, {"sortCode", "1,2"}, {"listOrder", "1"}, {"descript", "口味"}});
        // Guards the match of category codes: "10" contains the character 1 but is not category 1,
        // whereas "1,2" of G1 lists it. G2 and its method M9 must stay out of the dialog.
        putRecord<PosCondst>("g2", {{"code", "G2"}, {"sortCode", "10"}, {"listOrder", "2"}, {"descript", "十号"}});
        putRecord<PosCondst>("g3", {{"code", "G3"}, {"sortCode", ""}, {"listOrder", "3"}, {"descript", "做法"}});
        putRecord<PosConddtl>("m1", {{"code", "M1"}, {"descript", "葱油"}, {"condstCode", "GX"}, {"price", "5"}, {"unit", "份"}});
        putRecord<PosConddtl>("m3", {{"code", "M3"}, {"descript", "豉汁"}, {"condstCode", "GX"}});
        // listOrder fixes the rows in the G1 tab: M2 is row 0 and M4 is row 1, the indices the
        // test taps.
        putRecord<PosConddtl>("m2", {{"code", "M2"}, {"descript", "微辣"}, {"condstCode", "G1"}, {"listOrder", "1"}});
        putRecord<PosConddtl>("m4", {{"code", "M4"}, {"descript", "特辣"}, {"condstCode", "G1"}, {"listOrder", "2"}, {"price", "2"}, {"unit", "份"}});
        putRecord<PosConddtl>("m9", {{"code", "M9"}, {"descript", "十号法"}, {"condstCode", "G2"}});
        putRecord<PosConddtl>("m5", {{"code", "M5"}, {"descript", "去骨"}, {"condstCode", "G3"}, {"price", "0"}});
        makeRoot();
    }
    void TearDown() override
    {
        // NoteView allows one instance at a time, so it is released for the next test, which then
        // starts without these marks.
        other::NoteView::resetForTests();
        AppScreenFixture::TearDown();
    }
    // Finds a renderer by its row, passing over hidden ones that may hold an old index, and
    // returns null when the row is not shown.
    template <class Cell>
    std::shared_ptr<Cell> cell(pexo::component::List& list, int index)
    {
        for (const auto& c : screentest::findAll<Cell>(&list))
            if (c->visible() && c->index() == index)
                return c;
        return nullptr;
    }
    // A failed ASSERT in a helper leaves only the helper, so the test goes on with the failure
    // recorded. The frame after the tap lets the method list change to the new tab before it is
    // read or tapped.
    void tapTab(other::NoteView& v, int i)
    {
        auto c = cell<orvalen::renderer::ItemRendererForNoteTab>(*v.tabList(), i);
        ASSERT_TRUE(c) << "tab " << i;
        tap(*c);
        advanceFrames(1);
    }
    void tapMethod(other::NoteView& v, int i)
    {
        auto c = cell<orvalen::component::ItemRendererForNote>(*v.methodList(), i);
        ASSERT_TRUE(c) << "method " << i;
        tap(*c);
    }
};

TEST_F(NoteViewTest, OpensWithTheLinesMarksKeepsThemAcrossTabsAndAppliesExactlyWhatIsMarked)
{
    // This dish has no condgp1 and no name, so M1 in the first tab must come from the cached
    // record, and the dish's line in the cart prints with nothing before the x.
    auto dish = PosPluAll::create();
    dish->setCode(QStringLiteral("D1"));
    dish->setSortCode(QStringLiteral("1"));
    dish->setPrice(QStringLiteral("88"));
    ASSERT_TRUE(diancai::CartEditor::setDishQuantity(*dish, Decimal(1), Decimal(0)));
    auto line = LocalPlu::list()->at(0);
    line->setTnumber(QStringLiteral("1"));
    // Codes are stored with a comma after each one, the same form as the codes in the answer.
    line->setCondCode(QStringLiteral("M2,"));
    line->setRemark(QStringLiteral("少盐"));

    auto view = other::NoteView::getInstance();
    // The event is only lent to the listener, so a clone is kept to be read after the dispatch.
    std::vector<std::unique_ptr<platform::events::Event>> answers;
    view->addEventListener(other::DetailOpraEventSeven::DETAIL_OPRA_EVENT_SEVEN,
                           [&](platform::events::Event& e) { answers.push_back(e.clone()); });
    pexo::manager::PopUpManager::addPopUp(view, nullptr, true, true);
    pexo::manager::PopUpManager::centerPopUp(view);
    // initData takes no argument, so the line has to be set before it for its marks and remark to
    // appear.
    view->setPosOrder(line);
    view->initData();
    advanceFrames(3);

    QStringList tabs;
    for (const auto& t : view->choice().tabs())
        tabs << t->type().value_or("?");
    EXPECT_EQ(tabs, QStringList({"私有烧法", "口味", "做法"})) << "category 1 is not in \"10\"";
    EXPECT_EQ(view->tabList()->selectedIndex(), 0);
    EXPECT_EQ(view->noteInput()->text(), "少盐");

    tapMethod(*view, 0);  // 葱油, priced
    tapTab(*view, 1);
    EXPECT_EQ(*view->methodList()->selectedIndices(), QList<qint32>({0})) << "微辣 marked from the line";
    tapMethod(*view, 1);  // 特辣, priced
    tapMethod(*view, 0);  // 微辣 taken back
    tapTab(*view, 0);
    EXPECT_EQ(*view->methodList()->selectedIndices(), QList<qint32>({0})) << "葱油 still marked";
    tapTab(*view, 0);  // a tap on the selected tab keeps it
    EXPECT_EQ(view->tabList()->selectedIndex(), 0);
    tapTab(*view, 2);
    tapMethod(*view, 0);  // 去骨, price "0"
    view->noteInput()->setText(QStringLiteral("少盐"));
    advanceFrames(2);
    screenshot();
    tap(*screentest::findByName(view.get(), "okButton"));
    tap(*screentest::findByName(view.get(), "okButton"));
    ASSERT_EQ(answers.size(), 1) << "one answer for a double tap";
    const auto& a = static_cast<const other::DetailOpraEventSeven&>(*answers.front());
    // One code from each tab: M1 from the first, M4 from the second, M5 from the third. M2 came
    // with the line but was taken back, so it is gone.
    EXPECT_EQ(a.codes, "M1,M4,M5,");
    EXPECT_EQ(a.cook, "葱油,特辣,去骨,少盐");
    EXPECT_EQ(a.remark, "少盐");
    // Only methods with a charge are listed: M1 at 5 and M4 at 2. M5 has price "0" and appears in
    // the codes and the text alone.
    ASSERT_EQ(a.cookList.size(), 2u);

    ASSERT_TRUE(diancai::CartEditor::applyCookingMethods(line, a.codes, a.cook, a.remark, a.cookList));
    QStringList cart;
    for (const auto& l : LocalPlu::list()->items())
        cart << l->descript().value_or("") + "x" + l->number().value_or("") + "=" + l->amount().value_or("");
    // The dish keeps its own amount of 88.00, and each charged method becomes a line below it, the
    // later mark first. M5 adds no line but stays in the condCode of the dish.
    EXPECT_EQ(cart, QStringList({"x1=88.00", "特辣x1=2.00", "葱油x1=5.00"}));
    EXPECT_EQ(line->condCode(), QStringLiteral("M1,M4,M5,"));
    // The first instance is still alive here, so making another must throw.
    EXPECT_THROW(other::NoteView second, std::runtime_error);
}

} // namespace
