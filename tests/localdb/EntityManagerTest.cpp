// The object-relational mapper on temporary databases: schema from the record descriptors,
// upgrades of older tables, reading and writing by id, and the engine's errors.
#include "LocalDbFixture.h"

#include "localdb/BaseDaoImpl.h"

#include "entity/CodeBase.h"
#include "entity/CodeCache.h"
#include "entity/PosOrder.h"
#include "entity/PosSortAll.h"
#include "entity/SysOption.h"

#include "platform/sql/SqlError.h"

using namespace orvalen::localdb;
using namespace orvalen::entity;
using localdbtest::utc;

namespace testrecords {
using orvalen::entity::MaybeText;
// One field list serves both records below; a row of it gives the type, the getter's name and the
// ending of the setter's name.
#define TEST_DUPINDEX_FIELDS(F) F(MaybeText, code, Code)
// Gets its id from EntityInfo and declares two indexes under one name, which loadClass must
// refuse. The other record derives from Record directly and so has no id column.
class DupIndexRecord : public orvalen::entity::EntityInfo {
    ORVALEN_RECORD(DupIndexRecord, orvalen::entity::EntityInfo, TEST_DUPINDEX_FIELDS)
};
ORVALEN_DEFINE_RECORD(DupIndexRecord, "entity", "", TEST_DUPINDEX_FIELDS,
                      .indexes = {{QStringLiteral("index_1"), QStringLiteral("code")}, {QStringLiteral("index_1"), QStringLiteral("id")}})
class NoIdRecord : public orvalen::entity::Record {
    ORVALEN_RECORD(NoIdRecord, orvalen::entity::Record, TEST_DUPINDEX_FIELDS)
};
ORVALEN_DEFINE_RECORD(NoIdRecord, "entity", "", TEST_DUPINDEX_FIELDS)
} // namespace testrecords

namespace {

class EntityManagerTest : public localdbtest::LocalDbTest {
protected:
    // The mapper is one object for the whole process, so this reference and the BaseDaoImpl
    // objects in the tests work on the same tables.
    EntityManager& em = EntityManager::getInstance();
    // Gives name:type in table order, with :PK added for the primary key, for example id:TEXT:PK.
    QStringList columnsOf(const QString& table)
    {
        QStringList out;
        for (const auto& c : db().columns(table))
            out << c.name + ":" + c.type + (c.primaryKey ? ":PK" : "");
        return out;
    }
    std::shared_ptr<PosSortAll> category(const QString& id, const QString& code, const QString& listOrder)
    {
        auto c = PosSortAll::create();
        c->setId(id);
        c->setCode(code);
        c->setListOrder(listOrder);
        c->setHotelGroupId(QStringLiteral("G1"));
        c->setHotelId(QStringLiteral("H1"));
        return c;
    }
};

TEST_F(EntityManagerTest, TableColumnsAndIndexesComeFromTheRecordsDescriptor)
{
    // Loading a class creates its table and indexes in the database and returns the description
    // with the statements prepared for it.
    const Table& t = em.loadClass(CodeCache::descriptor());
    EXPECT_EQ(t.name, "CodeCache");
    EXPECT_EQ(t.idColumn.name, "id");
    EXPECT_EQ(t.idColumn.type, "TEXT");
    EXPECT_EQ(columnsOf("CodeCache"),
              QStringList({"id:TEXT:PK", "hotelGroupId:TEXT", "hotelId:TEXT", "createUser:TEXT", "createDatetime:DATETIME",
                           "modifyUser:TEXT", "modifyDatetime:DATETIME", "entityName:TEXT", "flexService:TEXT", "flexMethod:TEXT"}));
    // Index names are shared by a whole SQLite database, and several classes call an index
    // index_1. The table name in front keeps them apart, as in CodeBase_index_1 further down.
    EXPECT_EQ(t.indexSQLs, QStringList({"CREATE INDEX IF NOT EXISTS CodeCache_index_1 ON CodeCache(hotelGroupId,hotelId,modifyDatetime)",
                                        "CREATE INDEX IF NOT EXISTS CodeCache_index_2 ON CodeCache(hotelGroupId,hotelId,entityName)"}));
    EXPECT_TRUE(db().indexes("CodeCache").contains("CodeCache_index_2"));
    EXPECT_EQ(t.getSQL, "SELECT * FROM CodeCache WHERE id=:id");
    EXPECT_EQ(t.deleteSQL, "DELETE FROM CodeCache WHERE id=:id");
    EXPECT_EQ(t.findAllSQL, "SELECT * FROM CodeCache");
    EXPECT_TRUE(t.insertSQL.startsWith("INSERT INTO CodeCache (id,hotelGroupId,hotelId,"));
    // The SET list starts after the id, which only serves to find the row: an update cannot move a
    // record to another id.
    EXPECT_TRUE(t.updateSQL.startsWith("UPDATE CodeCache SET hotelGroupId=:hotelGroupId,hotelId=:hotelId,"));
    EXPECT_TRUE(t.updateSQL.endsWith(" WHERE id=:id"));
    // listOrder is an integer column whatever the record holds it as.
    em.loadClass(SysOption::descriptor());
    EXPECT_TRUE(columnsOf("SysOption").contains("listOrder:INTEGER"));
}

TEST_F(EntityManagerTest, QueryIndexIsMadeOncePerTableAndAgainAfterADrop)
{
    const QString sql = "CREATE INDEX IF NOT EXISTS PosSortAll_by_plu ON PosSortAll(pluCode,hotelId)";
    em.ensureIndex(PosSortAll::descriptor(), "by_plu", "pluCode,hotelId");
    // The repeated call must add nothing, so the list below holds the statement once.
    em.ensureIndex(PosSortAll::descriptor(), "by_plu", "pluCode,hotelId");
    const Table& t = em.loadClass(PosSortAll::descriptor());
    EXPECT_EQ(t.queryIndexSQLs, QStringList({sql}));
    EXPECT_FALSE(t.indexSQLs.contains(sql));  // the descriptor's own indexes are unchanged
    EXPECT_TRUE(db().indexes("PosSortAll").contains("PosSortAll_by_plu"));
    EXPECT_EQ(em.save(*category("1", "S1", "1")), 1);

    // A reload drops the table with its indexes; the next call makes the index on the new one.
    BaseDaoImpl().dropTable("DROP TABLE IF EXISTS PosSortAll", PosSortAll::descriptor());
    EXPECT_FALSE(db().indexes("PosSortAll").contains("PosSortAll_by_plu"));
    em.ensureIndex(PosSortAll::descriptor(), "by_plu", "pluCode,hotelId");
    EXPECT_TRUE(db().indexes("PosSortAll").contains("PosSortAll_by_plu"));
    EXPECT_EQ(em.loadClass(PosSortAll::descriptor()).queryIndexSQLs, QStringList({sql}));
}

TEST_F(EntityManagerTest, OlderTableGainsMissingColumnsAndIndexesAndKeepsItsOwn)
{
    // The old table must exist before the class is first loaded, because loading is what compares
    // the columns and adds the missing ones.
    db().execute("CREATE TABLE CodeBase (id TEXT PRIMARY KEY, code TEXT, oldColumn TEXT)");
    db().execute("INSERT INTO CodeBase (id, code, oldColumn) VALUES ('1', 'A', 'old')");
    const Table& t = em.loadClass(CodeBase::descriptor());
    const QStringList cols = columnsOf("CodeBase");
    EXPECT_TRUE(cols.contains("oldColumn:TEXT"));
    EXPECT_TRUE(cols.contains("parentCode:TEXT"));
    // An added listOrder sorts as a number, as in a new table.
    EXPECT_TRUE(cols.contains("listOrder:INTEGER"));
    EXPECT_TRUE(t.alterSQLs.contains("alter table CodeBase add column listOrder INTEGER"));
    EXPECT_TRUE(db().indexes("CodeBase").contains("CodeBase_index_1"));
    // This form of get returns the base record type, hence the cast. The template form used in
    // later tests takes the class as its argument.
    auto old = std::static_pointer_cast<CodeBase>(em.get(CodeBase::descriptor(), "1"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->code(), MaybeText("A"));
    EXPECT_EQ(old->parentCode(), std::nullopt);  // NULL in the added column
    auto fresh = CodeBase::create();
    fresh->setId(QStringLiteral("2"));
    EXPECT_EQ(em.save(*fresh), 1);
    // The insert names only the columns the record knows, so a column left over from the older
    // table stays NULL in new rows.
    EXPECT_TRUE(db().execute("SELECT oldColumn FROM CodeBase WHERE id = '2'").rows.at(0).at(0).isNull());
}

TEST_F(EntityManagerTest, EmptyTableGivesNoneAndUnknownIdGivesNone)
{
    // Nothing has created the table yet. Both calls make it on demand and report an empty result
    // as a null pointer.
    EXPECT_EQ(em.findAll(PosSortAll::descriptor()), nullptr);
    EXPECT_EQ(em.get(PosSortAll::descriptor(), "nope"), nullptr);
}

TEST_F(EntityManagerTest, SaveUpdateRemoveByIdWithTheEnginesErrorsUnchanged)
{
    auto c = category("7", "C7", "3");
    EXPECT_EQ(em.save(*c), 1);
    try {
        em.save(*c);
        FAIL() << "a second insert of one id must fail";
    } catch (const platform::sql::SqlError& e) {
        EXPECT_TRUE(e.message().contains("UNIQUE constraint failed")) << e.message().toStdString();
    }
    c->setDescript(QStringLiteral("冷菜"));
    EXPECT_EQ(em.update(*c), 1);
    EXPECT_EQ(em.get<PosSortAll>("7")->descript(), MaybeText("冷菜"));
    auto ghost = category("99", "X", "1");
    // Updating an id that has no row is not an error. It changes 0 rows, so a caller that needs
    // the write must look at the count.
    EXPECT_EQ(em.update(*ghost), 0);
    EXPECT_EQ(em.remove(*c), 1);
    EXPECT_EQ(em.get(PosSortAll::descriptor(), "7"), nullptr);
    try {
        // Refused although the record has an id. Where either outcome is wanted, saveOrUpdateByKey
        // tested below is the call that writes.
        em.saveOrUpdate(*c);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "can't distinguish  save or update ");
    }
    try {
        BaseDaoImpl().find("SELEC nothing");
        FAIL();
    } catch (const platform::sql::SqlError& e) {
        EXPECT_TRUE(e.message().contains("syntax error")) << e.message().toStdString();
    }
}

TEST_F(EntityManagerTest, KeyedSaveOrUpdateWritesWhatGetThenUpdateOrSaveWrite)
{
    // New keys, a key again with fields now absent, the empty key, and an absent key both
    // before and after a row with the empty key exists (an absent key finds that row, and the
    // update of an absent key then changes nothing).
    auto changed = category("a", "A2", "5");
    changed->setCode(std::nullopt);
    changed->setDescript(QStringLiteral("热菜"));
    auto empty = category("", "E", "2");
    auto emptyAgain = category("", "E2", "3");
    auto noKey = category("x", "N", "4");
    noKey->setId(std::nullopt);
    auto noKeyAfter = category("x", "N2", "6");
    noKeyAfter->setId(std::nullopt);
    // The order matters. The first record without a key comes before the row with the empty key
    // exists and is inserted; the second comes after it and changes nothing. The writes to "a",
    // "b" and the empty key each insert once and update once, which leaves four rows.
    const std::vector<std::shared_ptr<PosSortAll>> writes = {category("a", "A", "1"), category("b", "B", "2"), noKey, changed,
                                                             empty, emptyAgain, noKeyAfter, category("b", "B3", "7")};
    // The rowid is part of the dump because a write that deletes and reinserts a row would give it
    // a new one. Equal dumps show that existing rows were updated in place.
    auto dump = [this] {
        QStringList rows;
        for (const auto& row : db().execute(QStringLiteral("SELECT rowid, * FROM PosSortAll ORDER BY rowid")).rows)
            rows << platform::core::debugString(row.toObject());
        return rows;
    };
    const RecordDescriptor& d = PosSortAll::descriptor();
    for (const auto& r : writes) {
        const Value id = r->getProperty(QStringLiteral("id"));
        // An absent id is looked up as an empty string, which is why it can find the row with the
        // empty key. The update then compares the id with NULL, which is never equal, and touches
        // nothing.
        em.get(d, id.isNullish() ? QString() : id.toString()) ? em.update(*r) : em.save(*r);
    }
    const QStringList byTwoStatements = dump();
    db().execute(QStringLiteral("DROP TABLE PosSortAll"));
    // The DROP ran past the mapper, so it must be told to forget the class. The second round then
    // starts on a new table, with rowids counted from the beginning.
    em.drop(d);
    for (const auto& r : writes)
        em.saveOrUpdateByKey(*r);
    EXPECT_EQ(dump(), byTwoStatements);

    // The rows themselves: "a" kept its place with every column replaced, one row without a key.
    ASSERT_EQ(byTwoStatements.size(), 4);
    auto a = em.get<PosSortAll>("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->code(), std::nullopt);
    EXPECT_EQ(a->descript(), MaybeText("热菜"));
    EXPECT_EQ(em.get<PosSortAll>("")->code(), MaybeText("E2"));
    EXPECT_EQ(em.get<PosSortAll>("b")->code(), MaybeText("B3"));
    EXPECT_TRUE(byTwoStatements[0].contains("\"a\"")) << byTwoStatements[0].toStdString();
    // SQLite permits NULL in a primary key that is not an integer one, so the row without a key
    // can exist beside the one with the empty key.
    EXPECT_EQ(db().execute(QStringLiteral("SELECT count(*) FROM PosSortAll WHERE id IS NULL")).rows.at(0).at(0), Value(1));
}

TEST_F(EntityManagerTest, ListOrderSortsAsANumberAndReadsBackAsItsDigits)
{
    // As text "10" would sort before "9". The INTEGER column turns the digits into numbers, so B
    // with 9 comes first, and the record still reads "10" back as text.
    em.save(*category("a", "A", "10"));
    em.save(*category("b", "B", "9"));
    auto rows = BaseDaoImpl().findShWithClass<PosSortAll>(SQLHelper("SELECT * FROM PosSortAll ORDER BY listOrder"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->length(), 2);
    EXPECT_EQ(rows->at(0)->code(), MaybeText("B"));
    EXPECT_EQ(rows->at(1)->listOrder(), MaybeText("10"));
}

TEST_F(EntityManagerTest, DatesReadBackEqualToTheMillisecond)
{
    auto v = CodeCache::create();
    v->setId(QStringLiteral("v1"));
    // The fraction of .123 is there to catch a format that stores whole seconds only. Comparing
    // milliseconds since the epoch leaves the time zone of the value read back out of it.
    const QDateTime when = utc("2026-12-31T08:49:47.123Z");
    v->setModifyDatetime(when);
    em.save(*v);
    auto back = em.get<CodeCache>("v1");
    ASSERT_TRUE(back && back->modifyDatetime());
    EXPECT_EQ(back->modifyDatetime()->toMSecsSinceEpoch(), when.toMSecsSinceEpoch());
}

TEST_F(EntityManagerTest, BooleansReadBackAsTheyWereSaved)
{
    // Both values are needed: a reader that took any stored value for true would pass with true
    // alone. The query at the end checks mapping from a result set, apart from reading by id.
    for (const bool selected : {true, false}) {
        auto c = CodeBase::create();
        c->setId(selected ? QStringLiteral("on") : QStringLiteral("off"));
        c->setSelected(selected);
        em.save(*c);
    }
    auto on = em.get<CodeBase>("on");
    auto off = em.get<CodeBase>("off");
    ASSERT_TRUE(on && off);
    EXPECT_TRUE(on->selected());
    EXPECT_FALSE(off->selected());
    auto rows = BaseDaoImpl().findShWithClass<CodeBase>(SQLHelper("SELECT * FROM CodeBase WHERE id = 'on'"));
    ASSERT_TRUE(rows && rows->length() == 1);
    EXPECT_TRUE(rows->at(0)->selected());
}

TEST_F(EntityManagerTest, DroppedTableIsCreatedAgainEmptyAtTheNextUse)
{
    em.save(*category("1", "A", "1"));
    BaseDaoImpl().dropTable("DROP TABLE IF EXISTS PosSortAll", PosSortAll::descriptor());
    EXPECT_FALSE(db().hasTable("PosSortAll"));
    // The read creates the dropped table again and then finds it empty, so callers need no reload
    // step after a drop.
    EXPECT_EQ(em.get(PosSortAll::descriptor(), "1"), nullptr);
    EXPECT_TRUE(db().hasTable("PosSortAll"));
}

TEST_F(EntityManagerTest, ClassesThatCannotBeDescribedFailAndAreTriedAgainLater)
{
    try {
        em.loadClass(testrecords::DupIndexRecord::descriptor());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "[class DupIndexRecord]索引名重复定义");
    }
    // A class that failed to load is not remembered, so a later call tries again instead of
    // returning a half-built description.
    EXPECT_FALSE(em.hasClass(testrecords::DupIndexRecord::descriptor()));
    EXPECT_THROW(em.loadClass(testrecords::NoIdRecord::descriptor()), std::runtime_error);
    // The missing id is noticed before any table is created, so the failure leaves nothing behind
    // in the database.
    EXPECT_FALSE(db().hasTable("NoIdRecord"));
}

TEST_F(EntityManagerTest, OnlyGetInstanceMakesTheMapper)
{
    try {
        // The constructor can be called from here but throws, so a second mapper with its own
        // connection and its own idea of the tables cannot come about.
        EntityManager other;
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "EntityManager is a singleton. Use EntityManager.getInstance() to obtain an instance of this class.");
    }
    EXPECT_EQ(&EntityManager::getInstance(), &em);
}

} // namespace
