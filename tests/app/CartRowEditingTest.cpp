// The cart screen's edits of its lines: quantities typed or stepped in a row, lines taken out
// with their add-on lines, an add-on line taken out of its dish line's methods, cooking methods
// chosen again, and the line numbers that tie add-on lines to their dish lines. After every
// step the in-memory cart and the local cart table hold the same lines, numbers included.
#include "CartTableTest.h"
#include "CartMirror.h"
#include "support/QtPrint.h"

#include "view/diancai/CartAmounts.h"
#include "view/diancai/CartEditor.h"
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
using Row = CartEditor::RowQuantity;

namespace {

using namespace carttest;

class CartRowEditing : public carttest::CartTableTest {
protected:
    // name x quantity = amount - discount [tnumber>anumber] condCode | cook
    static QString describe(const PosOrder& l)
    {
        return l.descript().value_or("?") + "x" + l.number().value_or("") + "=" + l.amount().value_or("") +
               (l.dsc() ? "-" + *l.dsc() : QString()) + "[" + l.tnumber().value_or("") + ">" + l.anumber().value_or("") + "]" +
               l.condCode().value_or("") + "|" + l.cook().value_or("");
    }
    QStringList cart() { return apptest::cartCheckedAgainstTable(describe); }
    std::shared_ptr<PosOrder> line(const char* name)
    {
        for (const auto& l : LocalPlu::list()->items())
            if (l->descript() == t(name))
                return l;
        ADD_FAILURE() << "no line " << name;
        return nullptr;
    }
    void add(const std::shared_ptr<PosPluAll>& p, const char* quantity = "1")
    {
        ASSERT_TRUE(CartEditor::setDishQuantity(*p, d(quantity), d("0")));
    }
    // As the cart screen does it: shown (numbered), then the methods chosen for the line.
    void choose(const char* name, const QString& codes, const QString& cook, std::vector<std::shared_ptr<PosConddtl>> priced,
                const QString& remark = QString())
    {
        ASSERT_TRUE(CartEditor::numberLines());
        ASSERT_TRUE(CartEditor::applyCookingMethods(line(name), codes, cook, remark, priced));
    }
};

TEST_F(CartRowEditing, AnElementIsTakenOutWholeWithItsCommaAndNeverFromInsideAnother)
{
    struct Case {
        const char* list;
        const char* element;
        const char* expected;
    };
    const Case cases[] = {
        {"11,1,", "1", "11,"},
        {"1,11,", "1", "11,"},
        {"1,", "1", ""},
        {"微辣,辣,快", "辣", "微辣,快"},
        {"微辣,快", "辣", "微辣,快"},   // only inside another element
        {"微辣,辣", "辣", "微辣,辣"},   // after the last comma: the free note, no element
        {"辣,辣,", "辣", "辣,"},        // the first occurrence only
        {"", "1", ""},
        {"2,3,", "", "2,3,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CartEditor::withoutElement(QString::fromUtf8(c.list), QString::fromUtf8(c.element)), QString::fromUtf8(c.expected))
            << c.list << " without " << c.element;
}

TEST_F(CartRowEditing, AddOnLinesFollowTheirDishLineWhenLinesAboveGo)
{
    add(dish("X", "5"));
    add(dish("A", "20"));
    add(dish("B", "9"));
    choose("A菜", "M1,M2,", "加蛋,加面,", {method("M1", "2", "加蛋"), method("M2", "3", "加面")});
    choose("B菜", "M3,", "加辣,", {method("M3", "1", "加辣")});
    EXPECT_EQ(cart(), QStringList({"X菜x1=5.00[1>0]|", "A菜x1=20.00[2>0]M1,M2,|加蛋,加面,", "加面x1=3.00[3>2]M2|", "加蛋x1=2.00[4>2]M1|",
                                   "B菜x1=9.00[5>0]M3,|加辣,", "加辣x1=1.00[6>5]M3|"}));

    // The line above goes: every line moves up one place and the add-on lines go with their dishes.
    EXPECT_EQ(CartEditor::setRowQuantity(line("X菜"), d("0")), Row::Saved);
    EXPECT_EQ(cart(), QStringList({"A菜x1=20.00[1>0]M1,M2,|加蛋,加面,", "加面x1=3.00[2>1]M2|", "加蛋x1=2.00[3>1]M1|",
                                   "B菜x1=9.00[4>0]M3,|加辣,", "加辣x1=1.00[5>4]M3|"}));

    // Choosing again for B replaces B's add-on line only; A's stay.
    choose("B菜", "M4,", "加葱,", {method("M4", "0.5", "加葱")});
    EXPECT_EQ(cart(), QStringList({"A菜x1=20.00[1>0]M1,M2,|加蛋,加面,", "加面x1=3.00[2>1]M2|", "加蛋x1=2.00[3>1]M1|",
                                   "B菜x1=9.00[4>0]M4,|加葱,", "加葱x1=0.50[5>4]M4|"}));

    // A dish line set to 0 takes all its add-on lines and nothing else.
    EXPECT_EQ(CartEditor::setRowQuantity(line("A菜"), d("0")), Row::Saved);
    EXPECT_EQ(cart(), QStringList({"B菜x1=9.00[1>0]M4,|加葱,", "加葱x1=0.50[2>1]M4|"}));
    EXPECT_EQ(CartAmounts::cartTotals(), (CartTotals{d("2"), d("9.5")}));
}

TEST_F(CartRowEditing, MethodsOfANotYetNumberedLinePointAtItsPlace)
{
    add(dish("A", "20"));
    add(dish("B", "9"));
    // Straight from the menu every line holds "0"; the add-on line must still point at B.
    ASSERT_TRUE(CartEditor::applyCookingMethods(line("B菜"), "M1,", "加蛋,", "", {method("M1", "2", "加蛋")}));
    EXPECT_EQ(cart(), QStringList({"A菜x1=20.00[1>0]|", "B菜x1=9.00[2>0]M1,|加蛋,", "加蛋x1=2.00[3>2]M1|"}));
    EXPECT_EQ(CartEditor::dishLineOf(line("加蛋")), line("B菜"));
}

TEST_F(CartRowEditing, AnAddOnLineTakenOutLeavesItsDishLineWithTheOtherMethodsAndTheNote)
{
    struct Case {
        const char* what;
        const char* codes;
        const char* cook;
        const char* addOn;  // the priced method taken out
        const char* code;
        const char* dishAfter;
    };
    const Case cases[] = {
        {"code inside a longer code", "11,1,", "微辣,辣,快", "辣", "1", "A菜x1=20.00[1>0]11,|微辣,快"},
        {"the only method", "1,", "辣,快", "辣", "1", "A菜x1=20.00[1>0]|快"},
        {"first of several", "1,11,", "辣,微辣,", "辣", "1", "A菜x1=20.00[1>0]11,|微辣,"},
    };
    for (const Case& c : cases) {
        clearMemory();
        ASSERT_TRUE(CartEditor::clearCart());
        add(dish("A", "20"));
        choose("A菜", QString::fromUtf8(c.codes), QString::fromUtf8(c.cook), {method(c.code, "2", c.addOn)}, QStringLiteral("快"));
        ASSERT_EQ(cart().size(), 2) << c.what;
        EXPECT_EQ(CartEditor::setRowQuantity(line(c.addOn), d("0")), Row::Saved) << c.what;
        EXPECT_EQ(cart(), QStringList({QString::fromUtf8(c.dishAfter)})) << c.what;
        EXPECT_EQ(line("A菜")->remark(), t("快")) << c.what;
    }
}

TEST_F(CartRowEditing, QuantityOfARowReachesItsOwnLinesOnly)
{
    add(dish("A", "8"));
    add(dish("G", "10", "00000000000000010"));  // a gift dish: its add-on lines are free too
    choose("A菜", "M1,", "加蛋,", {method("M1", "2.5", "加蛋")});
    choose("G菜", "M1,", "加蛋,", {method("M1", "2.5", "加蛋")});
    struct Step {
        const char* what;
        const char* row;
        const char* value;
        QStringList cart;
        CartTotals totals;
    };
    const Step steps[] = {
        {"a dish line; its add-on line keeps its own quantity", "A菜", "1.5",
         {"A菜x1.5=12.00[1>0]M1,|加蛋,", "加蛋x1=2.50[2>1]M1|", "G菜x1=10.00-10.00[3>0]M1,|加蛋,", "加蛋x1=2.50-2.50[4>3]M1|"},
         {d("4.5"), d("14.5")}},
        {"a gift line stays free", "G菜", "3",
         {"A菜x1.5=12.00[1>0]M1,|加蛋,", "加蛋x1=2.50[2>1]M1|", "G菜x3=30.00-30.00[3>0]M1,|加蛋,", "加蛋x1=2.50-2.50[4>3]M1|"},
         {d("6.5"), d("14.5")}},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(CartEditor::setRowQuantity(line(s.row), d(s.value)), Row::Saved) << s.what;
        EXPECT_EQ(cart(), s.cart) << s.what;
        EXPECT_EQ(CartAmounts::cartTotals(), s.totals) << s.what;
    }
    // An add-on line alone: the same method of the other dish keeps its quantity.
    auto addOnOfA = LocalPlu::list()->at(1);
    EXPECT_EQ(CartEditor::setRowQuantity(addOnOfA, d("2")), Row::Saved);
    EXPECT_EQ(cart().at(1), "加蛋x2=5.00[2>1]M1|");
    EXPECT_EQ(cart().at(3), "加蛋x1=2.50-2.50[4>3]M1|");
}

TEST_F(CartRowEditing, TemporaryDishesOfOneNameAreRefusedAQuantityButGoOneByOne)
{
    auto temp = dish("T", "0", "0010000000", "时价海鲜");
    add(temp);
    ASSERT_TRUE(CartEditor::setDishQuantity(*temp, d("2"), d("1")));  // a second line of its own
    ASSERT_TRUE(CartEditor::numberLines());
    auto second = LocalPlu::list()->at(1);
    ASSERT_TRUE(CartEditor::applyCookingMethods(second, "M1,", "清蒸,", "", {method("M1", "5", "清蒸")}));
    const QStringList before = cart();
    ASSERT_EQ(before, QStringList({"时价海鲜x1=0.00[1>0]|", "时价海鲜x1=0.00[2>0]M1,|清蒸,", "清蒸x1=5.00[3>2]M1|"}));

    EXPECT_EQ(CartEditor::setRowQuantity(second, d("2")), Row::SameNameTemporary);
    EXPECT_EQ(cart(), before);

    EXPECT_EQ(CartEditor::setRowQuantity(second, d("0")), Row::Saved);
    EXPECT_EQ(cart(), QStringList({"时价海鲜x1=0.00[1>0]|"}));
    // Alone under its name now, it takes a quantity.
    EXPECT_EQ(CartEditor::setRowQuantity(LocalPlu::list()->at(0), d("2")), Row::Saved);
    EXPECT_EQ(cart(), QStringList({"时价海鲜x2=0.00[1>0]|"}));
}

TEST_F(CartRowEditing, EditingATemporaryGiftLineKeepsItFree)
{
    add(dish("T", "0", "00100000000000010", "赠送果盘"));
    auto l = LocalPlu::list()->at(0);
    ASSERT_TRUE(CartEditor::editTemporaryLine(l, "赠送果盘", d("2"), "18.5", "份"));
    EXPECT_EQ(cart(), QStringList({"赠送果盘x2=37.00-37.00[0>0]|"}));
    EXPECT_EQ(CartAmounts::cartTotals(), (CartTotals{d("2"), d("0")}));
}

TEST_F(CartRowEditing, ARefusedWriteLeavesTheCartAsItWas)
{
    add(dish("A", "20"));
    add(dish("B", "9"));
    choose("A菜", "M1,", "加蛋,", {method("M1", "2", "加蛋")});
    const QStringList before = cart();
    struct Case {
        const char* what;
        const char* refused;
        const char* row;
        const char* value;
    };
    const Case cases[] = {
        {"a dish line out", "DELETE", "A菜", "0"},
        {"an add-on line out", "UPDATE", "加蛋", "0"},
        {"a quantity", "UPDATE", "B菜", "4"},
    };
    for (const Case& c : cases) {
        refuse(c.refused);
        EXPECT_EQ(CartEditor::setRowQuantity(line(c.row), d(c.value)), Row::NotSaved) << c.what;
        allow(c.refused);
        EXPECT_EQ(cart(), before) << c.what;
    }
}

} // namespace
