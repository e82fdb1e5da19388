// The choices behind the dish dialogs: cooking methods across tabs, the whole-order remark
// and the price variants, each confirmed into the cart.
#include "localdb/LocalDbFixture.h"
#include "CartMirror.h"
#include "support/QtPrint.h"

#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineIds.h"
#include "view/diancai/CookingMethodChoice.h"
#include "view/diancai/RemarkChoice.h"
#include "view/diancai/VariantChoice.h"

#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"

#include "entity/PosCondst.h"

using namespace orvalen::view::diancai;
using namespace orvalen::entity;
using orvalen::dto::CondstDto;
using orvalen::localdb::LocalPlu;
using platform::core::Decimal;
using platform::core::MaybeText;

namespace {

// Wraps a literal as a value that is present. An empty literal becomes an empty string, which is
// not the same as nullopt; the check of an unordered variant's quantity depends on that.
MaybeText t(const char* s) { return QString::fromUtf8(s); }

// Builds a cooking method. Leaving out the price gives nullopt, which the choice treats like a
// price of "0": the method is named in the text but makes no add-on line.
std::shared_ptr<PosConddtl> method(const char* code, const char* name, MaybeText price = std::nullopt)
{
    auto m = PosConddtl::create();
    m->setCode(t(code));
    m->setDescript(t(name));
    m->setPrice(price);
    return m;
}

// Builds one tab of the dialog. The method objects are shared, not copied, so the same method can
// sit on several tabs.
std::shared_ptr<CondstDto> tab(const char* type, std::vector<std::shared_ptr<PosConddtl>> methods)
{
    auto d = CondstDto::create();
    d->setType(t(type));
    d->setList(std::move(methods));
    return d;
}

// Gives each test an empty cart, an empty order remark and fresh line ids. These are static and
// would otherwise carry over from one test to the next, whatever happens to the database.
class DishChoices : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        LocalDbTest::SetUp();
        LocalPlu::list()->removeAll();
        LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = "";
        CartLineIds::resetForTests();
    }
    void TearDown() override
    {
        LocalPlu::list()->removeAll();
        LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = "";
        LocalDbTest::TearDown();
    }
    // Reads codes in list order, so comparisons check the order as well as the content. The code
    // is dereferenced unchecked, which means a method passed in must have one.
    static QStringList codesOf(const std::vector<std::shared_ptr<PosConddtl>>& methods)
    {
        QStringList out;
        for (const auto& m : methods)
            out << *m->code();
        return out;
    }
    // Lists the cart as code, x and quantity, in line order, such as "V1x2". An add-on line
    // appears under the code of its dish.
    static QStringList cartLines() { return apptest::cartCheckedAgainstTable(); }
};

// Marks belong to the choice as a whole and not to a tab. The result follows the order of marking,
// and a method offered on two tabs is listed once.
TEST_F(DishChoices, MethodMarksStayOnEveryTabCanBeTakenBackAndCountOnce)
{
    const auto spicy = method("M1", "微辣");
    const auto hot = method("M2", "特辣", t("2"));
    const auto steam = method("M3", "清蒸", t("5"));
    const auto free0 = method("M4", "去皮", t("0"));
    CookingMethodChoice choice;
    choice.setTabs({tab("私有烧法", {spicy, steam}), tab("口味", {spicy, hot}), tab("做法", {steam, free0})});
    ASSERT_EQ(choice.selectedTab(), 0);

    choice.toggle(steam);
    choice.selectTab(1);
    EXPECT_TRUE(choice.isMarked(t("M3"))) << "kept after leaving its tab";
    choice.toggle(hot);
    choice.toggle(spicy);
    choice.selectTab(2);
    EXPECT_TRUE(choice.isMarked(t("M3"))) << "shown marked on every tab that offers it";
    choice.toggle(free0);
    choice.selectTab(0);
    choice.toggle(spicy);  // taken back on another tab than where it was marked
    choice.toggle(steam);
    // Up to here the order was M3, M2, M1, M4. Taking back M1 leaves M3, M2, M4; taking back M3
    // and marking it again moves it to the end, giving M2, M4, M3.
    choice.toggle(steam);  // taken back and marked again: now last
    choice.setNote("少油");
    const auto r = choice.result();
    EXPECT_EQ(r.codes, "M2,M4,M3,");
    // The note is appended to the method names as the last item. With no methods marked it stands
    // alone, without a leading comma, as the empty choice further down shows.
    EXPECT_EQ(r.cook, "特辣,去皮,清蒸,少油");
    EXPECT_EQ(r.remark, "少油");
    EXPECT_EQ(codesOf(r.cookList), QStringList({"M2", "M3"})) << "free methods make no add-on line";

    choice.selectTab(7);  // out of range: the bar keeps its tab
    EXPECT_EQ(choice.selectedTab(), 0);
    CookingMethodChoice none;
    // Without tabs there is nothing to select, so the index is -1, but a note can still be entered
    // and returned.
    none.setTabs({});
    none.setNote("note only");
    EXPECT_EQ(none.selectedTab(), -1);
    EXPECT_EQ(none.result().cook, "note only");
    EXPECT_EQ(none.result().codes, "");
}

// Opens the dialog from database rows and an existing line. The dish's own methods come first as a
// private tab, followed by the groups whose sortCode list contains the line's category.
TEST_F(DishChoices, MethodDialogOpensWithWhatTheLineCarries)
{
    put<PosSortAll>("s1", {{"code", "1"}, {"condst", ""}});
    put<PosPluAll>("d1", {{"code", "D1"}, {"sortCode", "1"}, {"flag", "000000000"}, {"condgp1", "M1"}});
    // The sortCode is a comma-separated list and is matched by whole items. Category 1 is an item
    // of "1,2" but merely a prefix of "10", so G2 must not appear.
    put<PosCondst>("g1", {{"code", "G1"}, {"sortCode", "1,2"}, {"listOrder", "1"}, {"descript", "口味"}});
    put<PosCondst>("g2", {{"code", "G2"}, {"sortCode", "10"}, {"listOrder", "2"}, {"descript", "十号"}});
    // M1 names a group that has no row here, so it can be reached just through condgp1 of the
    // dish, that is, on the private tab.
    put<PosConddtl>("m1", {{"code", "M1"}, {"descript", "微辣"}, {"condstCode", "GX"}});
    put<PosConddtl>("m2", {{"code", "M2"}, {"descript", "特辣"}, {"condstCode", "G1"}, {"price", "2"}});
    put<PosConddtl>("m9", {{"code", "M9"}, {"descript", "十号法"}, {"condstCode", "G2"}});
    auto line = PosOrder::create();
    line->setPluCode(t("D1"));
    line->setSortCode(t("1"));
    line->setCondCode(t("M2,M1,GONE,"));
    line->setRemark(t("快"));
    CookingMethodChoice choice;
    choice.openFor(*line);
    QStringList tabs;
    for (const auto& tb : choice.tabs())
        tabs << tb->type().value_or("?");
    EXPECT_EQ(tabs, QStringList({"私有烧法", "口味"})) << "category 1 is not in \"10\"";
    // Marks keep the order stored on the line, M2 before M1, although the tab holding M1 comes
    // first.
    EXPECT_EQ(codesOf(choice.marked()), QStringList({"M2", "M1"}));
    EXPECT_EQ(choice.note(), "快");
    EXPECT_EQ(choice.result().codes, "M2,M1,") << "a code no longer offered is dropped";
}

// The marked codes are loaded from LocalPlu on opening and written back on confirming. Confirming
// also rewrites the info of lines already in the cart, and it succeeds on an empty cart too.
TEST_F(DishChoices, RemarkOpensFromTheStoredOneAndReachesEveryLine)
{
    auto code = [](const char* c, const char* d) {
        auto b = CodeBase::create();
        b->setCode(t(c));
        b->setDescript(t(d));
        return b;
    };
    const auto less = code("01", "少辣"), noOnion = code("02", "免葱"), fast = code("03", "加急");
    RemarkChoice remark;
    remark.setCodes({less, noOnion, fast});
    remark.open();
    EXPECT_TRUE(remark.marked().empty());
    remark.toggle(noOnion);
    remark.toggle(less);
    remark.note = "一起上|别催";
    ASSERT_TRUE(remark.confirm());
    // Codes follow the order of tapping, 02 then 01, not the order in which they are offered. The
    // descriptions run in parallel, and both strings end with a comma.
    EXPECT_EQ(LocalPlu::codes, "02,01,");
    EXPECT_EQ(LocalPlu::descs, "免葱,少辣,");

    auto d = PosPluAll::create();
    d->setCode(t("A"));
    d->setPrice(t("3"));
    ASSERT_TRUE(CartEditor::setDishQuantity(*d, Decimal(1), Decimal(0)));
    // On opening, 99 is dropped because it is not offered and the second 02 is ignored, which
    // leaves 02 and 01.
    LocalPlu::codes = "02,99,01,02,";  // a stored code no longer offered, one twice
    remark.open();
    EXPECT_EQ(remark.codesText(), "02,01,");
    EXPECT_EQ(remark.note, "一起上|别催");
    remark.toggle(noOnion);  // taken back
    remark.toggle(fast);
    ASSERT_TRUE(remark.confirm());
    // Taking back 02 leaves 01, and marking 03 adds it behind. The info joins codes, descriptions
    // and note with bars; the note comes last, so the bar inside it can stay as typed.
    EXPECT_EQ(LocalPlu::list()->at(0)->info(), t("01,03,|少辣,加急,|一起上|别催"));
}

TEST_F(DishChoices, VariantsOpenWithTheirDishLinesQuantitiesAndConfirmOnlyWhatChanged)
{
    // The variants share one uidCode and differ in code and price. The flag has a default, so a
    // test overrides it just for the variant that needs another one.
    auto variant = [](const char* code, const char* price, const char* flag = "0000000000") {
        auto d = PosPluAll::create();
        d->setCode(t(code));
        d->setUidCode(t("V1"));
        d->setPrice(t(price));
        d->setFlag(t(flag));
        return d;
    };
    const auto small = variant("V1", "10"), large = variant("V2", "15"), loose = variant("V3", "6", "0010000000");
    // Each entry holds the variant, its quantity before and its quantity after, so this puts two
    // of V1 and two of V3 into an empty cart.
    ASSERT_TRUE(CartEditor::applyVariantChoices({{small, Decimal(0), Decimal(2)}, {loose, Decimal(0), Decimal(2)}}));
    auto dishLine = LocalPlu::list()->at(0);
    dishLine->setTnumber(t("1"));
    auto m = method("M1", "加料", t("1"));
    // The priced method adds a second line under code V1, with quantity 1. Reading quantities by
    // code alone could now pick up 1, or a sum of 3, instead of the dish line's 2.
    ASSERT_TRUE(CartEditor::applyCookingMethods(dishLine, "M1,", "加料,", "", {m}));
    ASSERT_EQ(cartLines(), QStringList({"V1x2", "V1x1", "V3x2"}));

    VariantChoice choice;
    choice.setVariants({small, large, loose});
    EXPECT_EQ(choice.variants()[0].before, Decimal(2)) << "from its dish line, not from the add-on line";
    // Setting the variants also writes the quantities onto the dish objects. One that is not in
    // the cart gets an empty string, not "0".
    EXPECT_EQ(small->itemNum(), t("2"));
    EXPECT_EQ(large->itemNum(), t(""));
    EXPECT_FALSE(choice.setQuantity(Decimal(5))) << "no variant selected";
    ASSERT_TRUE(choice.confirm());
    EXPECT_EQ(cartLines(), QStringList({"V1x2", "V1x1", "V3x2"})) << "confirming without a change changes nothing";

    // Tapping selects a variant and returns its present quantity. That selection is what the
    // following setQuantity applies to.
    EXPECT_EQ(choice.tap(2), Decimal(2));
    EXPECT_TRUE(choice.setQuantity(Decimal(3)));
    EXPECT_EQ(choice.tap(1), Decimal(0));
    EXPECT_TRUE(choice.setQuantity(Decimal(1)));
    // The deselecting tap returns 0 although V2 has just been set to 1. The entered quantity is
    // not lost: confirming still adds V2x1.
    EXPECT_EQ(choice.tap(1), Decimal(0)) << "a second tap deselects";
    EXPECT_EQ(choice.selected(), -1);
    ASSERT_TRUE(choice.confirm());
    // V3 went from 2 to 3, and the difference of 1 arrives as a new line while the V3x2 line stays
    // as it was. V2 comes before it although it was set later.
    EXPECT_EQ(cartLines(), QStringList({"V1x2", "V1x1", "V3x2", "V2x1", "V3x1"})) << "in grid order";
}

} // namespace
