// The code-table synchronisation against a source answering the catering server's payloads:
// events and counters, versions, scopes, the rebuild and training switches, outlet menus at
// the day boundary, and failures part-way.
#include "LocalDbFixture.h"
#include "SyncTestSupport.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/SyncDBUtil.h"

#include "entity/CodeBase.h"
#include "entity/CodeCache.h"
#include "entity/CodeTransaction.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "entity/SysOption.h"

using namespace orvalen::localdb;
using namespace orvalen::entity;
using localdbtest::utc;
using platform::core::MaybeText;
using platform::core::Value;
using Store = EncryptedLocalStoreUtil;

namespace {

// A test puts version rows and payloads into a fake source, runs SyncDBUtil to its end on a fake
// clock, then looks at the events, the tables and the downloads asked for. A table is downloaded
// when the source lists a later version than the CodeCache row kept for it. That row is stored
// table by table as the run goes on, so a run that breaks off keeps what it had finished. The
// source names classes in full, with this prefix, while the tables carry the bare class name.
const QString E = QStringLiteral("com.orvalen.entity.");

// Source, clock and event list are new for each test, but they are shared by the runs within one.
// A test that runs twice therefore clears the recorded downloads itself, while runSync() clears
// the events.
class Sync : public localdbtest::LocalDbTest {
protected:
    platform::core::FakeClock clock;
    std::shared_ptr<localdbtest::FakeCodeCacheSource> source = std::make_shared<localdbtest::FakeCodeCacheSource>();
    QStringList events;
    BaseDaoImpl dao;

    // Passing the same id again stands for a newer state of the same version row, not for a second
    // row. The time carries milliseconds because a difference of one already counts.
    std::shared_ptr<CodeCache> version(const QString& id, const QString& entity, const char* modified, const QString& hotel = "H1")
    {
        auto v = CodeCache::create();
        v->setId(id);
        v->setHotelGroupId(QStringLiteral("G1"));
        v->setHotelId(hotel);
        v->setEntityName(entity);
        v->setModifyDatetime(utc(modified));
        return v;
    }
    // The code and the halt flag are set by property name, so T needs no setters of its own for
    // them.
    template <class T>
    std::shared_ptr<T> row(const QString& id, const QString& code, const QString& hotel = "H1")
    {
        auto r = T::create();
        r->setId(id);
        r->setHotelGroupId(QStringLiteral("G1"));
        r->setHotelId(hotel);
        r->setProperty("code", Value(code));
        r->setProperty("isHalt", Value("F"));
        return r;
    }
    // Offering a table again replaces its payload, which is how a test changes the server's
    // content between runs.
    void offer(const QString& entity, std::vector<std::shared_ptr<Record>> records)
    {
        source->payloads[E + entity] = Value(localdbtest::payloadOf(records));
    }
    // Runs one synchronisation to its end; the result is its last event.
    QString runSync()
    {
        // Without this, finished() would see the end of the previous run and the loop below would
        // stop before the new one got anywhere.
        events.clear();
        auto s = SyncDBUtil::create(source);
        // The counters are read at the moment of the event and recorded as text such as
        // "syncProcess 2/3". The listener holds a raw pointer because the object owns its
        // listeners, and a shared one would keep it alive in a circle.
        for (const QString& type : {SyncDBUtil::SYNC_START, SyncDBUtil::SYNC_PROCESS, SyncDBUtil::SYNC_SUCCESS, SyncDBUtil::SYNC_ERROR})
            s->addEventListener(type, [this, type, raw = s.get()](platform::events::Event&) {
                events << QStringLiteral("%1 %2/%3").arg(type).arg(raw->currentSyncCount).arg(raw->totalSyncCount);
            });
        s->run();
        // The loop stops after 1000 steps of 50 ms, which is 50 seconds on the fake clock. A run
        // that stalls then returns some other event or nothing, and the caller's comparison fails.
        for (int i = 0; i < 1000 && !finished(); ++i)
            clock.advance(50);
        lastError = s->lastError();
        // Cuts the counters off: "syncSuccess 21/20" gives "syncSuccess".
        return events.isEmpty() ? QString() : events.last().section(' ', 0, 0);
    }
    // Only the last event decides, and an empty list means the run has not ended.
    bool finished() const
    {
        return !events.isEmpty() && (events.last().startsWith("syncSuccess") || events.last().startsWith("syncError"));
    }
    int count(const QString& table, const QString& where = "1=1")
    {
        return dao.count("SELECT count(*) FROM " + table + " WHERE " + where);
    }
    QString lastError;
};

TEST_F(Sync, EveryListedRowGivesOneProcessEventAndSkippedNamesStillCount)
{
    int n = 0;
    // The fifteen accepted names come with their prefix already; the five added below are not
    // accepted, which makes 20 listed versions.
    for (const QString& e : SyncDBUtil::acceptedEntities())
        source->versions.push_back(version(QString::number(++n), e, "2026-12-01T10:00:00.000Z"));
    for (const char* other : {"PosPccode", "PosPrinter", "CodeArticle", "Toolbar", "SysHelp"})
        source->versions.push_back(version(QString::number(++n), E + other, "2026-12-01T10:00:00.000Z"));
    // Only this table has a payload prepared. The other fourteen still count as loaded and get
    // their version rows.
    offer("SysOption", {row<SysOption>("o1", "")});
    ASSERT_EQ(runSync(), "syncSuccess") << lastError.toStdString();
    // One start, 20 process events and one success make 22.
    ASSERT_EQ(events.size(), 22);
    EXPECT_EQ(events.first(), "syncStart 1/20");
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(events[i], QStringLiteral("syncProcess %1/20").arg(i));
    // The counter starts at 1 and moves on after each table, so it stands one past the total when
    // the run ends.
    EXPECT_EQ(events.last(), "syncSuccess 21/20");
    EXPECT_EQ(source->downloads.size(), 15);
    EXPECT_EQ(source->sentDate, std::nullopt);  // the whole table is asked for
    EXPECT_EQ(count("CodeCache"), 15);
    EXPECT_EQ(count("SysOption"), 1);
}

TEST_F(Sync, EmptyVersionListSucceedsAtOnceAndKeepsTheRebuildFlag)
{
    Store::setItem(Store::DB_BUILD_FLAG, QStringLiteral("true"));
    // With nothing listed there is no start event and both counters stay 0. The flag must survive,
    // as nothing has been rebuilt yet.
    EXPECT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(events, QStringList({"syncSuccess 0/0"}));
    EXPECT_EQ(Store::getItem(Store::DB_BUILD_FLAG), MaybeText("true"));
}

TEST_F(Sync, UnchangedVersionDownloadsNothingAndALaterOneReloads)
{
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z"),
                        version("v2", E + "PosSortAll", "2026-12-01T10:00:00.000Z")};
    offer("CodeBase", {row<CodeBase>("c1", "A")});
    offer("PosSortAll", {row<PosSortAll>("s1", "S1")});
    ASSERT_EQ(runSync(), "syncSuccess");
    source->downloads.clear();
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_TRUE(source->downloads.isEmpty());
    // One millisecond later is enough for a reload, and only of this table; CodeBase keeps its
    // version and is not asked for.
    source->versions[1] = version("v2", E + "PosSortAll", "2026-12-01T10:00:00.001Z");
    offer("PosSortAll", {row<PosSortAll>("s1", "S1"), row<PosSortAll>("s2", "S2")});
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(source->downloads, QStringList({E + "PosSortAll"}));
    EXPECT_EQ(count("PosSortAll"), 2);
    // The new time has to be stored with the rows, or the next run would find the table out of
    // date again.
    EXPECT_EQ(EntityManager::getInstance().get<CodeCache>("v2")->modifyDatetime()->toMSecsSinceEpoch(),
              utc("2026-12-01T10:00:00.001Z").toMSecsSinceEpoch());
}

TEST_F(Sync, OtherHotelsRowsSurviveALoadOfThisHotelsScope)
{
    EntityManager::getInstance().save(*row<CodeBase>("theirs", "X", "H2"));
    // This row is not in the payload and must go: a load replaces the whole scope of hotel H1 and
    // does not merge by id.
    EntityManager::getInstance().save(*row<CodeBase>("old", "OLD", "H1"));
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z")};
    offer("CodeBase", {row<CodeBase>("new", "NEW")});
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(count("CodeBase", "hotelId = 'H2'"), 1);
    EXPECT_EQ(count("CodeBase", "hotelId = 'H1'"), 1);
    EXPECT_EQ(count("CodeBase", "id = 'old'"), 0);
}

// Dishes are handled unlike CodeBase in the test above: the table is dropped as a whole, so the H2
// row goes too and the one row left is d1.
TEST_F(Sync, DishReloadDropsTheTableAndEveryHotelsVersionOfIt)
{
    // Another hotel of the group synchronised its dishes on this pad before.
    EntityManager::getInstance().save(*row<PosPluAll>("h2dish", "X", "H2"));
    EntityManager::getInstance().save(*version("h2v", E + "PosPluAll", "2026-12-01T10:00:00.000Z", "H2"));
    source->versions = {version("v1", E + "PosPluAll", "2026-12-01T10:00:00.000Z")};
    offer("PosPluAll", {row<PosPluAll>("d1", "D1")});
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(count("PosPluAll"), 1);
    // Its menu went with the drop, so its version row goes too: it reloads at its next login.
    EXPECT_EQ(EntityManager::getInstance().get(CodeCache::descriptor(), "h2v"), nullptr);
    // This run's own version is written after the others are removed, so it stays.
    EXPECT_TRUE(EntityManager::getInstance().get(CodeCache::descriptor(), "v1"));
}

TEST_F(Sync, RebuildReloadsEverythingAndLeavesTheVersionTableEmpty)
{
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z"),
                        version("v2", E + "SysOption", "2026-12-01T10:00:00.000Z")};
    ASSERT_EQ(runSync(), "syncSuccess");
    source->downloads.clear();
    // The listed versions are unchanged, so the two downloads that follow come from the flag
    // alone.
    Store::setItem(Store::DB_BUILD_FLAG, QStringLiteral("true"));
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(source->downloads.size(), 2);
    EXPECT_EQ(Store::getItem(Store::DB_BUILD_FLAG), MaybeText("false"));
    EXPECT_EQ(EntityManager::getInstance().findAll(CodeCache::descriptor()), nullptr);
    source->downloads.clear();
    // The flag is off by now, but the rebuild left no version rows to compare with, so an ordinary
    // run loads both tables once more.
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(source->downloads.size(), 2);
}

TEST_F(Sync, TrainingSwitchIsRecordedSoASwitchReloadsTheCache)
{
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z")};
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(Store::getItem(Store::LAST_IS_TRAIN), MaybeText("false"));
    source->downloads.clear();
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_TRUE(source->downloads.isEmpty());
    // Nothing changes at the source; the difference from the recorded "false" is what makes the
    // table load again.
    session.train = true;
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(source->downloads.size(), 1);
    EXPECT_EQ(Store::getItem(Store::LAST_IS_TRAIN), MaybeText("true"));
    // The cache now holds this mode's tables: the next login finds them current.
    source->downloads.clear();
    ASSERT_EQ(runSync(), "syncSuccess");
    EXPECT_TRUE(source->downloads.isEmpty());
}

TEST_F(Sync, SwitchRunCutShortReloadsOnlyTheTablesItDidNotReach)
{
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z"),
                        version("v2", E + "PosSortAll", "2026-12-01T10:00:00.000Z")};
    ASSERT_EQ(runSync(), "syncSuccess");
    session.train = true;
    // The first table loads in the new mode, and the second is asked for but fails.
    source->faultOn = {E + "PosSortAll"};
    source->downloads.clear();
    ASSERT_EQ(runSync(), "syncError");
    EXPECT_EQ(source->downloads, QStringList({E + "CodeBase", E + "PosSortAll"}));
    source->faultOn.clear();
    source->downloads.clear();
    ASSERT_EQ(runSync(), "syncSuccess");
    // CodeBase already has its version from the new mode. The version PosSortAll got in the old
    // mode must no longer count, or its old rows would be taken as current.
    EXPECT_EQ(source->downloads, QStringList({E + "PosSortAll"}));
}

TEST_F(Sync, OutletMenusAreKeptByTheirValidityOnTheBusinessDate)
{
    session.bizDate = utc("2026-12-31T00:00:00.000Z");
    struct Case {
        const char* id;
        const char* effective;
        const char* expiry;
        bool kept;
    };
    // Both ends of the validity are inclusive and a missing date leaves that end open. With the
    // business date on 31 December, an expiry on the 31st is kept and one on the 30th is not,
    // while a start on the 31st is kept and one on 1 January is not.
    const Case cases[] = {
        {"expires-today", nullptr, "2026-12-31T00:00:00.000Z", true},
        {"expired-yesterday", nullptr, "2026-12-30T00:00:00.000Z", false},
        {"starts-today", "2026-12-31T00:00:00.000Z", nullptr, true},
        {"starts-tomorrow", "2027-01-01T00:00:00.000Z", nullptr, false},
        {"both-around", "2026-12-01T00:00:00.000Z", "2027-01-31T00:00:00.000Z", true},
        {"no-dates", nullptr, nullptr, true},
    };
    std::vector<std::shared_ptr<Record>> notes;
    for (const Case& c : cases) {
        auto n = row<PosPccodeNote>(c.id, "");
        n->setPccode(QStringLiteral("P1"));
        if (c.effective)
            n->setEffectiveDate(utc(c.effective));
        if (c.expiry)
            n->setExpiryDate(utc(c.expiry));
        notes.push_back(n);
    }
    source->versions = {version("v1", E + "PosPccodeNote", "2026-12-01T10:00:00.000Z")};
    source->payloads[E + "PosPccodeNote"] = Value(localdbtest::payloadOf(notes));
    ASSERT_EQ(runSync(), "syncSuccess");
    for (const Case& c : cases)
        EXPECT_EQ(EntityManager::getInstance().get(PosPccodeNote::descriptor(), c.id) != nullptr, c.kept) << c.id;
}

TEST_F(Sync, RemoteFaultPartWayKeepsTheTablesLoadedBefore)
{
    // The old row must outlive the failed download, so the existing rows may be deleted only once
    // the new ones have arrived.
    EntityManager::getInstance().save(*row<PosSortAll>("s-old", "OLD"));
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z"),
                        version("v2", E + "PosSortAll", "2026-12-01T10:00:00.000Z"),
                        version("v3", E + "SysOption", "2026-12-01T10:00:00.000Z")};
    offer("CodeBase", {row<CodeBase>("c1", "A")});
    source->faultOn = {E + "PosSortAll"};
    EXPECT_EQ(runSync(), "syncError");
    // The failing table gives no process event, and the counter stays on it, at 2 of 3.
    EXPECT_EQ(events, QStringList({"syncStart 1/3", "syncProcess 1/3", "syncError 2/3"}));
    EXPECT_EQ(count("CodeBase"), 1);
    EXPECT_TRUE(EntityManager::getInstance().get(CodeCache::descriptor(), "v1"));
    EXPECT_EQ(count("PosSortAll", "id = 's-old'"), 1);
    // Without a version row the next run asks for this table again. The run ends at the fault, so
    // SysOption, third in the list, is not reached.
    EXPECT_EQ(EntityManager::getInstance().get(CodeCache::descriptor(), "v2"), nullptr);
    EXPECT_FALSE(source->downloads.contains(E + "SysOption"));

    // When the version list itself fails there is no total yet, so no start event comes and the
    // counters read 0/0.
    source->versionsFault = true;
    EXPECT_EQ(runSync(), "syncError");
    EXPECT_EQ(events, QStringList({"syncError 0/0"}));
}

TEST_F(Sync, EngineErrorInsideTheTransactionRollsBackAndEndsTheRun)
{
    EntityManager::getInstance().save(*row<PosSortAll>("s-old", "OLD"));
    // The save above has to come first, since a trigger needs its table to exist. It lets s1 in
    // and stops s2, so the failure falls in the middle of the load. ABORT undoes only the failing
    // statement and leaves the transaction open, so the synchronisation must roll back itself.
    dao.bulkUpdate("CREATE TRIGGER refuse BEFORE INSERT ON PosSortAll WHEN new.code = 'BOOM' "
                   "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z"),
                        version("v2", E + "PosSortAll", "2026-12-01T10:00:00.000Z")};
    offer("CodeBase", {row<CodeBase>("c1", "A")});
    offer("PosSortAll", {row<PosSortAll>("s1", "S1"), row<PosSortAll>("s2", "BOOM")});
    EXPECT_EQ(runSync(), "syncError");
    EXPECT_TRUE(lastError.contains("refused by the test")) << lastError.toStdString();
    EXPECT_FALSE(EntityManager::getInstance().sqlConnection().inTransaction());
    EXPECT_EQ(count("PosSortAll"), 1);  // the old row, the delete rolled back
    // CodeBase was finished before the failing table began, so its row stays.
    EXPECT_EQ(count("CodeBase"), 1);
}

TEST_F(Sync, DamagedOrOversizedPayloadEndsWithSyncErrorAndTouchesNothing)
{
    EntityManager::getInstance().save(*row<CodeBase>("c-old", "OLD"));
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z")};
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 limit;
    };
    const QByteArray good = localdbtest::payloadOf({row<CodeBase>("c1", "A"), row<CodeBase>("c2", "B")});
    // Each case fails at a different step: inflating, a stream that breaks off, decoding, the size
    // limit, and the class of the records. The good payload is reused with a limit of 16 bytes, so
    // there only the size can be the cause.
    const Case cases[] = {
        {"not zlib", QByteArray("garbage bytes, not a stream"), SyncDBUtil::maxPayloadBytes},
        {"truncated stream", good.left(good.size() / 2), SyncDBUtil::maxPayloadBytes},
        {"not AMF", platform::amf::Zlib::deflate(QByteArray(64, '\xff')), SyncDBUtil::maxPayloadBytes},
        {"larger than allowed", good, 16},
        {"records of another class", localdbtest::payloadOf({row<PosSortAll>("s1", "A")}), SyncDBUtil::maxPayloadBytes},
        {"a record among others of another class",
         localdbtest::payloadOf({row<CodeBase>("c1", "A"), row<PosSortAll>("s1", "B")}), SyncDBUtil::maxPayloadBytes},
    };
    // The limit is static, so it is put back before the good payload is tried and for the tests
    // that follow.
    const qint64 keep = SyncDBUtil::maxPayloadBytes;
    for (const Case& c : cases) {
        SyncDBUtil::maxPayloadBytes = c.limit;
        source->payloads[E + "CodeBase"] = Value(c.bytes);
        EXPECT_EQ(runSync(), "syncError") << c.name;
        // The payload is checked before the old rows are deleted, so the old row is still there
        // after each failure.
        EXPECT_EQ(count("CodeBase", "id = 'c-old'"), 1) << c.name;
    }
    SyncDBUtil::maxPayloadBytes = keep;
    source->payloads[E + "CodeBase"] = Value(good);
    // The version is the same as in the failed runs, yet the table loads, because none of them
    // stored it.
    EXPECT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(count("CodeBase"), 2);
}

TEST_F(Sync, EmptyPayloadClearsTheScopeAndStillWritesTheCopy)
{
    EntityManager::getInstance().save(*row<CodeBase>("c-old", "OLD"));
    source->versions = {version("v1", E + "CodeBase", "2026-12-01T10:00:00.000Z")};
    // A payload of no bytes means a table without rows, not a damaged one. The old row is deleted
    // and the version kept, so the table is not asked for again until a later version is listed.
    source->payloads[E + "CodeBase"] = Value(QByteArray());
    EXPECT_EQ(runSync(), "syncSuccess");
    EXPECT_EQ(count("CodeBase"), 0);
    EXPECT_TRUE(EntityManager::getInstance().get(CodeCache::descriptor(), "v1"));
}

TEST_F(Sync, TransactionCodesOfOneHotelAreRefreshedWhenTheServersVersionIsNewer)
{
    EntityManager::getInstance().save(*row<CodeTransaction>("t-old", "OLD"));
    EntityManager::getInstance().save(*row<CodeTransaction>("t-other", "KEEP", "H2"));
    // This path does not use the version list of a normal run: it asks for the version of one
    // table in one hotel.
    source->serverVersion = version("vt", E + "CodeTransaction", "2026-12-01T10:00:00.000Z");
    source->transactions = {row<CodeTransaction>("t1", "A"), row<CodeTransaction>("t2", "B")};
    auto s = SyncDBUtil::create(source);
    // The version is asked for first, and the rows only if it is newer than the one kept, which
    // explains the two requests in this order. The replies arrive as the fake clock moves on.
    s->asyncCodeTransaction("H1");
    clock.advance(10);
    EXPECT_EQ(source->asked, QStringList({"findCodecacheByCode H1 " + E + "CodeTransaction", "findCodeTransaction2 H1"}));
    // The old row of H1 is replaced by the two new ones, while the row of H2 lies outside the
    // scope and stays.
    EXPECT_EQ(count("CodeTransaction", "hotelId = 'H1'"), 2);
    EXPECT_EQ(count("CodeTransaction", "id = 't-other'"), 1);
    EXPECT_TRUE(EntityManager::getInstance().get(CodeCache::descriptor(), "vt"));

    // The same version again: nothing is fetched.
    source->asked.clear();
    s->asyncCodeTransaction("H1");
    clock.advance(10);
    EXPECT_EQ(source->asked, QStringList({"findCodecacheByCode H1 " + E + "CodeTransaction"}));
}

} // namespace
