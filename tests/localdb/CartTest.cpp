// The held cart: line ids, the three changes, clearing, the whole-order remark and the
// restore after a restart of the process.
#include "LocalDbFixture.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"

using namespace orvalen::localdb;
using orvalen::entity::PosOrder;
using platform::core::MaybeText;
using Crud = LocalPosOrderCrud;

namespace {

// The working list and the remark parts are static and outlive a test, so they are emptied both
// before and after it. The base fixture is set up first and torn down last.
class Cart : public localdbtest::LocalDbTest {
protected:
    void SetUp() override
    {
        LocalDbTest::SetUp();
        clearWorkingCart();
    }
    void TearDown() override
    {
        clearWorkingCart();
        LocalDbTest::TearDown();
    }
    // Touches memory only and leaves the held rows in the table. The restart tests rely on that to
    // imitate a process that has just started.
    static void clearWorkingCart()
    {
        LocalPlu::list()->removeAll();
        LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = "";
    }
    std::shared_ptr<PosOrder> line(qint64 id, const QString& plu, const QString& hotel = "H1")
    {
        auto l = PosOrder::create();
        l->setId(QString::number(id));
        l->setHotelGroupId(QStringLiteral("G1"));
        l->setHotelId(hotel);
        l->setPluCode(plu);
        l->setNumber(QStringLiteral("1"));
        return l;
    }
    // The id is taken right before the insert, because getMaxId counts what the table holds: two
    // lines numbered before either was inserted would get the same id. Only lines of H1, the
    // session's hotel, join the working list.
    std::shared_ptr<PosOrder> hold(const QString& plu, const QString& hotel = "H1")
    {
        auto l = line(Crud::getMaxId(), plu, hotel);
        Crud::doCrudSql(*l, Crud::INSERT);
        if (hotel == "H1")
            LocalPlu::list()->addItem(l);
        return l;
    }
    // Reads the table and not the working list, as id:pluCode:number. A change that was made only
    // in memory therefore does not show here.
    static QStringList held()
    {
        QStringList out;
        if (auto lines = Crud::getPosOrders())
            for (const auto& l : *lines)
                out << *l->id() + ":" + l->pluCode().value_or("") + ":" + l->number().value_or("");
        return out;
    }
};

TEST_F(Cart, IdsCountAsNumbersAndStartAtOne)
{
    EXPECT_EQ(Crud::getMaxId(), 1);
    EXPECT_EQ(Crud::getPosOrders(), std::nullopt);
    // As text "9" sorts after "10", so a textual maximum would be 9 and the next id 10, which is
    // taken. Compared as numbers the maximum is 10 and the next id 11.
    Crud::doCrudSql(*line(9, "A"), Crud::INSERT);
    Crud::doCrudSql(*line(10, "B"), Crud::INSERT);
    EXPECT_EQ(Crud::getMaxId(), 11);
    // No line holds 5, so it comes back as given; 10 is held and gives 11 instead.
    EXPECT_EQ(Crud::getId(5), 5);
    EXPECT_EQ(Crud::getId(10), 11);
}

TEST_F(Cart, IdsAreUniqueOverEveryHotelsLinesSoNoHeldLineIsDropped)
{
    hold("THEIRS", "H2");  // a line held in another hotel of the group, id 1
    // H1 has no line yet, but counting its lines alone would give 1 again. The H2 row already has
    // that id, and the insert would fail.
    const auto mine = hold("MINE");
    EXPECT_EQ(mine->id(), MaybeText("2"));
    EXPECT_EQ(held(), QStringList({"2:MINE:1"}));  // the session hotel's lines only
    EXPECT_EQ(BaseDaoImpl().count("SELECT count(*) FROM PosOrder"), 2);
    Crud::deleteAll();  // clears every hotel's lines
    EXPECT_EQ(BaseDaoImpl().count("SELECT count(*) FROM PosOrder"), 0);
}

TEST_F(Cart, InsertRewriteDeleteAndUnknownFlags)
{
    auto a = hold("A");
    auto b = hold("B");
    a->setNumber(QStringLiteral("3"));
    Crud::doCrudSql(*a, Crud::UPDATE);
    b->setNumber(QStringLiteral("7"));
    Crud::doCrudSql(*b, "9");  // changes nothing
    EXPECT_EQ(held(), QStringList({"1:A:3", "2:B:1"}));
    Crud::doCrudSql(*b, Crud::DELETE);
    EXPECT_EQ(held(), QStringList({"1:A:3"}));
    Crud::doCrudSql(*b, Crud::DELETE);  // a row that is gone: nothing reported
    Crud::doCrudSql(*a, Crud::INSERT);  // its id is taken: the failure is caught
    EXPECT_EQ(held(), QStringList({"1:A:3"}));
    EXPECT_FALSE(BaseDaoImpl().find("SELECT 1").get() == nullptr);  // the connection is usable
}

TEST_F(Cart, EachChangeReportsWhetherTheTableHoldsIt)
{
    auto a = hold("A");
    auto ghost = line(77, "GHOST");  // never inserted
    // A statement the database refuses, as a full disk or a damaged file would.
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON PosOrder WHEN NEW.pluCode = 'REFUSED' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto refused = hold("B");
    refused->setPluCode(QStringLiteral("REFUSED"));
    struct Case {
        const char* what;
        std::shared_ptr<PosOrder> line;
        QString flag;
        bool held;
    };
    // True means that the table now stands as the change asked. Deleting a row that is absent
    // therefore counts as success, while rewriting one does not. The cases run in order on one
    // table, so the held line is deleted last.
    const Case cases[] = {
        {"rewrite of a held line", a, Crud::UPDATE, true},
        {"insert of a taken id", a, Crud::INSERT, false},
        {"rewrite without a row", ghost, Crud::UPDATE, false},
        {"delete without a row", ghost, Crud::DELETE, true},
        {"refused rewrite", refused, Crud::UPDATE, false},
        {"unknown flag", a, QStringLiteral("9"), false},
        {"delete of a held line", a, Crud::DELETE, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Crud::doCrudSql(*c.line, c.flag), c.held) << c.what;
    EXPECT_EQ(held(), QStringList({"2:B:1"}));  // the refused rewrite left the row as it was
}

TEST_F(Cart, FailedWriteInsideAnOpenTransactionRollsItBack)
{
    hold("A");
    BaseDaoImpl dao;
    dao.begin();
    // Id 1 belongs to the line held above, so the insert fails. doCrudSql catches the error and
    // also ends the transaction, so the caller's earlier writes in it are undone too and a later
    // begin does not meet one still open.
    Crud::doCrudSql(*line(1, "CLASH"), Crud::INSERT);
    EXPECT_FALSE(EntityManager::getInstance().sqlConnection().inTransaction());
}

TEST_F(Cart, RemarkTextSplitsIntoItsThreeParts)
{
    struct Case {
        const char* text;
        const char* codes;
        const char* descs;
        const char* remark;
    };
    const Case cases[] = {
        {"01,02,|A,B,|C", "01,02,", "A,B,", "C"},
        {"01,|A,", "01,", "A,", "keep"},
        {"01,", "01,", "keep", "keep"},
        {"01,|A,|x|y", "keep", "keep", "keep"},  // free text with "|": nothing restored
    };
    for (const Case& c : cases) {
        // The marker shows which parts the call left alone: one piece sets the codes only, two set
        // codes and descs, and four change nothing.
        LocalPlu::codes = LocalPlu::descs = LocalPlu::remark = "keep";
        Crud::setLocalPlu(QString::fromUtf8(c.text).split('|'));
        EXPECT_EQ(LocalPlu::codes, QString::fromUtf8(c.codes)) << c.text;
        EXPECT_EQ(LocalPlu::descs, QString::fromUtf8(c.descs)) << c.text;
        EXPECT_EQ(LocalPlu::remark, QString::fromUtf8(c.remark)) << c.text;
    }
}

TEST_F(Cart, RemarkTextKeepsBarsOfTheFreeTextWhenSplit)
{
    struct Case {
        const char* text;
        QStringList pieces;
    };
    // Only the first two bars separate, and later ones belong to the free text: "01,|A,|x|y" gives
    // "01,", "A," and "x|y". With fewer bars there are fewer pieces, down to a single empty one
    // for empty text.
    const Case cases[] = {
        {"01,02,|A,B,|C", {"01,02,", "A,B,", "C"}},
        {"01,|A,|x|y", {"01,", "A,", "x|y"}},
        {"||", {"", "", ""}},
        {"|||", {"", "", "|"}},
        {"01,|A,", {"01,", "A,"}},
        {"01,", {"01,"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(LocalPlu::splitRemarkText(text), c.pieces) << c.text;
        if (c.pieces.size() == 3)  // joined again it is the same text
            EXPECT_EQ(c.pieces.join('|'), text) << c.text;
    }
}

TEST_F(Cart, ARemarkWhoseFreeTextHoldsABarComesBackWhole)
{
    hold("A");
    LocalPlu::codes = "01,";
    LocalPlu::descs = "少辣,";
    LocalPlu::remark = "加急|少盐";
    // The stored text has three bars, one of them inside the remark. Cut at every bar it would
    // give four pieces, and setLocalPlu would restore nothing.
    Crud::setInfo(LocalPlu::remarkText());
    clearWorkingCart();
    resetDatabases();
    Crud::restoreLocalPlu();
    EXPECT_EQ(LocalPlu::codes, "01,");
    EXPECT_EQ(LocalPlu::descs, "少辣,");
    EXPECT_EQ(LocalPlu::remark, "加急|少盐");
}

TEST_F(Cart, CartAndRemarkComeBackAfterARestart)
{
    hold("A");
    hold("B");
    LocalPlu::codes = "01,02,";
    LocalPlu::descs = "少辣,免葱,";
    LocalPlu::remark = "快";
    Crud::setInfo(LocalPlu::remarkText());
    // Has to follow setInfo, which puts the text on the rows; the restore below can find it
    // nowhere else.
    Crud::deleteInfo();  // before a send: the working lines leave without it, the rows keep it
    EXPECT_EQ(LocalPlu::list()->at(0)->info(), MaybeText(""));

    // A restart: memory is empty, the databases are opened afresh.
    clearWorkingCart();
    resetDatabases();
    Crud::restoreLocalPlu();
    ASSERT_EQ(LocalPlu::list()->length(), 2);
    EXPECT_EQ(LocalPlu::list()->at(1)->pluCode(), MaybeText("B"));
    EXPECT_EQ(LocalPlu::codes, "01,02,");
    EXPECT_EQ(LocalPlu::descs, "少辣,免葱,");
    EXPECT_EQ(LocalPlu::remark, "快");
}

TEST_F(Cart, RestoreReadsTheRemarkOfTheFirstLineOnlyAndKeepsAnEmptyCartsState)
{
    LocalPlu::list()->addItem(line(50, "UNSAVED"));
    Crud::restoreLocalPlu();  // nothing held: the working list stays
    EXPECT_EQ(LocalPlu::list()->length(), 1);
    clearWorkingCart();
    auto first = hold("A");
    auto second = hold("B");
    // Only the second line carries a remark. The first has none, so the restore leaves the working
    // remark at "mine".
    second->setInfo(QStringLiteral("9,|X,|late"));
    Crud::doCrudSql(*second, Crud::UPDATE);
    LocalPlu::remark = "mine";
    Crud::restoreLocalPlu();
    // The list already held these two lines before the restore. It is replaced and not appended
    // to, or there would be four.
    EXPECT_EQ(LocalPlu::list()->length(), 2);
    EXPECT_EQ(LocalPlu::remark, "mine");
}

TEST_F(Cart, DroppedTableStartsEmpty)
{
    hold("A");
    Crud::dropPosOrder();
    // The table is gone here, yet the call works and numbering starts again at 1, as on a new
    // database.
    EXPECT_EQ(Crud::getMaxId(), 1);
    EXPECT_EQ(Crud::getPosOrders(), std::nullopt);
}

} // namespace
