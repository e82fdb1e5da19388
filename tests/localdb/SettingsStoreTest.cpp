// The small-database mapper and the local settings store in "LocalStore.db".
#include "LocalDbFixture.h"

#include "localdb/EncryptedLocalStoreUtil.h"
#include "localdb/FilePathUtil.h"
#include "localdb/LocalEntityManager.h"
#include "localdb/SrcDataUtil.h"
#include "localdb/StaticVar.h"

#include "entity/PosIp.h"

#include "platform/fs/Files.h"
#include "platform/store/LocalObjectStore.h"

using namespace orvalen::localdb;
using orvalen::vo::LocalStore;
using Store = EncryptedLocalStoreUtil;
using platform::core::MaybeText;

namespace {

// The tests write settings through the store's static calls and read them back, then look beneath
// it at row counts, raw file bytes and column types. An ordinary setting is one row in
// LocalStore.db, while the password takes another way and leaves no row. The mapper is also tried
// directly, on a database file of its own called Side. The fixture's session supplies the user
// code in the per-user keys and the scope ids the mapper fills in.
class SettingsStore : public localdbtest::LocalDbTest {
protected:
    platform::sql::Connection storeDb() { return platform::sql::Connection::open(FilePathUtil::getDBUrl("LocalStore.db")); }
    // Counts the rows by SQL and does not ask the store, since getItem would look the same with
    // duplicates. The key is bound as a parameter, so quotes in it do no harm to the statement.
    int rowsOfKey(const QString& key)
    {
        auto c = storeDb();
        return int(c.execute("SELECT id FROM LocalStore WHERE key = ?", {platform::core::Value(key)}).rows.size());
    }
};

TEST_F(SettingsStore, OneRowPerKeyAndMissingKeysReadEmpty)
{
    EXPECT_EQ(Store::getItem("never"), MaybeText(""));
    EXPECT_EQ(Store::getItem(std::nullopt), MaybeText(""));
    // Setting without a key does nothing: the full list at the end of this test holds one row
    // only.
    Store::setItem(std::nullopt, QStringLiteral("x"));
    Store::setItem("hotelFoodRow", QStringLiteral("4"));
    // The same value again and then a new one both go to the existing row, so the count stays 1
    // and the last value wins.
    Store::setItem("hotelFoodRow", QStringLiteral("4"));
    Store::setItem("hotelFoodRow", QStringLiteral("5"));
    EXPECT_EQ(rowsOfKey("hotelFoodRow"), 1);
    EXPECT_EQ(Store::getItem("hotelFoodRow"), MaybeText("5"));
    auto all = Store::getItemList(std::nullopt);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->length(), 1);
}

TEST_F(SettingsStore, NullValueIsKeptApartFromEmpty)
{
    // A stored null reads back as absent, whereas a key without a row reads as empty text, so the
    // two can be told apart.
    Store::setItem("hotelFontScale", std::nullopt);
    EXPECT_EQ(Store::getItem("hotelFontScale"), std::nullopt);
    Store::setItem("hotelFontScale", QStringLiteral(""));
    EXPECT_EQ(Store::getItem("hotelFontScale"), MaybeText(""));
}

TEST_F(SettingsStore, KeysWithQuotesPercentAndUnderscoreAreKeysLikeAnyOther)
{
    // A quote would end an SQL literal, and % and _ are wildcards in LIKE, so each of these keys
    // goes wrong if it is pasted into a statement or matched as a pattern.
    const QStringList keys = {"it's", "50%", "a_b", "a%b", "x' OR '1'='1"};
    for (const QString& k : keys)
        Store::setItem(k, "v:" + k);
    // Read back only after all are written: as a pattern a_b also fits a%b, and one key could then
    // return the other's value.
    for (const QString& k : keys)
        EXPECT_EQ(Store::getItem(k), MaybeText("v:" + k)) << k.toStdString();
    // As patterns both a_b and a%b would fit aXb, but no such key was saved.
    EXPECT_EQ(Store::getItem("aXb"), MaybeText(""));
    // A prefix is taken literally: "a_" lists a_b only, not a%b.
    auto list = Store::getItemList("a_");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 1);
    EXPECT_EQ(list->at(0)->key(), MaybeText("a_b"));
}

TEST_F(SettingsStore, PrefixListsInCreationOrderAndValueLists)
{
    Store::setItem("hotelFoodColumn", QStringLiteral("3"));
    Store::setItem("useLevelMenu", QStringLiteral("0"));
    Store::setItem("hotelFoodRow", QStringLiteral("3"));
    // By name this key would come before hotelFoodRow, as n sorts before o; it is expected last
    // because it was created last.
    Store::setItem("hotelFontScale", QStringLiteral("1"));
    auto list = Store::getItemList("hotel");
    ASSERT_TRUE(list);
    QStringList keys;
    for (const auto& r : list->items())
        keys << *r->key();
    EXPECT_EQ(keys, QStringList({"hotelFoodColumn", "hotelFoodRow", "hotelFontScale"}));
    // No match gives a null list, not an empty one, so callers must test the pointer before using
    // it.
    EXPECT_EQ(Store::getItemList("nothing"), nullptr);
    // The rows for hotelFoodColumn and hotelFoodRow hold this value.
    auto threes = Store::getItemListByValue("3");
    ASSERT_TRUE(threes);
    EXPECT_EQ(threes->length(), 2);
    EXPECT_EQ(Store::getItemListByValue("9"), nullptr);
}

TEST_F(SettingsStore, PasswordNeverReachesTheTable)
{
    Store::setItem("hotelPassword", QStringLiteral("s3cret-pw"));
    EXPECT_EQ(Store::getItem("hotelPassword"), MaybeText("s3cret-pw"));
    // The password is the only item set, so a null list means it made no row. The search of the
    // file's bytes below also covers what lies outside the table's rows.
    EXPECT_EQ(Store::getItemList(std::nullopt), nullptr);
    EXPECT_FALSE(platform::fs::Files::readBytes(FilePathUtil::getDBUrl("LocalStore.db")).contains("s3cret-pw"));
}

TEST_F(SettingsStore, ResetKeepsTheHotelCodeTheRebuildFlagAndEveryRow)
{
    Store::setItem("hotelOrGroupCode", QStringLiteral("TLV01"));
    Store::setItem("db_build_flag", QStringLiteral("true"));
    Store::setItem("hotelFoodRow", QStringLiteral("4"));
    Store::setItem("hotelPassword", QStringLiteral("pw"));
    // Of the four items only the password is lost, and it then reads as empty, like a key that was
    // not set.
    Store::reset("2");
    EXPECT_EQ(Store::getItem("hotelPassword"), MaybeText(""));
    EXPECT_EQ(Store::getItem("hotelOrGroupCode"), MaybeText("TLV01"));
    EXPECT_EQ(Store::getItem("db_build_flag"), MaybeText("true"));
    EXPECT_EQ(Store::getItem("hotelFoodRow"), MaybeText("4"));
    Store::setItem("hotelPassword", QStringLiteral("pw2"));
    Store::reset("2");  // same marker: nothing changes
    EXPECT_EQ(Store::getItem("hotelPassword"), MaybeText("pw2"));
}

TEST_F(SettingsStore, SettingsSurviveARestart)
{
    Store::setItem("useEnglishLanguage", QStringLiteral("1"));
    resetDatabases();  // every connection and description forgotten, as after a restart
    // The read has to open the file again and find its table there, with nothing left in memory to
    // answer from.
    EXPECT_EQ(Store::getItem("useEnglishLanguage"), MaybeText("1"));
}

TEST_F(SettingsStore, PerUserKeysFollowTheLoggedInUser)
{
    // These keys are functions because the user code is part of them, and it is looked up at each
    // call. An absent user and an empty one both leave the bare prefix.
    EXPECT_EQ(Store::SKIN(), "skin_U1");
    EXPECT_EQ(Store::FONT_SIZE(), "font_size_U1");
    session.user = std::nullopt;
    EXPECT_EQ(Store::BCKIMG(), "bckImg_");
    session.user = QStringLiteral("");
    EXPECT_EQ(Store::FONT(), "font_");
}

TEST_F(SettingsStore, SmallMapperNumbersRowsAndScopesRecordsToTheSession)
{
    auto r = LocalStore::create();
    r->setKey(QStringLiteral("k"));
    // What save() returns depends on the id. Without one it inserts, returns the new row's number
    // and writes it back into the record as text; with one it updates and returns the number of
    // rows changed, 1 here and 0 for the unknown 999 below.
    const qint64 id = SrcDataUtil::save(*r, "Side");
    EXPECT_GT(id, 0);
    EXPECT_EQ(r->id(), MaybeText(QString::number(id)));
    r->setValue(QStringLiteral("v"));
    EXPECT_EQ(SrcDataUtil::save(*r, "Side"), 1);  // an update of the same row
    auto gone = LocalStore::create();
    gone->setId(QStringLiteral("999"));
    EXPECT_EQ(SrcDataUtil::save(*gone, "Side"), 0);  // updated, not inserted
    EXPECT_EQ(SrcDataUtil::findAll(LocalStore::descriptor(), "Side.db")->length(), 1);

    // "Side", "Side.db" and the full path reach one file.
    EXPECT_TRUE(platform::fs::Files::isFile(FilePathUtil::getDBUrl("Side.db")));
    EXPECT_EQ(SrcDataUtil::findAll(LocalStore::descriptor(), FilePathUtil::getDBUrl("Side.db"))->length(), 1);

    auto ip = orvalen::entity::PosIp::create();
    ip->setCode(QStringLiteral("P1"));
    // A hotel id the caller has set is kept; only the group id, left at its fresh value, is filled
    // from the session.
    ip->setHotelId(QStringLiteral("KEEP"));
    SrcDataUtil::save(*ip, "Side");
    auto ips = castList<orvalen::entity::PosIp>(SrcDataUtil::findAll(orvalen::entity::PosIp::descriptor(), "Side"));
    ASSERT_TRUE(ips);
    EXPECT_EQ(ips->at(0)->hotelGroupId(), MaybeText("G1"));  // "0" took the session's
    EXPECT_EQ(ips->at(0)->hotelId(), MaybeText("KEEP"));

    auto c = platform::sql::Connection::open(FilePathUtil::getDBUrl("Side.db"));
    QStringList cols;
    for (const auto& col : c.columns("LocalStore"))
        cols << col.name + ":" + col.type;
    // The id column is an INTEGER although the record holds its id as text.
    EXPECT_EQ(cols.join(' '), "id:INTEGER key:TEXT value:TEXT");
    c.close();
}

TEST_F(SettingsStore, ApplicationGlobals)
{
    EXPECT_EQ(StaticVar::local(), "zh_CN");
    EXPECT_FALSE(StaticVar::testLogin);
    EXPECT_EQ(StaticVar::roleDiscounts, "F");
    EXPECT_EQ(StaticVar::vostPlatformURL(), std::nullopt);
    StaticVar::setVostPlatformURL(QStringLiteral("http://platform/"));
    EXPECT_EQ(StaticVar::vostPlatformURL(), MaybeText("http://platform/"));
    // The setter also writes to the shared local object, which is read here directly.
    EXPECT_EQ(platform::store::LocalObjectStore::getLocal("talvero_pc")->get("vostPlatformURL").toString(), "http://platform/");
    // An empty URL reads back as absent, so callers have a single case for having no platform.
    StaticVar::setVostPlatformURL(QStringLiteral(""));
    EXPECT_EQ(StaticVar::vostPlatformURL(), std::nullopt);
}

} // namespace
