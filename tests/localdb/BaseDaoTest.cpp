// The data access object and the SQL builder: positional values, the native-form rewrite,
// mapping rows onto records, transactions and the builder's texts.
#include "LocalDbFixture.h"

#include "localdb/BaseDaoImpl.h"

#include "entity/PosPluAll.h"
#include "entity/SysOption.h"
#include "entity/UserPosAuthUserAuth.h"

#include "platform/sql/SqlError.h"
#include "platform/sql/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace orvalen::localdb;
using namespace orvalen::entity;
using platform::core::Value;

namespace {

class BaseDao : public localdbtest::LocalDbTest {
protected:
    // Other BaseDaoImpl objects made inside the tests share this one's connection and transaction,
    // so it does not matter which instance runs a statement.
    BaseDaoImpl dao;
    // Sets three fields and leaves the others at what create() gives them, such as the uidNumber
    // of "0" read back below. No test makes the PosPluAll table by hand: the first use of the
    // class has to create it. Ids must differ within a test, codes may repeat.
    void dish(const QString& id, const QString& code, const QString& isHalt)
    {
        auto d = PosPluAll::create();
        d->setId(id);
        d->setCode(code);
        d->setIsHalt(isHalt);
        dao.save(*d);
    }
};

// The rewrite works on text alone, so this needs no database and no fixture. Underscores go only
// outside quoted pieces: pos_plu_all becomes pospluall, while the value 'x_y' keeps its own.
TEST(NativeSqlRewrite, QuotedPiecesBecomeValuesAndUnderscoresGo)
{
    struct Case {
        const char* in;
        const char* sql;
        QStringList values;
    };
    // Values come out in the order of their placeholders. Either kind of quote can enclose a
    // value, so "it's" in double quotes stays one piece. A doubled quote ends one piece and starts
    // the next: 'it''s' gives it and s with two adjacent question marks. Backticks enclose a name,
    // which stays in the text and only loses its underscores.
    const Case cases[] = {
        {"SELECT * FROM pos_plu_all WHERE is_halt='F' AND code IN ('01','02')",
         "SELECT * FROM pospluall WHERE ishalt=? AND code IN (?,?)", {"F", "01", "02"}},
        {"SELECT * FROM t WHERE a = \"it's\" and b = ''", "SELECT * FROM t WHERE a = ? and b = ?", {"it's", ""}},
        {"SELECT * FROM t WHERE a = 'it''s'", "SELECT * FROM t WHERE a = ??", {"it", "s"}},
        {"SELECT `hotel_id` FROM code_base", "SELECT `hotelid` FROM codebase", {}},
        {"SELECT * FROM t WHERE a = 'x_y'", "SELECT * FROM t WHERE a = ?", {"x_y"}},
    };
    for (const Case& c : cases) {
        const auto [sql, values] = BaseDaoImpl::rewriteNativeSQL(QString::fromUtf8(c.in));
        EXPECT_EQ(sql, QString::fromUtf8(c.sql)) << c.in;
        QStringList got;
        for (const Value& v : values)
            got << v.toString();
        EXPECT_EQ(got, c.values) << c.in;
    }
}

// SQLite ignores the case of table and column names, so dropping the underscores is enough for
// is_halt to reach the column isHalt.
TEST_F(BaseDao, NativeQueryAddressesTheLocalTablesAndColumnsInAnyCase)
{
    dish("1", "01", "F");
    dish("2", "02", "F");
    dish("3", "03", "F");
    dish("4", "02", "T");
    // The third row fails on its code and the fourth on its is_halt, which leaves ids 1 and 2. The
    // row at index 1 is therefore the one with code 02.
    const auto rows = dao.findByNativeSQL("SELECT * FROM pos_plu_all WHERE is_halt='F' AND code IN ('01','02') ORDER BY id");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->length(), 2);
    EXPECT_EQ(rows->at(1).asObject()->get("code").toString(), "02");
    EXPECT_TRUE(dao.find("SELECT * FROM POSPLUALL WHERE ISHALT = ?", {Value("F")}));
    // A query without rows gives a null pointer and not an empty list, so callers must test the
    // result before they ask for its length.
    EXPECT_EQ(dao.find("SELECT * FROM PosPluAll WHERE code = ?", {Value("none")}), nullptr);
    EXPECT_EQ(dao.findByNativeSQL("SELECT * FROM pos_plu_all WHERE code = 'none'"), nullptr);
    EXPECT_THROW(dao.findByNativeSQL("SELECT * FROM pos_plu_all WHERE code = 'it''s'"), platform::sql::SqlError);
}

TEST_F(BaseDao, RowsMapOntoRecordsByExactColumnName)
{
    // The table does not exist yet: mapping creates it and finds nothing.
    EXPECT_EQ(dao.findShWithClass<UserPosAuthUserAuth>(SQLHelper("SELECT * FROM USERPOSAUTHUSERAUTH")), nullptr);
    EXPECT_TRUE(db().hasTable("UserPosAuthUserAuth"));
    dish("1", "01", "F");
    // SQL would take Descript and descript for the same column, but the mapping compares the names
    // of the result columns exactly. An alias in another case therefore leaves the field unset
    // without any error.
    SQLHelper sh("SELECT code, code as descriptSort, 'x' as Descript FROM PosPluAll WHERE id = ?");
    sh.insertValue(Value("1"));
    const auto rows = dao.findShWithClass<PosPluAll>(sh);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->at(0)->code(), MaybeText("01"));
    EXPECT_EQ(rows->at(0)->descript(), std::nullopt);  // "Descript" is not "descript"
    EXPECT_EQ(rows->at(0)->uidNumber(), MaybeText("0"));  // no column: the default stays
}

TEST_F(BaseDao, CountBulkUpdateAndValueCountErrors)
{
    dish("1", "01", "F");
    dish("2", "02", "F");
    EXPECT_EQ(dao.count("SELECT count(*) FROM PosPluAll WHERE isHalt = ?", {Value("F")}), 2);
    // The result is the number of rows changed: only the first record has code 01.
    EXPECT_EQ(dao.bulkUpdate("UPDATE PosPluAll SET isHalt = ? WHERE code = ?", {Value("T"), Value("01")}), 1);
    // A placeholder without a value is an error. Were it bound as NULL instead, the query would
    // quietly match nothing.
    EXPECT_THROW(dao.find("SELECT * FROM PosPluAll WHERE code = ?"), platform::sql::SqlError);
    // WHERE 0 yields no row, and count needs one to read its number from. A count(*) query gives a
    // row even on an empty table, so it does not end up here.
    EXPECT_THROW(dao.count("SELECT code FROM PosPluAll WHERE 0"), std::runtime_error);
}

TEST_F(BaseDao, TransactionsDoNotNestAndRollBackTheMappersWritesToo)
{
    dish("1", "01", "F");
    // The first record is saved before the transaction opens and must outlive the rollback; the
    // second is saved inside it and must vanish, which leaves a count of 1.
    dao.begin();
    try {
        BaseDaoImpl().begin();
        FAIL() << "a nested begin must fail";
    } catch (const platform::sql::SqlError& e) {
        EXPECT_TRUE(e.message().contains("within a transaction")) << e.message().toStdString();
    }
    dish("2", "02", "F");
    BaseDaoImpl().rollback();  // any instance: one connection, one transaction
    EXPECT_EQ(dao.count("SELECT count(*) FROM PosPluAll"), 1);
    // With no transaction open a rollback is accepted silently, so cleanup code may call it
    // without checking first. A commit in the same state throws.
    EXPECT_NO_THROW(dao.rollback());
    EXPECT_THROW(dao.commit(), platform::sql::SqlError);
}

// Queries are kept prepared by their text; each case below must read exactly what a query
// prepared afresh would.
QString rowsText(const RowListPtr& rows)
{
    // No result reads as "none", and a NULL cell as the word null so that it differs from empty
    // text. Two rows of one column come out as "code=01 | code=02".
    if (!rows)
        return QStringLiteral("none");
    QStringList out;
    for (int i = 0; i < rows->length(); ++i) {
        QStringList cells;
        for (const auto& [name, value] : rows->at(i).asObject()->properties)
            cells << name + "=" + (value.isNull() ? QStringLiteral("null") : value.toString());
        out << cells.join(",");
    }
    return out.join(" | ");
}

TEST_F(BaseDao, KeptQueryReadsTheTableAsItIsNowAfterItIsAlteredDroppedOrMadeAgain)
{
    // Statements are kept by their text, so using this same string throughout is what makes the
    // later calls meet the kept statement.
    const QString all = QStringLiteral("SELECT * FROM Probe ORDER BY id");
    db().execute("CREATE TABLE Probe (id TEXT PRIMARY KEY, a TEXT)");
    db().execute("INSERT INTO Probe VALUES ('1', 'x')");
    EXPECT_EQ(rowsText(dao.find(all)), "id=1,a=x");
    // SQLite expands the * when it prepares a statement. Column b can appear only if the kept
    // statement is prepared again after the change; the row that was already there reads NULL in
    // it.
    db().execute("ALTER TABLE Probe ADD COLUMN b TEXT");
    EXPECT_EQ(rowsText(dao.find(all)), "id=1,a=x,b=null");
    db().execute("DROP TABLE Probe");
    try {
        dao.find(all);
        FAIL() << "a query of a dropped table must fail";
    } catch (const platform::sql::SqlError& e) {
        EXPECT_TRUE(e.message().contains("no such table")) << e.message().toStdString();
    }
    // The table returns under its old name with other columns. Neither the old column list nor the
    // failure just before may stick to the kept query.
    db().execute("CREATE TABLE Probe (id TEXT PRIMARY KEY, c INTEGER)");
    EXPECT_EQ(rowsText(dao.find(all)), "none");
    EXPECT_EQ(dao.count("SELECT count(*) FROM Probe"), 0);
    db().execute("INSERT INTO Probe VALUES ('2', 7)");
    EXPECT_EQ(rowsText(dao.find(all)), "id=2,c=7");
    EXPECT_EQ(dao.count("SELECT count(*) FROM Probe"), 1);
    // Values bound for one run never stay for the next.
    const QString byId = QStringLiteral("SELECT * FROM Probe WHERE id = ?");
    EXPECT_EQ(rowsText(dao.find(byId, {Value("2")})), "id=2,c=7");
    EXPECT_EQ(rowsText(dao.find(byId, {Value("1")})), "none");
    // The same text has just run with a value. If that value were still bound, this call would
    // return rows or nothing instead of failing.
    EXPECT_THROW(dao.find(byId), platform::sql::SqlError);

    // Records of a class whose table is dropped and made again by the mapper.
    SQLHelper dishes("SELECT * FROM PosPluAll ORDER BY id");
    dish("1", "01", "F");
    ASSERT_TRUE(dao.findShWithClass<PosPluAll>(dishes));
    // The descriptor goes along with the SQL so that the mapper forgets the class as well; the
    // next save then creates the table again.
    dao.dropTable("DROP TABLE IF EXISTS PosPluAll", PosPluAll::descriptor());
    dish("9", "09", "T");
    const auto found = dao.findShWithClass<PosPluAll>(dishes);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->length(), 1);
    EXPECT_EQ(found->at(0)->code(), "09");
}

// /proc/self/fd lists the files the process holds open (Linux only).
int openHandlesOf(const QString& path)
{
    // The links under /proc show resolved paths, so the path is resolved too before comparing. The
    // file must still exist at this point, since Qt gives an empty canonical path for a missing
    // one.
    const QString target = QFileInfo(path).canonicalFilePath();
    int n = 0;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == target)
            ++n;
    return n;
}

TEST_F(BaseDao, ClosingTheConnectionWithKeptQueriesReleasesTheFileAndAReopenedOneReadsAgain)
{
    if (!QDir(QStringLiteral("/proc/self/fd")).exists())
        GTEST_SKIP() << "no /proc/self/fd to see open files in";
    dish("1", "01", "F");
    const QString all = QStringLiteral("SELECT code FROM PosPluAll ORDER BY id");
    // This run leaves a kept statement behind. SQLite cannot fully close a connection while it has
    // unfinalized statements, so closing has to release them first.
    ASSERT_EQ(rowsText(dao.find(all)), "code=01");
    const QString path = EntityManager::DB_PATH();
    // Proves that the count sees the file while it is open; otherwise the zero expected after
    // closing would mean nothing.
    ASSERT_GT(openHandlesOf(path), 0);
    EntityManager::getInstance().closeConnection();
    EXPECT_EQ(openHandlesOf(path), 0) << "kept statements held the closed database open";

    // The file replaced while closed: the next query opens the new one.
    ASSERT_TRUE(QFile::remove(path));
    // Linux keeps a removed file readable through handles that are still open. A different code in
    // the new file therefore shows which of the two the next query reads.
    dish("2", "02", "F");
    EXPECT_EQ(rowsText(dao.find(all)), "code=02");

    // Closed behind the mapper's back through a copy of its connection: the kept statements go
    // with the old connection and the query runs on a new one.
    db().close();
    EXPECT_EQ(rowsText(dao.find(all)), "code=02");
    auto dishes = dao.findShWithClass<PosPluAll>(SQLHelper("SELECT * FROM PosPluAll"));
    ASSERT_TRUE(dishes);
    EXPECT_EQ(dishes->length(), 1);
}

TEST_F(BaseDao, QueryRunFromInsideTheRowsOfItsKeptStatementGetsAStatementOfItsOwn)
{
    dish("1", "01", "F");
    dish("2", "02", "F");
    dish("3", "03", "F");
    auto& em = EntityManager::getInstance();
    const QString all = QStringLiteral("SELECT code FROM PosPluAll ORDER BY code");
    QStringList outer, inner;
    // The outer statement is still stepping through its rows when the callback asks for the same
    // text. Sharing it would reset the outer loop's position, so the inner query has to run on
    // another statement. The result of forEach is the number of rows visited.
    const int n = em.queryStatement(all).forEach({}, [&](const platform::sql::Row& row) {
        outer << row.at(0).toString();
        inner << rowsText(dao.find(all));
    });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(outer, QStringList({"01", "02", "03"}));
    EXPECT_EQ(inner, QStringList(3, "code=01 | code=02 | code=03"));
    // The kept statement is free again afterwards.
    EXPECT_FALSE(em.queryStatement(all).isRunning());
}

TEST(SqlBuilder, TextsAndValues)
{
    struct Case {
        const char* name;
        std::function<void(SQLHelper&)> build;
        const char* sql;
        int values;
    };
    // The or list opens with 1=2, which is false and adds nothing, so that the fragment of each
    // value can begin with "or". An empty in list appends nothing at all, which leaves the query
    // without that condition. A limit of 20 with an offset of 40 is the third page of 20 rows.
    const Case cases[] = {
        {"empty start", [](SQLHelper&) {}, "", 0},
        {"append and value", [](SQLHelper& s) { s.appendSql("SELECT * FROM T WHERE a = ?").appendSql("").insertValue(1); },
         "SELECT * FROM T WHERE a = ?", 1},
        {"in list", [](SQLHelper& s) { s.appendSql("x").appendInSql(" and code", {Value("a"), Value("b"), Value("c")}); },
         "x and code IN(?,?,?) ", 3},
        {"empty in list", [](SQLHelper& s) { s.appendSql("x").appendInSql(" and code", {}); }, "x", 0},
        {"or list", [](SQLHelper& s) { s.appendSql("x").appendOrSql(" or code = ?", {Value("a"), Value("b")}); },
         "x and ( 1=2 or code = ? or code = ?) ", 2},
        {"limit and offset", [](SQLHelper& s) { s.appendSql("q"); s.setMaxResults(20); s.setFirstResult(40); },
         "q LIMIT 20 OFFSET 40", 0},
        {"offset alone", [](SQLHelper& s) { s.appendSql("q"); s.setFirstResult(5); }, "q OFFSET 5", 0},
        {"limit below -1 kept", [](SQLHelper& s) { s.appendSql("q"); s.setMaxResults(3); s.setMaxResults(-5); }, "q LIMIT 3", 0},
        {"clear", [](SQLHelper& s) { s.appendSql("q").insertValue(1); s.setMaxResults(2); s.clear(); s.appendSql("r"); }, "r", 0},
    };
    for (const Case& c : cases) {
        SQLHelper s;
        c.build(s);
        EXPECT_EQ(s.getSQL(), QString::fromUtf8(c.sql)) << c.name;
        EXPECT_EQ(int(s.values().size()), c.values) << c.name;
    }
    SQLHelper n("SELECT * FROM T");
    // Without nesting the text is returned as it is, so it must already be a counting query. With
    // nesting it becomes a subquery, and the count covers the rows it yields.
    EXPECT_EQ(n.getCountSQL(), "SELECT * FROM T");
    n.setNesting(true);
    EXPECT_EQ(n.getCountSQL(), "SELECT COUNT(*) FROM ( SELECT * FROM T ) tab");
    n.insertValue(1);
    // New text drops the values collected so far, because they belonged to the placeholders of the
    // old text.
    n.setSql("other");
    EXPECT_TRUE(n.values().empty());
}

} // namespace
