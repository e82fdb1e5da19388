// The menu queries on one fixture database: sections, categories, dishes and price variants,
// cooking methods and code tables, as the ordering screens ask for them.
#include "LocalDbFixture.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/PosIpUtil.h"
#include "localdb/StaticVar.h"

#include "entity/CodeBase.h"
#include "entity/CodeTransaction.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"

#include <functional>

using namespace orvalen::localdb;
using namespace orvalen::entity;
using platform::core::Value;
using Fields = std::vector<std::pair<QString, Value>>;

namespace {

// Loads one small menu into the database and checks what the PosIpUtil queries answer from it.
// SetUp stores rows that refer to each other by code: outlet links name sections, sections hold
// categories, categories hold dishes, and dishes and categories name cooking methods. The tests
// turn the answers into short texts and compare them with expected lists, so both membership and
// order count. Later tests call the whole-menu queries repeatedly, with changes to the returned
// records, the data or the session in between, to show that kept answers are neither shared nor
// stale. Changing a fixture row can therefore shift expectations in several tests.
class MenuQueries : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        // The base part has to run first: it opens the storage and installs the session that the
        // inserts and queries below depend on.
        LocalDbTest::SetUp();
        // An explicit null is not the same as "" here: several queries keep a row with an empty
        // text and drop one whose field is null.
        const Value null = Value::null();
        // Menu sections.
        put<CodeBase>("n1", {{"parentCode", "pos_note"}, {"code", "N1"}, {"descript", "午市"}, {"descriptEn", "Lunch"}, {"listOrder", "2"}});
        // N2 has the lower listOrder, so an answer in section order puts it before N1, the reverse
        // of code order and of insertion order.
        put<CodeBase>("n2", {{"parentCode", "pos_note"}, {"code", "N2"}, {"descript", "晚市"}, {"listOrder", "1"}});
        // The given fields are applied after the defaults of putRecord, so this "T" replaces the
        // "F" set there. The same holds for a hotelId given in a row.
        put<CodeBase>("n3", {{"parentCode", "pos_note"}, {"code", "N3"}, {"isHalt", "T"}});
        put<CodeBase>("r1", {{"parentCode", "pos_remark"}, {"code", "R1"}, {"descript", "少辣"}});
        put<CodeBase>("r2", {{"parentCode", "pos_remark"}, {"code", "R2"}, {"isHalt", "T"}});
        // Outlet links: P1 to three sections, P2 to none.
        put<PosPccodeNote>("l1", {{"pccode", "P1"}, {"noteCode", "N1"}});
        put<PosPccodeNote>("l2", {{"pccode", "P1"}, {"noteCode", "N2"}});
        put<PosPccodeNote>("l3", {{"pccode", "P1"}, {"noteCode", "N3"}});
        // P3 to N2, and by a link that names no section.
        put<PosPccodeNote>("l4", {{"pccode", "P3"}, {"noteCode", "N2"}});
        // The null noteCode must not be taken as "", which would bring in S4, the category whose
        // pluCode is empty.
        put<PosPccodeNote>("l5", {{"pccode", "P3"}, {"noteCode", null}});
        // Categories.
        put<PosSortAll>("s1", {{"code", "S1"}, {"pluCode", "N1"}, {"codeType", ""}, {"listOrder", "2"}, {"condst", ""}});
        put<PosSortAll>("s2", {{"code", "S2"}, {"pluCode", "N2"}, {"codeType", null}, {"listOrder", "1"}});
        put<PosSortAll>("s2b", {{"code", "S2b"}, {"pluCode", "N2"}, {"codeType", ""}, {"listOrder", "3"}});
        put<PosSortAll>("s3", {{"code", "S3"}, {"pluCode", "N1"}, {"codeType", "PAD-TY"}, {"listOrder", "4"}, {"condst", "M2"}});
        // As text "10" sorts before "2", so S4 standing last in the answers proves that listOrder
        // is compared as a number.
        put<PosSortAll>("s4", {{"code", "S4"}, {"pluCode", ""}, {"codeType", ""}, {"listOrder", "10"}});
        put<PosSortAll>("s5", {{"code", "S5"}, {"pluCode", "N1"}, {"codeType", ""}, {"isHalt", "T"}});
        // Dishes.
        put<PosPluAll>("d1", {{"code", "D1"}, {"sortCode", "S1"}, {"flag", "000001000"}, {"uidCode", "D1"}, {"listOrder", "1"}, {"condgp1", "M1"}});
        // A uidCode naming another dish makes this a price variant of D1. A dish whose uidCode is
        // its own code, empty or null is listed as a head.
        put<PosPluAll>("d1a", {{"code", "D1a"}, {"sortCode", "S1"}, {"flag", "000000000"}, {"uidCode", "D1"}, {"listOrder", "2"}});
        put<PosPluAll>("d1b", {{"code", "D1b"}, {"sortCode", "S1"}, {"flag", "000000001"}, {"uidCode", "D1"}, {"listOrder", "3"}});
        put<PosPluAll>("d2", {{"code", "D2"}, {"sortCode", "S1"}, {"flag", "0000000"}, {"uidCode", ""}, {"listOrder", "10"}});
        // Flag positions count from 0. These five characters have no position 6, so the non-pad
        // lists drop D3, while the pad lists accept it because no "1" stands at position 8.
        put<PosPluAll>("d3", {{"code", "D3"}, {"sortCode", "S1"}, {"flag", "00000"}, {"uidCode", "D3"}, {"listOrder", "9"}, {"condgp1", "M9"}});
        put<PosPluAll>("d4", {{"code", "D4"}, {"sortCode", "S1"}, {"flag", null}, {"listOrder", "4"}});
        put<PosPluAll>("d5", {{"code", "D5"}, {"sortCode", "S1"}, {"flag", "000000001"}, {"listOrder", "5"}, {"condgp1", "M1"}});
        put<PosPluAll>("d6", {{"code", "D6"}, {"sortCode", "S2"}, {"flag", "000001000"}, {"uidCode", null}, {"listOrder", "1"}});
        put<PosPluAll>("d7", {{"code", "D7"}, {"sortCode", "S3"}, {"flag", "000000000"}, {"listOrder", "1"}, {"condgp1", "M1,M2"}});
        put<PosPluAll>("d8", {{"code", "D8"}, {"sortCode", "S1"}, {"flag", "000001000"}, {"isHalt", "T"}});
        // Shares uidCode D1 but belongs to hotel H2, so it must not raise D1's variant count from
        // 3 to 4.
        put<PosPluAll>("d9", {{"code", "D9"}, {"sortCode", "S1"}, {"flag", "000001000"}, {"hotelId", "H2"}, {"uidCode", "D1"}});
        // Cooking-method groups and methods.
        put<PosCondst>("g1", {{"code", "G1"}, {"sortCode", ""}, {"listOrder", "2"}, {"descript", "做法"}, {"descriptEn", "Style"}});
        // The codes are chosen so that a plain substring search for "S1" would match wrongly; only
        // a comparison element by element leaves this group out for S1.
        put<PosCondst>("g2", {{"code", "G2"}, {"sortCode", "S10,S11"}, {"listOrder", "1"}, {"descript", "口味"}});
        put<PosCondst>("g3", {{"code", "G3"}, {"sortCode", "S2"}, {"listOrder", "3"}, {"descript", "其他"}});
        put<PosCondst>("g4", {{"code", "G4"}, {"sortCode", null}, {"listOrder", "4"}, {"descript", "空"}});
        put<PosConddtl>("m1", {{"code", "M1"}, {"condstCode", "G1"}, {"listOrder", "2"}});
        put<PosConddtl>("m3", {{"code", "M3"}, {"condstCode", "G1"}, {"listOrder", "1"}});
        put<PosConddtl>("m2", {{"code", "M2"}, {"condstCode", "G2"}, {"listOrder", "1"}});
        put<PosConddtl>("m5", {{"code", "M5"}, {"condstCode", "G3"}});
        // Halted and the only method of G4, so that group ends up without methods and disappears
        // from the answers.
        put<PosConddtl>("m4", {{"code", "M4"}, {"condstCode", "G4"}, {"isHalt", "T"}});
    }

    // A null list and an empty one both give an empty result, so tests that expect no answer
    // compare the pointer itself with nullptr.
    template <class T>
    static QStringList codes(const TypedListPtr<T>& list)
    {
        QStringList out;
        if (list)
            for (const auto& r : list->items())
                out << r->code().value_or("<none>");
        return out;
    }
    // Writes each dish as code=uidNumber, such as "D1=3", so that one comparison covers order and
    // variant count. The code is dereferenced unchecked and must be present.
    static QStringList variants(const TypedListPtr<PosPluAll>& list)
    {
        QStringList out;
        if (list)
            for (const auto& r : list->items())
                out << *r->code() + "=" + r->uidNumber().value_or("?");
        return out;
    }
};

TEST_F(MenuQueries, SectionsAndCategories)
{
    using Q = PosIpUtil;
    struct Case {
        const char* name;
        TypedListPtr<PosSortAll> got;
        QStringList want;  // empty: none
    };
    // For outlet P1 the link-by-link answer is grouped by section before listOrder applies. N2
    // comes first with S2 (1) and S2b (3), then N1 with S1 (2) and S3 (4). A single sort over all
    // four would give S2, S1, S2b, S3 instead. The text "N1,N2," splits into N1, N2 and an empty
    // element, and that last one matches S4.
    const Case cases[] = {
        {"outlet's pad categories: absent codeType left out, empty listed", Q::getPosSortAllByPccodePad(QString("P1")), {"S1", "S2b"}},
        {"outlet without links", Q::getPosSortAllByPccodePad(QString("P2")), {}},
        {"a link without a section names none, not the empty pluCode", Q::getPosSortAllByPccodePad(QString("P3")), {"S2b"}},
        {"no outlet: every pad category of the hotel", Q::getPosSortAllByPccodePad(QString("")), {"S1", "S2b", "S4"}},
        {"sections with a trailing comma match an empty pluCode", Q::getPosSortAllByPccodeNotePad(QString("N1,N2,")), {"S1", "S2b", "S4"}},
        {"one section", Q::getPosSortAllByPccodeNotePad(QString("N2")), {"S2b"}},
        {"no sections", Q::getPosSortAllByPccodeNotePad(std::nullopt), {"S1", "S2b", "S4"}},
        {"non-pad sections list PAD-TY and absent codeType", Q::getPosSortAllByPccodeNote(QString("N1")), {"S1", "S3"}},
        {"link by link in section order", Q::getPosSortAllByPccode(QString("P1")), {"S2", "S2b", "S1", "S3"}},
    };
    for (const Case& c : cases) {
        // No result is a null pointer in these queries, not an empty list, and callers have to
        // test for it.
        if (c.want.isEmpty())
            EXPECT_EQ(c.got, nullptr) << c.name;
        else
            EXPECT_EQ(codes(c.got), c.want) << c.name;
    }
    const auto notes = Q::getPosNotesByPccode(QString("P1"));
    ASSERT_TRUE(notes);
    ASSERT_EQ(codes(notes), QStringList({"N2", "N1"}));
    EXPECT_EQ(notes->at(1)->descript(), MaybeText("午市"));
    EXPECT_EQ(notes->at(1)->descriptEn(), MaybeText("Lunch"));
    EXPECT_EQ(notes->at(1)->id(), std::nullopt);  // only the section's texts are filled
    EXPECT_EQ(Q::getPosNotesByPccode(QString("P2")), nullptr);
    // S1, S2, S2b, S3 and S4 count whatever their codeType or section; only the halted S5 is
    // missing.
    EXPECT_EQ(Q::getPosSortAll()->length(), 5);
}

TEST_F(MenuQueries, DishListsHeadsVariantCountsAndFlagPositions)
{
    using Q = PosIpUtil;
    // The form of the first expected entry picks the comparison: with "=" the variant counts are
    // checked too, otherwise just the codes.
    struct Case {
        const char* name;
        TypedListPtr<PosPluAll> got;
        QStringList want;  // code=uidNumber
    };
    // On the S1 page D1 counts 3, for itself, D1a and D1b, although D1b's own flag would keep it
    // off the pad. D3 counts only itself, and D2 has no uidCode and gets 0. D4 is dropped for its
    // null flag and D5 for the "1" at position 8. With S1 and S2 together the list orders are 1,
    // 1, 9 and 10, giving D1, D6, D3, D2. The outlet path puts N1's dishes before N2's, even
    // though N2 has the lower listOrder.
    const Case cases[] = {
        {"category page: pad heads, absent and pos-8 flags left out", Q::getPosPluAllByCodePad(QString("S1")),
         {"D1=3", "D3=1", "D2=0"}},
        {"all of listed categories", Q::getPosPluAllByCodeInitPad(QStringList{"S1", "S2"}, std::nullopt),
         {"D1=3", "D6=0", "D3=1", "D2=0"}},
        {"outlet path by section, category, list order", Q::getPosPluAllByCodeInitPad(std::nullopt, QString("P1")),
         {"D1=3", "D3=1", "D2=0", "D7=0", "D6=0"}},
        {"recommended of listed categories", Q::getPosPluAllRecommendBySort(true, QStringList{"S1"}), {"D1=3"}},
        {"recommended of the whole hotel", Q::getPosPluAllRecommendBySort(true, std::nullopt), {"D1=3", "D6=0"}},
        // A long category list is read by a pass over the table rather than by the index.
        {"recommended of many listed categories",
         Q::getPosPluAllRecommendBySort(true, QStringList{"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "S2", "S1"}),
         {"D1=3", "D6=0"}},
        {"all of many listed categories",
         Q::getPosPluAllByCodeInitPad(QStringList{"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "S1", "S2"}, std::nullopt),
         {"D1=3", "D6=0", "D3=1", "D2=0"}},
        {"variant dialog: head and variants, pos 8 ignored", Q::getPosPluAllManyPriceInfoByAccnt(QString("D1")),
         {"D1=0", "D1a=0", "D1b=0"}},
        {"non-pad list needs pos 6 \"0\"", Q::getPosPluAllByCode(QString("S1")), {"D1", "D5", "D2"}},
        {"non-pad mobile list keeps variants", Q::getPosPluAllByCodeMobile(QString("S1")), {"D1", "D1a", "D1b", "D5", "D2"}},
        {"dish detail passes the pad test", Q::getPosPluDetailByPluCode(QString("D5")), {}},
    };
    for (const Case& c : cases) {
        if (c.want.isEmpty()) {
            EXPECT_EQ(c.got, nullptr) << c.name;
            continue;
        }
        // The test for "=" reads the first expected entry, which exists because empty expectations
        // have already been handled above.
        QStringList got = c.want.front().contains('=') ? variants(c.got) : codes(c.got);
        EXPECT_EQ(got, c.want) << c.name;
    }
    // The tile offers the variant choice only to a head with other variants.
    const auto page = Q::getPosPluAllByCodePad(QString("S1"));
    EXPECT_TRUE(page->at(0)->hasPriceVariants());
    // D3 has a count of 1, which is only the dish itself, so there is nothing to choose between.
    EXPECT_FALSE(page->at(1)->hasPriceVariants());
    const auto model = Q::getPosPluAllForModelByCodeInit(QStringList{"S2"});
    ASSERT_TRUE(model);
    // descriptSort carries the category's name. S2 was stored without one, so the row holds a null
    // rather than an empty text.
    EXPECT_EQ(model->at(0).asObject()->get("descriptSort"), Value::null());
    // The fixture stores links for P1 but no outlet record, and a link alone does not make the
    // outlet known.
    EXPECT_EQ(Q::getPosPccodeInfoByAccnt(QString("P1")), nullptr);
}

TEST_F(MenuQueries, CookingMethods)
{
    using Q = PosIpUtil;
    auto mine = Q::getPrivateConddtlByPluCode(QString("D7"));  // M1,M2 of its own and M2 of its category
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->type(), MaybeText("私有烧法"));
    ASSERT_TRUE(mine->list());
    QStringList got;
    for (const auto& m : *mine->list())
        got << *m->code();
    // M2 is named both by the dish and by its category S3, yet it appears once.
    EXPECT_EQ(got, QStringList({"M1", "M2"}));
    auto missing = Q::getPrivateConddtlByPluCode(QString("D3"));  // names only M9, which is not there
    // Three outcomes have to be told apart: a filled answer, an answer object without type and
    // list when the named methods do not exist, and a null pointer when nothing is named or the
    // dish is not offered.
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->type(), std::nullopt);
    EXPECT_EQ(missing->list(), std::nullopt);
    EXPECT_EQ(Q::getPrivateConddtlByPluCode(QString("D6")), nullptr);  // nothing named
    EXPECT_EQ(Q::getPrivateConddtlByPluCode(QString("D5")), nullptr);  // not offered on the pad

    // Turns each group into "label:methods", such as "做法:M3,M1", where M3 leads because its
    // listOrder is 1 and M1's is 2. The list is dereferenced unchecked, so a group without one
    // would be an error here.
    const auto labelsOf = [](const std::vector<std::shared_ptr<orvalen::dto::CondstDto>>& groups) {
        QStringList labels;
        for (const auto& g : groups) {
            QStringList methods;
            for (const auto& m : *g->list())
                methods << *m->code();
            labels << g->type().value_or("<none>") + ":" + methods.join(',');
        }
        return labels;
    };
    // A category belongs to a group by element: S1 is not in "S10,S11", S11 is; G3's "S2" does
    // not hold S1; G4 has no method.
    EXPECT_EQ(labelsOf(Q::getCondstRealitonSortCodeDto(1, QString("D1"), QString("S1"))), QStringList({"做法:M3,M1"}));
    EXPECT_EQ(labelsOf(Q::getCondstRealitonSortCodeDto(1, QString("D1"), QString("S11"))), QStringList({"口味:M2", "做法:M3,M1"}));
    EXPECT_EQ(labelsOf(Q::getCondstRealitonSortCodeDto(1, QString("D1"), QString("S10"))), QStringList({"口味:M2", "做法:M3,M1"}));
    // Any other mode: every group in storage order, its methods still by list order.
    EXPECT_EQ(labelsOf(Q::getCondstRealitonSortCodeDto(0, QString("D1"), QString("S1"))),
              QStringList({"做法:M3,M1", "口味:M2", "其他:M5"}));
    StaticVar::setLocal("en_US");
    EXPECT_EQ(*Q::getCondstRealitonSortCodeDto(1, std::nullopt, QString("S11")).at(1)->type(), "Style");
    // 口味 has no English name: its tab's label is absent, not "".
    EXPECT_EQ(Q::getCondstRealitonSortCodeDto(1, std::nullopt, QString("S11")).at(0)->type(), std::nullopt);
    // The fixture's SetUp and TearDown do not touch the locale, so it is put back by hand;
    // otherwise later checks would get English labels.
    StaticVar::setLocal("zh_CN");
    EXPECT_EQ(Q::getCondstRealitonSortCodeDto(1, std::nullopt, QString("")).size(), 3u);  // every group with methods
    EXPECT_EQ(Q::getCondstDto().size(), 3u);
    // With every method gone the groups themselves remain stored, but none has anything to show,
    // so the answer is an empty vector.
    BaseDaoImpl().bulkUpdate("DELETE FROM PosConddtl");
    EXPECT_TRUE(Q::getCondstRealitonSortCodeDto(1, std::nullopt, QString("S1")).empty());
}

TEST_F(MenuQueries, CodeTablesAndTransactionCodes)
{
    using Q = PosIpUtil;
    EXPECT_EQ(codes(Q::getCodeBaseByParentCode(QString("pos_remark"))), QStringList({"R1"}));
    EXPECT_EQ(Q::getCodeBaseByParentCode(QString("pos_return_reason")), nullptr);
    put<CodeTransaction>("t1", {{"code", "A1"}, {"arrangeCode", "A0"}, {"appScope", "xpx"}, {"listOrder", "1"}});
    put<CodeTransaction>("t2", {{"code", "A2"}, {"arrangeCode", "10"}, {"appScope", "P"}});
    put<CodeTransaction>("t3", {{"code", "A3"}, {"arrangeCode", "91"}, {"appScope", "Q"}});
    EXPECT_EQ(codes(Q::getCodeTranSaction()), QStringList({"A1"}));
    // The lookup by code finds A3 although the general list above leaves it out.
    EXPECT_EQ(codes(Q::getCodeTranSactionByCodeWithOutPos(QString("A3"))), QStringList({"A3"}));
    EXPECT_EQ(Q::getCodeTranSactionByCode(QString("A2")), nullptr);
    // Duplicates go, the first occurrence keeps its place, and the empty text counts as a value
    // like any other.
    EXPECT_EQ(Q::toSetArray({"a", "b", "a", ""}), QStringList({"a", "b", ""}));
}

TEST_F(MenuQueries, EveryValueIsBoundNeverPastedIntoTheText)
{
    // A code that would change the statement if pasted finds nothing and breaks nothing.
    EXPECT_EQ(PosIpUtil::getPosPluAllByCodePad(QString("S1' OR '1'='1")), nullptr);
    // The quote and bracket would close a list of values in the statement, and the dashes would
    // comment out the rest.
    EXPECT_EQ(PosIpUtil::getPosSortAllByPccodeNotePad(QString("x') OR 1=1 --")), nullptr);
    // An ordinary call afterwards still gives D1, D3 and D2, so the odd inputs left the data and
    // the connection usable.
    EXPECT_EQ(PosIpUtil::getPosPluAllByCodePad(QString("S1"))->length(), 3);
}

} // namespace

// ---- the whole-menu answers kept between calls ---------------------------------------------

namespace {

// Every whole-menu query, as a list of "code:descript:itemNum" texts (rows: code:descript:
// descriptSort), so an answer can be compared with a later one after the first is gone.
struct WholeMenu {
    const char* name;
    // Runs the query anew on each call under the session of that moment, so one entry can be read
    // before and after a change.
    std::function<std::string()> read;
};

// Copies the values into a string, so later changes to the records cannot alter a text already
// taken. An absent field becomes "-", and a null list gives the same empty text as an empty one.
// The text includes itemNum and isSellOff because the tests change those on returned dishes.
std::string dishTexts(const TypedListPtr<PosPluAll>& list)
{
    QStringList out;
    if (list)
        for (const auto& r : list->items())
            out << r->code().value_or("-") + ":" + r->descript().value_or("-") + ":" + r->itemNum().value_or("-") + ":" +
                       r->isSellOff().value_or("-") + ":" + r->uidNumber().value_or("-");
    return out.join(" ").toStdString();
}

// Includes descriptSort, the one category text in any of these answers, so a renamed category can
// show up only through the model rows.
std::string rowTexts(const RowListPtr& list)
{
    QStringList out;
    if (list)
        for (const Value& v : list->items())
            out << v.asObject()->get("code").toString() + ":" + v.asObject()->get("descript").toString() + ":" +
                       v.asObject()->get("descriptSort").toString();
    return out.join(" ").toStdString();
}

// The order is the same on each call, which lets a test match answers by index across several
// rounds. The empty filter is listed beside the absent one because both must give a menu; an empty
// list does not mean "no categories".
std::vector<WholeMenu> wholeMenus()
{
    using Q = PosIpUtil;
    return {
        {"init", [] { return dishTexts(Q::getPosPluAllByCodeInit(std::nullopt)); }},
        {"init, empty filter", [] { return dishTexts(Q::getPosPluAllByCodeInit(QStringList{})); }},
        {"init mobile", [] { return dishTexts(Q::getPosPluAllByCodeInitMobile(std::nullopt)); }},
        {"init pad outlet", [] { return dishTexts(Q::getPosPluAllByCodeInitPad(std::nullopt, QString("P1"))); }},
        {"outlet path", [] { return dishTexts(Q::getPosPluAllByCodeRealitionPccode(QString("P1"))); }},
        {"model rows", [] { return rowTexts(Q::getPosPluAllForModelByCodeInit(std::nullopt)); }},
    };
}

} // namespace

TEST_F(MenuQueries, AKeptWholeMenuIsAFreshCopyEqualToTheQuery)
{
    using Q = PosIpUtil;
    for (const WholeMenu& m : wholeMenus()) {
        const std::string first = m.read();
        // Without this check two empty answers would compare equal and prove nothing.
        EXPECT_FALSE(first.empty()) << m.name;
        EXPECT_EQ(m.read(), first) << m.name;
    }
    // Field for field the same as what the query read, in other records each time.
    const auto a = Q::getPosPluAllByCodeInitMobile(std::nullopt);
    const auto b = Q::getPosPluAllByCodeInitMobile(std::nullopt);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->length(), b->length());
    for (int i = 0; i < a->length(); ++i) {
        // The pointers must differ while the values agree; together the two checks rule out both a
        // shared record and an incomplete copy.
        EXPECT_NE(a->at(i), b->at(i));
        EXPECT_TRUE(a->at(i)->sameValues(*b->at(i))) << a->at(i)->code()->toStdString();
    }
    const auto rows1 = Q::getPosPluAllForModelByCodeInit(std::nullopt);
    const auto rows2 = Q::getPosPluAllForModelByCodeInit(std::nullopt);
    ASSERT_TRUE(rows1 && rows2);
    EXPECT_NE(rows1->at(0).asObject(), rows2->at(0).asObject());
    // The objects were just shown to be different ones, so this equality compares their contents.
    EXPECT_EQ(rows1->at(0), rows2->at(0));
}

TEST_F(MenuQueries, ACallersChangesToAWholeMenuDoNotReachTheNextAnswer)
{
    using Q = PosIpUtil;
    const std::vector<std::function<TypedListPtr<PosPluAll>()>> lists = {
        [] { return Q::getPosPluAllByCodeInit(std::nullopt); },
        [] { return Q::getPosPluAllByCodeInitMobile(std::nullopt); },
        [] { return Q::getPosPluAllByCodeInitPad(std::nullopt, QString("P1")); },
        [] { return Q::getPosPluAllByCodeRealitionPccode(QString("P1")); },
    };
    for (size_t i = 0; i < lists.size(); ++i) {
        const std::string before = dishTexts(lists[i]());
        // This is already the second answer of the query, so the changes below land on one given
        // out after an earlier call. They touch three fields that dishTexts prints, so a shared
        // record would show in the next text.
        const auto kept = lists[i]();
        for (const auto& dish : kept->items()) {
            dish->setItemNum(QString("7"));
            dish->setIsSellOff(QString("T"));
            dish->setDescript(QString("改"));
        }
        EXPECT_EQ(dishTexts(lists[i]()), before) << i;
    }
    const auto rows = Q::getPosPluAllForModelByCodeInit(std::nullopt);
    const std::string before = rowTexts(rows);
    // Here the changed answer is the first one, which the query itself has just produced; it too
    // must be separate from what is kept.
    rows->at(0).asObject()->set("descript", Value(QString("改")));
    EXPECT_EQ(rowTexts(Q::getPosPluAllForModelByCodeInit(std::nullopt)), before);
}

TEST_F(MenuQueries, AnyWriteBetweenTwoCallsGivesTheNewData)
{
    // The name is more than a label: the last check of the test searches it for "rolled back", so
    // renaming that entry changes what is expected of it.
    struct Write {
        const char* name;
        std::function<void(MenuQueries&)> run;
    };
    const Write writes[] = {
        {"a dish saved", [](MenuQueries&) { localdbtest::putRecord<PosPluAll>("dn", {{"code", "D0"}, {"sortCode", "S1"}, {"flag", "000000000"}}); }},
        {"a dish updated",
         [](MenuQueries&) {
             // The key is the record id "d2", not the dish code "D2".
             auto d = EntityManager::getInstance().get<PosPluAll>("d2");
             d->setDescript(QString("新名"));
             BaseDaoImpl().update(*d);
         }},
        {"a dish deleted",
         [](MenuQueries&) {
             auto d = EntityManager::getInstance().get<PosPluAll>("d2");
             BaseDaoImpl().del(*d);
         }},
        {"a bulk statement",
         [](MenuQueries&) { BaseDaoImpl().bulkUpdate("UPDATE PosPluAll SET descript = ? WHERE code = ?", {Value("新"), Value("D6")}); }},
        {"a category renamed",
         [](MenuQueries&) { BaseDaoImpl().bulkUpdate("UPDATE PosSortAll SET descript = ?", {Value("类")}); }},
        {"an outlet link removed",
         [](MenuQueries&) { BaseDaoImpl().bulkUpdate("DELETE FROM PosPccodeNote WHERE noteCode = ?", {Value("N2")}); }},
        {"the dish table dropped",
         [](MenuQueries&) { BaseDaoImpl().dropTable("DROP TABLE IF EXISTS PosPluAll", PosPluAll::descriptor()); }},
        {"a write of another connection to the file",
         [](MenuQueries&) {
             // This write passes through none of the DAO calls of the program's own connection, so
             // a kept answer has to be found stale by some other means than those calls.
             auto other = platform::sql::Connection::open(EntityManager::getInstance().sqlConnection().path());
             other.execute("UPDATE PosPluAll SET descript = ? WHERE code = ?", {Value("别处"), Value("D1")});
             other.close();
         }},
        {"a transaction's write rolled back after a read inside it",
         [](MenuQueries&) {
             BaseDaoImpl dao;
             dao.begin();
             dao.bulkUpdate("UPDATE PosPluAll SET descript = ?", {Value("回滚")});
             // These reads see the uncommitted names. An answer kept from here would outlive the
             // rollback and show data that was never stored.
             for (const WholeMenu& m : wholeMenus())
                 m.read();
             dao.rollback();
         }},
    };
    for (const Write& w : writes) {
        // Gives each write the untouched fixture, so that one case cannot hide or cause a change
        // in the next. Tearing down first keeps the calls paired with those the test framework
        // makes around the test.
        TearDown();
        SetUp();
        std::vector<std::string> kept;
        // Besides recording the old texts, this fills the kept answers; without it the write would
        // have nothing to make stale.
        for (const WholeMenu& m : wholeMenus())
            kept.push_back(m.read());
        w.run(*this);
        // What the queries give with nothing kept: the connection made afresh.
        std::vector<std::string> after;
        for (const WholeMenu& m : wholeMenus())
            after.push_back(m.read());
        // Closing the connection discards the kept answers, so the next round reads from the
        // database and serves as the reference for the texts taken right after the write.
        EntityManager::getInstance().closeConnection();
        size_t i = 0;
        bool changed = false;
        for (const WholeMenu& m : wholeMenus()) {
            EXPECT_EQ(after[i], m.read()) << w.name << " / " << m.name;
            // At least one answer has to differ from before the write, otherwise the case would
            // pass without having tested anything.
            changed = changed || after[i] != kept[i];
            ++i;
        }
        // The rolled-back write is the exception, since there the answers should be the same as
        // before.
        EXPECT_TRUE(changed || std::string(w.name).find("rolled back") != std::string::npos) << w.name;
    }
}

TEST_F(MenuQueries, AnotherHotelDoesNotSeeTheFirstsWholeMenu)
{
    using Q = PosIpUtil;
    EXPECT_EQ(codes(Q::getPosPluAllByCodeInitMobile(std::nullopt)).contains("D9"), false);
    // Makes sure H1's answer has been produced before the hotel changes, so that a mix-up between
    // hotels could show.
    ASSERT_TRUE(Q::getPosPluAllByCodeInit(std::nullopt));
    session.hotel = QStringLiteral("H2");
    // D9 is the only dish of H2. The session callback hands out the new hotel at the next call,
    // without any reopening.
    EXPECT_EQ(codes(Q::getPosPluAllByCodeInitMobile(std::nullopt)), QStringList({"D9"}));
    EXPECT_EQ(Q::getPosPluAllByCodeInit(std::nullopt), nullptr);  // D9 is a variant, not a head
    // The links of P1 were stored for H1, so the same outlet code leads nowhere in H2.
    EXPECT_EQ(Q::getPosPluAllByCodeRealitionPccode(QString("P1")), nullptr);
    session.group = QStringLiteral("G2");
    session.hotel = QStringLiteral("H1");
    // The hotel code is H1 again but the group differs, so an answer kept by hotel code alone
    // would wrongly be given out here.
    EXPECT_EQ(Q::getPosPluAllByCodeInitMobile(std::nullopt), nullptr);
    session.group = QStringLiteral("G1");
    // Going back to the first group and hotel gives their menu again, so the empty answers in
    // between did not take its place.
    EXPECT_TRUE(codes(Q::getPosPluAllByCodeInitMobile(std::nullopt)).contains("D1"));
}
