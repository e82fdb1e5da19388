// Cart editing as the ordering screens do it: dish lines from the menu, the preview and the
// variant chooser, cooking-method add-on lines, the whole-order remark and clearing; after
// every step the in-memory cart and the local cart table hold the same lines, and a write the
// table refuses leaves both as they were.
#include "CartTableTest.h"
#include "CartMirror.h"
#include "support/QtPrint.h"

#include "view/diancai/CartChange.h"
#include "view/diancai/CartEditor.h"
#include "view/diancai/CartLineFactory.h"
#include "view/diancai/CartLineIds.h"

#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"

using namespace orvalen::view::diancai;
using orvalen::entity::PosConddtl;
using orvalen::entity::PosOrder;
using orvalen::entity::PosPluAll;
using orvalen::localdb::LocalPlu;
using Crud = orvalen::localdb::LocalPosOrderCrud;
using platform::core::Decimal;
using platform::core::MaybeText;

namespace {

using namespace carttest;

// Each test drives the editor and then compares the whole cart as a list of texts, one per line in
// cart order, so a wrong position, id or amount shows up as well as a missing line. Edits build on
// one another inside a test, which makes the order of steps and the ids they hand out part of the
// expected result.
class CartEditing : public carttest::CartTableTest {
protected:
    static QString describe(const PosOrder& l)
    {
        return l.id().value_or("?") + ":" + l.pluCode().value_or("") + "x" + l.number().value_or("") + "=" +
               l.amount().value_or("") + (l.dsc() ? "-" + *l.dsc() : QString()) + "/" + l.anumber().value_or("") + "/" +
               l.condCode().value_or("") + "/" + l.info().value_or("-");
    }
    // Reads memory without the table check that cart() makes, so the restart test sees just what
    // the restore put there.
    static QStringList memory()
    {
        QStringList out;
        for (const auto& l : LocalPlu::list()->items())
            out << describe(*l);
        return out;
    }
    // The cart as memory holds it, checked against the table first.
    QStringList cart() { return apptest::cartCheckedAgainstTable(describe); }
};

TEST_F(CartEditing, DishLineCarriesTheSessionAndTheDishAndStartsAtItsQuantity)
{
    session.user = t("U7");
    // The clock is not handed to the factory; it has to be alive while the lines are made so that
    // logdate can be compared with nowMs() to the millisecond.
    platform::core::FakeClock clock;
    struct Case {
        const char* what;
        const char* flag;
        const char* quantity;
        const char* amount;
        const char* flag1;
        MaybeText dsc;
    };
    // Both long flags have their 1 in the sixteenth place, so the length alone decides: with 17
    // characters the line is a gift, with 16 it is not. A gift line gets a 1 in the fifth place of
    // flag1 and a discount equal to its amount, 3 x 12.5 = 37.50, which makes it free.
    const Case cases[] = {
        {"plain dish", "0000000000", "1", "12.50", "0000000000", std::nullopt},
        {"two of it", "0000000000", "2", "25.00", "0000000000", std::nullopt},
        {"gift dish, 17 characters", "00000000000000010", "3", "37.50", "0000100000", t("37.50")},
        {"16 characters are never a gift", "0000000000000001", "1", "12.50", "0000000000", std::nullopt},
        {"no flag", nullptr, "1", "12.50", "0000000000", std::nullopt},
    };
    QStringList ids;
    for (const Case& c : cases) {
        // The case without a flag has the field cleared after the dish is built, so the factory
        // meets an absent flag and not a text of zeros.
        auto p = dish("D1", "12.5", c.flag);
        if (!c.flag)
            p->setFlag(std::nullopt);
        const auto l = CartLineFactory::dishLine(*p, d(c.quantity));
        EXPECT_EQ(l->number(), t(c.quantity)) << c.what;
        EXPECT_EQ(l->amount(), t(c.amount)) << c.what;
        EXPECT_EQ(l->price(), t("12.5")) << c.what;
        EXPECT_EQ(l->flag1(), t(c.flag1)) << c.what;
        EXPECT_EQ(l->dsc(), c.dsc) << c.what;
        EXPECT_EQ(l->hotelGroupId(), t("G1"));
        EXPECT_EQ(l->hotelId(), t("H1"));
        EXPECT_EQ(l->empid(), t("U7"));
        EXPECT_EQ(l->logdate(), QDateTime::fromMSecsSinceEpoch(clock.nowMs()));
        // These fields start as the text 0 and those of the next list as empty text, not as absent
        // values, whereas info further down is expected to be absent.
        for (const auto& zero : {l->tnumber(), l->anumber(), l->inumber(), l->mnumber(), l->orderno()})
            EXPECT_EQ(zero, t("0")) << c.what;
        for (const auto& empty : {l->condCode(), l->noteCode(), l->cook(), l->remark(), l->accnt(), l->saleid(), l->tableno(),
                                  l->siteno(), l->printer(), l->empid1(), l->empid2(), l->empid3()})
            EXPECT_EQ(empty, t("")) << c.what;
        EXPECT_EQ(l->sta(), t("I"));
        EXPECT_EQ(l->type(), t("1"));
        EXPECT_EQ(l->pluCode(), t("D1"));
        EXPECT_EQ(l->unit(), t("份"));
        EXPECT_EQ(l->info(), std::nullopt);
        ids << *l->id();
    }
    // The lines were never put in the cart, yet their ids must differ: a repeated one would shrink
    // the list below the number of cases.
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), int(std::size(cases))) << "an id was handed out twice";
}

TEST_F(CartEditing, TileStepsMergeAddAndRemoveWithTheTableInStep)
{
    auto plain = dish("A", "12.5");
    // The 1 in the third place of the flag keeps this dish from merging: a second + appends
    // another line of one where the plain dish has its line rewritten.
    auto temp = dish("T", "8", "0010000000");
    struct Step {
        const char* what;
        std::shared_ptr<PosPluAll> dish;
        const char* from;
        const char* to;
        QStringList cart;
        const char* count;
        const char* total;
    };
    // Each step starts from the cart the one before it left. Lowering T from 3 to 2 leaves both
    // its lines alone, since no single line stands for its quantity; only 0 removes them. The last
    // step gets id 4 because 1 to 3 were used, although the cart is empty by then.
    const Step steps[] = {
        {"+ adds a line of one", plain, "0", "1", {"1:Ax1=12.50/0//-"}, "1", "12.5"},
        {"+ again rewrites it", plain, "1", "2", {"1:Ax2=25.00/0//-"}, "2", "25"},
        {"+ on a temporary dish", temp, "0", "1", {"1:Ax2=25.00/0//-", "2:Tx1=8.00/0//-"}, "3", "33"},
        {"+ on it again is a line of its own", temp, "1", "2", {"1:Ax2=25.00/0//-", "2:Tx1=8.00/0//-", "3:Tx1=8.00/0//-"}, "4", "41"},
        {"- above 0 on it adds nothing", temp, "3", "2", {"1:Ax2=25.00/0//-", "2:Tx1=8.00/0//-", "3:Tx1=8.00/0//-"}, "4", "41"},
        {"- to 0 takes every line of it", temp, "1", "0", {"1:Ax2=25.00/0//-"}, "2", "25"},
        {"- to 0 on the plain dish", plain, "2", "0", {}, "0", "0"},
        {"+ after the cart emptied: a new id", plain, "0", "1", {"4:Ax1=12.50/0//-"}, "1", "12.5"},
    };
    for (const Step& s : steps) {
        // The new quantity comes before the old one, the reverse of the from and to columns.
        ASSERT_TRUE(CartEditor::setDishQuantity(*s.dish, d(s.to), d(s.from))) << s.what;
        EXPECT_EQ(cart(), s.cart) << s.what;
        const CartTotals totals = CartAmounts::cartTotals();
        EXPECT_EQ(totals.count, d(s.count)) << s.what;
        EXPECT_EQ(totals.total, d(s.total)) << s.what;
    }
}

TEST_F(CartEditing, GiftDishLineDiscountFollowsItsAmount)
{
    auto gift = dish("G", "10", "00000000000000010");
    ASSERT_TRUE(CartEditor::setDishQuantity(*gift, d("1"), d("0")));
    // The discount has to grow with the amount: had it stayed at 10.00, three gifts would charge
    // 20 instead of 0.
    ASSERT_TRUE(CartEditor::setDishQuantity(*gift, d("3"), d("1")));
    EXPECT_EQ(cart(), QStringList({"1:Gx3=30.00-30.00/0//-"}));
    EXPECT_EQ(CartAmounts::cartTotals(), (CartTotals{d("3"), d("0")}));
}

TEST_F(CartEditing, ARefusedWriteLeavesMemoryAndTableAsTheyWere)
{
    auto a = dish("A", "5");
    auto b = dish("B", "7");
    ASSERT_TRUE(CartEditor::setDishQuantity(*a, d("1"), d("0")));
    ASSERT_TRUE(CartEditor::setDishQuantity(*b, d("1"), d("0")));
    // The add-on line gives A two lines, so changing A's quantity later has to write both or
    // neither.
    ASSERT_TRUE(CartEditor::applyCookingMethods(LocalPlu::list()->at(0), "M1,", "M1法,", "", {method("M1", "2")}));
    const QStringList before = cart();
    ASSERT_EQ(before.size(), 3);
    struct Case {
        const char* what;
        const char* refused;
        std::function<bool()> edit;
    };
    const Case cases[] = {
        {"a new line", "INSERT", [&] { return CartEditor::setDishQuantity(*dish("C", "1"), d("1"), d("0")); }},
        {"a rewrite of two lines", "UPDATE", [&] { return CartEditor::setDishQuantity(*a, d("4"), d("1")); }},
        {"taking a dish out", "DELETE", [&] { return CartEditor::setDishQuantity(*a, d("0"), d("1")); }},
        {"add-on lines replaced", "INSERT",
         [&] { return CartEditor::applyCookingMethods(LocalPlu::list()->at(0), "M2,", "M2法,", "", {method("M2", "3")}); }},
        {"a variant choice", "UPDATE",
         [&] { return CartEditor::applyVariantChoices({{b, d("1"), d("2")}, {dish("V", "1"), d("0"), d("1")}}); }},
        {"the remark", "UPDATE", [&] { return CartEditor::setOrderRemark("01,", "少辣,", "快"); }},
        {"clearing", "DELETE", [&] { return CartEditor::clearCart(); }},
    };
    for (const Case& c : cases) {
        // The refusal is lifted right after the edit, so it cannot reach the checks or the next
        // case.
        refuse(c.refused);
        EXPECT_FALSE(c.edit()) << c.what;
        allow(c.refused);
        EXPECT_EQ(cart(), before) << c.what;
        EXPECT_EQ(LocalPlu::remark, "") << c.what;
        // A failed edit must close its transaction as well, or the next edit would start inside
        // it.
        EXPECT_FALSE(db().inTransaction()) << c.what;
    }
    // and the cart goes on working afterwards
    EXPECT_TRUE(CartEditor::setDishQuantity(*a, d("2"), d("1")));
    EXPECT_EQ(CartEditor::quantityOf(t("A")), d("2"));
}

TEST_F(CartEditing, IdsNeverRepeatAfterDeletesOrAClear)
{
    auto a = dish("A", "5");
    QStringList ids;
    // Three rounds of two new lines collect six ids. The second round deletes A singly before
    // clearing, so both ways of emptying the cart are followed by new lines.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(CartEditor::setDishQuantity(*a, d("1"), d("0")));
        ASSERT_TRUE(CartEditor::setDishQuantity(*dish("B", "5"), d("1"), d("0")));
        for (const auto& l : LocalPlu::list()->items())
            ids << *l->id();
        ASSERT_TRUE(round == 1 ? CartEditor::setDishQuantity(*a, d("0"), d("1")) && CartEditor::clearCart() : CartEditor::clearCart());
        EXPECT_TRUE(cart().isEmpty());
    }
    const int n = ids.size();
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), n) << ids.join(' ').toStdString();
}

TEST_F(CartEditing, VariantChooserTouchesOnlyTheVariantsChangedThisTime)
{
    auto small = dish("V1", "10");
    auto large = dish("V2", "15");
    auto loose = dish("V3", "6", "0010000000");  // never merged
    // A choice holds the dish, the quantity before and the quantity chosen, so here the old value
    // comes first, unlike in setDishQuantity.
    ASSERT_TRUE(CartEditor::applyVariantChoices({{small, d("0"), d("2")}, {loose, d("0"), d("2")}}));
    EXPECT_EQ(cart(), QStringList({"1:V1x2=20.00/0//-", "2:V3x2=12.00/0//-"}));
    LocalPlu::list()->at(0)->setTnumber(t("1"));  // as the cart screen numbers them
    ASSERT_TRUE(CartEditor::applyCookingMethods(LocalPlu::list()->at(0), "M1,", "M1法,", "", {method("M1", "1")}));

    struct Step {
        const char* what;
        std::vector<CartEditor::VariantChoice> choices;
        QStringList cart;
    };
    const Step steps[] = {
        {"confirming without a change changes nothing",
         {{small, CartEditor::lastQuantityOf(t("V1")), d("2")}, {loose, CartEditor::lastQuantityOf(t("V3")), d("2")}, {large, d("0"), d("0")}},
         {"1:V1x2=20.00/0/M1,/-", "3:V1x1=1.00/1/M1/M1", "2:V3x2=12.00/0//-"}},
        {"a never-merged variant raised gets the quantity added",
         {{loose, d("2"), d("3")}},
         {"1:V1x2=20.00/0/M1,/-", "3:V1x1=1.00/1/M1/M1", "2:V3x2=12.00/0//-", "4:V3x1=6.00/0//-"}},
        {"a merged variant is rewritten with its add-on line, a new one appended",
         {{small, d("2"), d("3")}, {large, d("0"), d("1")}},
         {"1:V1x3=30.00/0/M1,/-", "3:V1x3=3.00/1/M1/M1", "2:V3x2=12.00/0//-", "4:V3x1=6.00/0//-", "5:V2x1=15.00/0//-"}},
        {"0 takes the dish line and its add-on line out", {{small, d("3"), d("0")}},
         {"2:V3x2=12.00/0//-", "4:V3x1=6.00/0//-", "5:V2x1=15.00/0//-"}},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(CartEditor::applyVariantChoices(s.choices)) << s.what;
        EXPECT_EQ(cart(), s.cart) << s.what;
    }
}

TEST_F(CartEditing, QuantityIsReadFromTheDishLineNotFromAnAddOnLine)
{
    auto a = dish("A", "5");
    ASSERT_TRUE(CartEditor::setDishQuantity(*a, d("1"), d("0")));
    ASSERT_TRUE(CartEditor::setDishQuantity(*a, d("2"), d("1")));
    auto dishLine = LocalPlu::list()->at(0);
    dishLine->setTnumber(t("1"));
    // The add-on line has the same pluCode as its dish but starts at quantity 1, while the dish is
    // at 2. A lookup by code that stopped at the add-on, the last line of A, would return 1.
    ASSERT_TRUE(CartEditor::applyCookingMethods(dishLine, "M1,", "M1法,", "", {method("M1", "3")}));
    EXPECT_EQ(CartEditor::quantityOf(t("A")), d("2"));
    EXPECT_EQ(CartEditor::lastQuantityOf(t("A")), d("2"));
    EXPECT_EQ(CartEditor::quantityOf(t("nothing")), d("0"));
}

TEST_F(CartEditing, PricedMethodsBecomeAddOnLinesBelowTheirDishReplacedAsAWhole)
{
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("A", "20"), d("1"), d("0")));
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("B", "9"), d("1"), d("0")));
    auto a = LocalPlu::list()->at(0);
    a->setTnumber(t("1"));
    LocalPlu::list()->at(1)->setTnumber(t("2"));
    // Each priced method goes in directly below the dish, so M2, handled second, ends up above M1
    // although its id is higher. The free remark is part of the cook text and is also kept by
    // itself in remark.
    ASSERT_TRUE(CartEditor::applyCookingMethods(a, "M1,M2,", "M1法,M2法,快", "快", {method("M1", "2"), method("M2", "3.5")}));
    EXPECT_EQ(cart(), QStringList({"1:Ax1=20.00/0/M1,M2,/-", "4:Ax1=3.50/1/M2/M2", "3:Ax1=2.00/1/M1/M1", "2:Bx1=9.00/0//-"}));
    EXPECT_EQ(a->cook(), t("M1法,M2法,快"));
    EXPECT_EQ(a->remark(), t("快"));
    // Add-on lines count as pieces too: four lines of one, and 20 + 3.5 + 2 + 9 = 34.5.
    EXPECT_EQ(CartAmounts::cartTotals(), (CartTotals{d("4"), d("34.5")}));

    // The new set replaces the old one and is not added to it: M1 and M2 go, and M3 gets the fresh
    // id 5. An empty set then leaves the bare dish line with an empty condCode.
    ASSERT_TRUE(CartEditor::applyCookingMethods(a, "M3,", "M3法,", "", {method("M3", "1")}));
    EXPECT_EQ(cart(), QStringList({"1:Ax1=20.00/0/M3,/-", "5:Ax1=1.00/1/M3/M3", "2:Bx1=9.00/0//-"}));
    ASSERT_TRUE(CartEditor::applyCookingMethods(a, "", "", "", {}));
    EXPECT_EQ(cart(), QStringList({"1:Ax1=20.00/0//-", "2:Bx1=9.00/0//-"}));
}

TEST_F(CartEditing, EditorsRewriteTheLineAndKeepTheGiftDiscountInStep)
{
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("G", "8", "00000000000000010"), d("1"), d("0")));
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("T", "0", "0010000000"), d("1"), d("0")));
    auto gift = LocalPlu::list()->at(0);
    auto temp = LocalPlu::list()->at(1);
    // The gift's amount and discount move together, 1.5 x 8 = 12.00 each. The temporary dish
    // starts at price 0 and takes its price from the edit, 2 x 36.8 = 73.60.
    ASSERT_TRUE(CartEditor::setLineQuantity(gift, d("1.5")));
    ASSERT_TRUE(CartEditor::editTemporaryLine(temp, "海鲜拼盘", d("2"), "36.8", "例"));
    EXPECT_EQ(cart(), QStringList({"1:Gx1.5=12.00-12.00/0//-", "2:Tx2=73.60/0//-"}));
    EXPECT_EQ(temp->descript(), t("海鲜拼盘"));
    EXPECT_EQ(temp->unit(), t("例"));
}

TEST_F(CartEditing, RemarkReachesEveryLineAndComesBackAfterARestart)
{
    ASSERT_TRUE(CartEditor::setOrderRemark("01,", "少辣,", "empty cart"));  // stored without lines too
    EXPECT_EQ(LocalPlu::remark, "empty cart");
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("A", "5"), d("1"), d("0")));
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("B", "6"), d("1"), d("0")));
    // info joins codes, descriptions and remark with a bar. This remark contains a bar itself, so
    // reading it back must split at the first two bars and leave the rest whole.
    ASSERT_TRUE(CartEditor::setOrderRemark("01,02,", "少辣,免葱,", "加急|少盐"));
    EXPECT_EQ(cart(), QStringList({"1:Ax1=5.00/0//01,02,|少辣,免葱,|加急|少盐", "2:Bx1=6.00/0//01,02,|少辣,免葱,|加急|少盐"}));

    // Memory is emptied before the restore, so the lines and the three remark parts checked below
    // can come only from what was stored.
    clearMemory();  // a restart
    resetDatabases();
    Crud::restoreLocalPlu();
    EXPECT_EQ(memory(), QStringList({"1:Ax1=5.00/0//01,02,|少辣,免葱,|加急|少盐", "2:Bx1=6.00/0//01,02,|少辣,免葱,|加急|少盐"}));
    EXPECT_EQ(LocalPlu::codes, "01,02,");
    EXPECT_EQ(LocalPlu::descs, "少辣,免葱,");
    EXPECT_EQ(LocalPlu::remark, "加急|少盐");

    ASSERT_TRUE(CartEditor::setOrderRemark("", "", ""));
    // An emptied remark still writes its two separators, so info is not absent as it is on a line
    // that never had a remark.
    EXPECT_EQ(LocalPlu::list()->at(0)->info(), t("||"));
    ASSERT_TRUE(CartEditor::clearCart());
    EXPECT_TRUE(cart().isEmpty());
    EXPECT_EQ(LocalPlu::remarkText(), "||");
}

TEST_F(CartEditing, AChangeLeftUncommittedIsUndone)
{
    ASSERT_TRUE(CartEditor::setDishQuantity(*dish("A", "5"), d("1"), d("0")));
    const QStringList before = cart();
    {
        // The change is never committed, so leaving this block has to undo it in memory and in the
        // table.
        CartChange change;
        change.update(LocalPlu::list()->at(0), [](PosOrder& l) { l.setNumber(QStringLiteral("9")); });
        change.append(CartLineFactory::dishLine(*dish("B", "1"), d("1")));
        // Memory already shows the appended line before any commit, so the undo has real work to
        // do: remove B and set A's number back from 9 to 1.
        EXPECT_EQ(LocalPlu::list()->length(), 2);
    }
    EXPECT_EQ(cart(), before);
    EXPECT_FALSE(db().inTransaction());
}

} // namespace
