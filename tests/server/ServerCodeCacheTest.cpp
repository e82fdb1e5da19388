// The code-table caches as the client's synchronisation reads them.
#include "ServerTestSupport.h"

#include "CodeTables.h"
#include "ServerDatabase.h"

#include "support/QtPrint.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace catering;
using namespace catering::test;

namespace {

// Reads the code tables through the remote facade as a logged-in waiter and compares them with the
// demo data and with the server's own table store. SetUp() logs in first, and a failed login there
// stops the test before its body runs. table() fetches one table by its short name and hands back
// the whole reply, so a test can look at a refusal as well as at the payload. Tests that need the
// records pass the bytes on to decodeTable().
class ServerCodeCache : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(client.login(QStringLiteral("WAITER"), QStringLiteral("waiter123")).fault); }
    CallReply table(const QString& entity)
    {
        // The short name gets the entity package in front: "PosIp" is asked for as
        // "com.orvalen.entity.PosIp".
        return client.call(QStringLiteral("codeCacheFacadeService"), QStringLiteral("findCompressedCache"),
                           {Value::null(), QStringLiteral("com.orvalen.entity.") + entity});
    }
    ServerFixture fx;
    // Declared after the server fixture because it is built from it; members are constructed in
    // order and destroyed in reverse, so the client goes first.
    AmfClient client{fx};
};

TEST_F(ServerCodeCache, ListsOneVersionRowForEachOfTheFifteenTables)
{
    const CallReply r = client.call(QStringLiteral("codeCacheFacadeService"), QStringLiteral("findAllCodeCaches"));
    ASSERT_FALSE(r.fault) << r.faultDetail.toStdString();
    const auto rows = itemsOf(r.result);
    ASSERT_EQ(rows.size(), 15u);
    QStringList names;
    for (const Value& row : rows) {
        EXPECT_EQ(classNameOf(row), QStringLiteral("com.orvalen.entity.CodeCache"));
        EXPECT_TRUE(fieldOf(row, QStringLiteral("modifyDatetime")).isDate());
        EXPECT_EQ(textOr(row, QStringLiteral("hotelId")), QStringLiteral("1"));
        EXPECT_FALSE(textOr(row, QStringLiteral("id")).isEmpty());
        names << textOr(row, QStringLiteral("entityName"));
    }
    // The count of 15 does not say which tables are listed, so each synchronised entity is looked
    // up by its full name as well.
    for (const QString& e : CodeTables::syncedEntities())
        EXPECT_TRUE(names.contains(QStringLiteral("com.orvalen.entity.") + e)) << e.toStdString();
}

TEST_F(ServerCodeCache, CompressedTableDecodesIntoTheSameRecordsAsTheDemoData)
{
    QFile f(QStringLiteral(CATERING_SERVER_DATA_DIR "/demo.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray demoDishes = QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("codeTables")][QStringLiteral("PosPluAll")].toArray();

    const CallReply r = table(QStringLiteral("PosPluAll"));
    ASSERT_FALSE(r.fault) << r.faultDetail.toStdString();
    ASSERT_TRUE(r.result.isBytes());
    const auto dishes = decodeTable(r.result);
    // Equal counts matter for the loop below: together with the removal of each matched code they
    // make the comparison one to one.
    ASSERT_EQ(dishes.size(), size_t(demoDishes.size()));
    QHash<QString, QJsonObject> byCode;
    for (const QJsonValue& v : demoDishes)
        byCode.insert(v.toObject()[QStringLiteral("code")].toString(), v.toObject());
    for (size_t i = 0; i < dishes.size(); ++i) {
        const Value& d = dishes[i];
        ASSERT_TRUE(byCode.contains(textOr(d, QStringLiteral("code"))));
        // take() removes the entry, so a second dish with the same code fails the contains() check
        // above instead of matching twice.
        const QJsonObject expected = byCode.take(textOr(d, QStringLiteral("code")));
        EXPECT_EQ(classNameOf(d), QStringLiteral("com.orvalen.entity.PosPluAll"));
        // Every value is compared as text. toString() gives an empty string for a JSON number, so
        // a price is only really compared if the demo data holds it as a string.
        for (const char* key : {"code", "descript", "descriptEn", "price", "unit", "flag", "sortCode", "uidCode"})
            EXPECT_EQ(textOr(d, QString::fromLatin1(key)), expected[QLatin1String(key)].toString()) << key << " of " << i;
        EXPECT_EQ(textOr(d, QStringLiteral("hotelGroupId")), QStringLiteral("1"));
        EXPECT_FALSE(textOr(d, QStringLiteral("id")).isEmpty());
    }

    // The rights tables the client's checks read come with the users and roles of the demo.
    const auto grants = decodeTable(table(QStringLiteral("UserPosAuthUserAuth")).result);
    // The single grant belongs to MANAGER and carries the code "*"; the size is asserted first
    // because grants[0] is read next.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(textOr(grants[0], QStringLiteral("userCode")), QStringLiteral("MANAGER"));
    EXPECT_EQ(textOr(grants[0], QStringLiteral("authCode")), QStringLiteral("*"));
    EXPECT_EQ(decodeTable(table(QStringLiteral("PosPccodeNote")).result).size(), 6u);
}

TEST_F(ServerCodeCache, EmptyTableIsEmptyBytesAndUnknownNamesAreRefused)
{
    const CallReply empty = table(QStringLiteral("PosIp"));
    ASSERT_FALSE(empty.fault);
    // An empty table is a successful reply with a byte array of length zero, not a null or a
    // fault. The type is asserted before bytes() is dereferenced.
    ASSERT_TRUE(empty.result.isBytes());
    EXPECT_TRUE(empty.result.bytes()->isEmpty());
    EXPECT_TRUE(table(QStringLiteral("PosMaster")).fault);
    // Calls the facade directly because table() would put the entity package in front. The last
    // part of the name is a served table, yet the foreign package is enough for a refusal.
    EXPECT_TRUE(client.call(QStringLiteral("codeCacheFacadeService"), QStringLiteral("findCompressedCache"),
                            {Value::null(), QStringLiteral("org.example.PosPluAll")}).fault);
}

TEST_F(ServerCodeCache, VersionMovesWhenTheTableChanges)
{
    // Works on the running server's own database, so the insert below changes the table without
    // passing through the facade the client calls.
    CodeTables codes(fx.server().database());
    const qint64 before = codes.version(QStringLiteral("CodeBase"), QStringLiteral("1"), QStringLiteral("1"))->modifyMs;
    // A second table's version is kept as a control, to show that a change to CodeBase moves only
    // its own version and not this one.
    const qint64 dishesBefore = codes.version(QStringLiteral("PosPluAll"), QStringLiteral("1"), QStringLiteral("1"))->modifyMs;
    // Asked once before the change, so a payload kept from that answer would be stale after it.
    const QByteArray unchanged = *table(QStringLiteral("CodeBase")).result.bytes();
    // With no change in between, a repeated request must return identical bytes.
    EXPECT_EQ(*table(QStringLiteral("CodeBase")).result.bytes(), unchanged);
    codes.insert(QStringLiteral("CodeBase"), QStringLiteral("1"), QStringLiteral("1"),
                 {{QStringLiteral("parentCode"), QStringLiteral("pos_remark")}, {QStringLiteral("code"), QStringLiteral("R99")}});
    // Strictly greater: a version equal to the old one would not tell a client comparing the two
    // that the table had changed.
    EXPECT_GT(codes.version(QStringLiteral("CodeBase"), QStringLiteral("1"), QStringLiteral("1"))->modifyMs, before);
    EXPECT_EQ(codes.version(QStringLiteral("PosPluAll"), QStringLiteral("1"), QStringLiteral("1"))->modifyMs, dishesBefore);
    const auto remarks = decodeTable(table(QStringLiteral("CodeBase")).result);
    // Finding R99 in the decoded reply shows that the new row reaches the client, beyond the
    // version having moved.
    EXPECT_TRUE(std::any_of(remarks.begin(), remarks.end(), [](const Value& r) { return textOr(r, QStringLiteral("code")) == QStringLiteral("R99"); }));
}

} // namespace
