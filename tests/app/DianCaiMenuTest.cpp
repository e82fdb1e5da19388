// The menu screen's lists on a small cached menu: category entries, recommended dishes,
// sold-out marks, search, the step to the next entry at the page ends, the outlet's section
// filter and the restore of the held cart.
#include "localdb/LocalDbFixture.h"
#include "support/QtPrint.h"

#include "view/diancai/CartEditor.h"
#include "view/diancai/DianCaiMenu.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"
#include "localdb/LocalUser.h"

#include "entity/PosPccodeNote.h"

using namespace orvalen::view::diancai;
using namespace orvalen::entity;
using orvalen::localdb::BaseDaoImpl;
using orvalen::localdb::LocalPlu;
using platform::core::Decimal;
using platform::core::Value;
using Fields = std::vector<std::pair<QString, Value>>;

namespace {

// Seeds a small menu that the tests below count on. Outlet P1 is linked to sections N1 and N2,
// outlet P2 to N2 alone. Category S1 sits under N1 with D1, D2 and D3; S2 sits under N2 with B1
// and B2. A change to one row here shifts the expected lists in several tests at once.
class Menu : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        LocalDbTest::SetUp();
        // The cart list and the remark strings are static members of LocalPlu, not rows of the
        // test database, so a new database does not empty them. Without this a cart left by an
        // earlier test would show up as quantities in the menu.
        LocalPlu::list()->removeAll();
        LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = "";
        put<CodeBase>("n1", {{"parentCode", "pos_note"}, {"code", "N1"}, {"descript", "热菜"}, {"listOrder", "1"}});
        put<CodeBase>("n2", {{"parentCode", "pos_note"}, {"code", "N2"}, {"descript", "酒水"}, {"listOrder", "2"}});
        put<PosPccodeNote>("l1", {{"pccode", "P1"}, {"noteCode", "N1"}});
        put<PosPccodeNote>("l2", {{"pccode", "P1"}, {"noteCode", "N2"}});
        // P2 gets the drinks section alone, which lets the section filter test tell an outlet's
        // own sections from a filter carried over from P1.
        put<PosPccodeNote>("l3", {{"pccode", "P2"}, {"noteCode", "N2"}});
        put<PosSortAll>("s1", {{"code", "S1"}, {"pluCode", "N1"}, {"codeType", ""}, {"listOrder", "1"}, {"descript", "川菜"}, {"descriptEn", "Sichuan"}});
        put<PosSortAll>("s2", {{"code", "S2"}, {"pluCode", "N2"}, {"codeType", ""}, {"listOrder", "2"}, {"descript", "啤酒"}});
        // The sixth character of the flag is what puts a dish among the recommended ones: D1, D3
        // and B1 carry a 1 there and are expected in that list, D2 does not and is missing from
        // it.
        dish("d1", "D1", "S1", "回锅肉", "HGR", "000001000", "1");
        dish("d2", "D2", "S1", "宫保鸡丁", "GBJD", "000000000", "2");
        dish("d3", "D3", "S1", "麻婆豆腐", "MPDF", "000001000", "3");
        dish("d4", "B1", "S2", "青岛啤酒", "QDPJ", "000001000", "4");
        dish("d5", "B2", "S2", "雪花啤酒", "XHPJ", "000000001", "5");  // not offered here
    }
    // The outlet name is static as well and is set by the last test, so it is put back to empty
    // here along with the cart.
    void TearDown() override
    {
        LocalPlu::list()->removeAll();
        orvalen::localdb::LocalUser::pccodeDesc = "";
        LocalDbTest::TearDown();
    }
    // Writes one dish row under the given id. The price is 10 and the uidCode empty for all of
    // them, so the dishes differ by category, name, help code, flag and order.
    void dish(const char* id, const char* code, const char* sort, const char* name, const char* help, const char* flag,
              const char* order)
    {
        put<PosPluAll>(id, {{"code", code}, {"sortCode", sort}, {"descript", QString::fromUtf8(name)}, {"helpcode", help},
                            {"flag", flag}, {"listOrder", order}, {"price", "10"}, {"uidCode", ""}});
    }
    // Condenses a dish list into one string per dish: code, a star when it is marked sold out,
    // then the quantity after an equals sign. "D3*=0" is D3, sold out, none in the cart. A missing
    // code reads "?" and a missing quantity "-", so an unset value cannot pass for 0.
    static QStringList codesOf(const DianCaiMenu::Dishes& dishes)
    {
        QStringList out;
        for (const auto& d : dishes)
            out << d->code().value_or("?") + (d->isSellOff() == QStringLiteral("T") ? "*" : "") + "=" + d->itemNum().value_or("-");
        return out;
    }
    // Joins the label in the chosen language with the one in the other language. A category
    // without an English name leaves the second half empty, as in "啤酒/".
    static QStringList labelsOf(const std::vector<CategoryEntry>& entries, bool english = false)
    {
        QStringList out;
        for (const auto& e : entries)
            out << e.label(english) + "/" + e.otherLabel(english);
        return out;
    }
    // Builds one stock record for a dish. The tests treat number less number1 as what is left: 5
    // and 5 leave 0, 3 and 5 leave -2, both sold out, while 5 and 3 leave 2 and the dish stays
    // unmarked.
    static std::shared_ptr<PosAccess> count(const char* plu, const char* number, const char* number1)
    {
        auto c = PosAccess::create();
        c->setPluCode(QString::fromLatin1(plu));
        c->setNumber(QString::fromLatin1(number));
        c->setNumber1(QString::fromLatin1(number1));
        return c;
    }
};

TEST_F(Menu, FlatEntriesRecommendedFirstThenAllThenTheOutletsCategories)
{
    DianCaiMenu menu;
    menu.setOutlet("P1", "中餐厅", "");
    menu.setSoldOutCounts({count("D3", "5", "5"), count("B1", "3", "5"), count("D2", "5", "3")});
    menu.setUp();
    EXPECT_EQ(labelsOf(menu.entries()), QStringList({"推荐菜/Chef's Recommendation", "所有/All food", "川菜/Sichuan", "啤酒/"}));
    EXPECT_EQ(labelsOf(menu.entries(), true).at(0), "Chef's Recommendation/推荐菜");
    // In the flat layout nothing is selected after setUp, yet the recommended dishes are already
    // shown. That is why the first step forward below goes from -1 to 0 without changing the list.
    EXPECT_EQ(menu.selectedIndex(), -1);
    EXPECT_EQ(codesOf(menu.shown()), QStringList({"D1=0", "D3*=0", "B1*=0"})) << "recommended, sold out at or below 0 marked";

    // The rows run against one and the same menu, so each starts from the selection the row before
    // it left. Reordering or removing a row changes what the later ones should expect.
    struct Step {
        int direction;
        bool moved;
        int selected;
        QStringList shown;
    };
    const Step steps[] = {
        {-1, false, -1, {"D1=0", "D3*=0", "B1*=0"}},  // before the first page of nothing selected
        {+1, true, 0, {"D1=0", "D3*=0", "B1*=0"}},
        {+1, true, 1, {"D1=0", "D2=0", "D3*=0", "B1*=0"}},
        {+1, true, 2, {"D1=0", "D2=0", "D3*=0"}},
        {+1, true, 3, {"B1*=0"}},
        {+1, false, 3, {"B1*=0"}},
        {-1, true, 2, {"D1=0", "D2=0", "D3*=0"}},  // shown again, marked again
    };
    // A refused step must leave both the selection and the list as they were, so all three values
    // are compared even when nothing moved.
    for (const Step& s : steps) {
        EXPECT_EQ(menu.stepEntry(s.direction), s.moved);
        EXPECT_EQ(menu.selectedIndex(), s.selected);
        EXPECT_EQ(codesOf(menu.shown()), s.shown) << s.selected;
    }
}

TEST_F(Menu, SearchLooksAtHelpCodeCodeAndNameInLowerCaseAndGivesBackTheListBefore)
{
    DianCaiMenu menu;
    menu.setOutlet("P1", "中餐厅", "");
    menu.setUp();
    // Entry 3 is the beer category, after recommended, all and the S1 category. It holds B1 alone,
    // a list easily told apart from the search results.
    menu.selectEntry(3);
    struct Case {
        const char* text;
        QStringList shown;
    };
    // Searching is not confined to the selected category: "d" finds the three S1 dishes while beer
    // is selected. "pj" would also match the help code XHPJ of B2, but a dish not offered stays
    // out of the results.
    const Case cases[] = {
        {"pj", {"B1=0"}},        // help code in upper case
        {"d", {"D1=0", "D2=0", "D3=0", "B1=0"}},  // D.. codes, and QDPJ
        {"鸡", {"D2=0"}},
        {"zz", {}},
        {"", {"B1=0"}},          // the category shown before
    };
    for (const Case& c : cases) {
        menu.search(QString::fromUtf8(c.text));
        EXPECT_EQ(codesOf(menu.shown()), c.shown) << c.text;
    }
    // Once the searches are over, the list behind them is still the selected category's.
    EXPECT_EQ(codesOf(menu.current()), QStringList({"B1=0"}));
}

TEST_F(Menu, QuantitiesComeFromTheRestoredCart)
{
    {
        DianCaiMenu first;
        first.setOutlet("P1", "中餐厅", "");
        first.setUp();
        ASSERT_TRUE(CartEditor::setDishQuantity(*first.shown().at(0), Decimal(1), Decimal(0)));
        // The quantity arguments are the new value and the previous one, not an amount to add:
        // going from 1 to 2 leaves one line of 2, as the length and "D1=2.00" below confirm.
        ASSERT_TRUE(CartEditor::setDishQuantity(*first.shown().at(0), Decimal(2), Decimal(1)));
        // The free text contains a bar on purpose. A bar also separates codes, descriptions and
        // text in a line's info, so the restore must not cut the text at its own bar.
        ASSERT_TRUE(CartEditor::setOrderRemark("01,", "少辣,", "快|慢"));
    }
    LocalPlu::list()->removeAll();  // a restart
    LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = "";
    // With the static cart emptied and the databases reset, whatever the second menu shows must
    // have come from storage.
    resetDatabases();
    DianCaiMenu menu;
    menu.setOutlet("P1", "中餐厅", "");
    menu.setUp();
    EXPECT_EQ(LocalPlu::list()->length(), 1);
    EXPECT_EQ(LocalPlu::remark, "快|慢");
    // The restored quantity reads "2.00", with two decimals, whereas dishes that are not in the
    // cart keep a plain "0".
    EXPECT_EQ(codesOf(menu.shown()), QStringList({"D1=2.00", "D3=0", "B1=0"}));
}

TEST_F(Menu, SectionFilterLimitsTheCategoriesUntilTheOutletChangesOrItIsCleared)
{
    DianCaiMenu menu;
    menu.setOutlet("P1", "中餐厅", "");
    menu.setSectionFilter(QStringLiteral("N2,"));
    menu.setUp();
    // The first two entries, recommended and all, do not depend on the filter, so mid(2) compares
    // just the categories.
    EXPECT_EQ(labelsOf(menu.entries()).mid(2), QStringList({"啤酒/"}));
    menu.setOutlet("P1", "中餐厅", "");  // the same outlet again keeps it
    menu.setUp();
    EXPECT_EQ(menu.chooseNotes(), "N2,");
    menu.setSectionFilter(std::nullopt);  // an empty answer clears it
    menu.setUp();
    EXPECT_EQ(labelsOf(menu.entries()).mid(2), QStringList({"川菜/Sichuan", "啤酒/"}));
    // N1 is not a section of P2. If this filter outlived the change of outlet, no category would
    // be left; instead the beer category of N2 appears.
    menu.setSectionFilter(QStringLiteral("N1,"));
    menu.setOutlet("P2", "酒吧", "");  // another outlet: its own sections only
    menu.setUp();
    EXPECT_EQ(menu.chooseNotes(), "");
    EXPECT_EQ(labelsOf(menu.entries()).mid(2), QStringList({"啤酒/"}));
}

// Passing true to the constructor groups categories under their sections. There is then no "all"
// entry, and the first entry is selected from the start instead of -1.
TEST_F(Menu, TwoLevelEntriesAreSectionsWithTheirCategories)
{
    DianCaiMenu menu(true);
    menu.setOutlet("P1", "中餐厅", "");
    menu.setUp();
    ASSERT_EQ(labelsOf(menu.entries()), QStringList({"推荐菜/Chef's Recommendation", "热菜/", "酒水/"}));
    EXPECT_EQ(menu.selectedIndex(), 0);
    ASSERT_EQ(menu.entries()[1].child.size(), 1u);
    EXPECT_EQ(menu.entries()[1].child[0].sectionCode, QStringLiteral("N1"));
    // A category inside a section is selected by handing over the entry itself, because an index
    // addresses the top level.
    menu.selectEntry(menu.entries()[2].child[0]);
    EXPECT_EQ(codesOf(menu.shown()), QStringList({"B1=0"}));
}

TEST_F(Menu, ServiceNoteAndOutletName)
{
    struct Case {
        const char* srv;
        std::optional<QString> text;
    };
    // The rate is shown as a whole percentage, rounded: 0.155 is 15.5 and reads 16%. A rate of
    // zero, an empty one or one that is not a number gives no text at all, rather than a 0% note.
    const Case cases[] = {
        {"0.1", QStringLiteral("结算金额会在现有菜品金额上另外加上10%服务费")},
        {"0.155", QStringLiteral("结算金额会在现有菜品金额上另外加上16%服务费")},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        DianCaiMenu menu;
        menu.setOutlet("P1", "中餐厅", c.srv);
        EXPECT_EQ(menu.serviceText(), c.text) << c.srv;
    }
    DianCaiMenu menu;
    // The menus above were given an outlet name through setOutlet, yet this still shows the
    // placeholder: the text is taken from LocalUser, not from that call.
    EXPECT_EQ(menu.outletText(), "空");
    orvalen::localdb::LocalUser::pccodeDesc = "中餐厅";
    EXPECT_EQ(menu.outletText(), "中餐厅");
}

} // namespace
