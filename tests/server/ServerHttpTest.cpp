// The plain HTTP routes: speed test, version check, login form, resources; options, start-up, passwords.
#include "ServerTestSupport.h"

#include "FaultInjector.h"
#include "PasswordHasher.h"
#include "ResourceLibrary.h"
#include "ServerDatabase.h"
#include "ServerOptions.h"

#include "support/QtPrint.h"
#include "support/ReadOnlyFile.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>


using namespace catering;
using namespace catering::test;

namespace {

// The size parameter counts kilobytes and is held between 1 and 10240. A missing, zero or
// unreadable size gives the smallest answer, 1024 bytes; 99999999 gives the largest, 10240 * 1024
// = 10485760 bytes. The rows also ask under three different first path parts, pos, pos1 and
// dalvex.
TEST(ServerHttp, SpeedTestAnswersTheAskedSizeInEveryContext)
{
    ServerFixture fx;
    struct Row {
        const char* path;
        qsizetype bytes;
    } rows[] = {{"pos/TestServlet?size=1", 1024},     {"pos/TestServlet?size=100", 100 * 1024}, {"dalvex/TestServlet?size=10", 10240},
                {"pos/TestServlet", 1024},            {"pos1/TestServlet?size=0", 1024},       {"pos/TestServlet?size=abc", 1024},
                {"pos/TestServlet?size=99999999", 10240 * 1024}};
    for (const Row& row : rows) {
        const HttpReply r = fx.get(QString::fromLatin1(row.path));
        EXPECT_EQ(r.status, 200) << row.path;
        EXPECT_EQ(r.body.size(), row.bytes) << row.path;
    }
    // The route answers a POST with an empty body as well as a GET, unlike the login form, which
    // takes a POST only.
    EXPECT_EQ(fx.post(QStringLiteral("pos/TestServlet"), QByteArray()).status, 200);
}

// An injection armed for a plain route under "http" and the route's path: the next request of
// that path meets it once; other paths, and the remoting calls, do not.
TEST(ServerHttp, AnInjectedFaultMeetsTheNextRequestOfItsPathOnce)
{
    ServerFixture fx;
    // Only the two matching fields are set. The fault text keeps its default, and the body of the
    // failed reply is compared with that below.
    Injection in;
    in.destination = QStringLiteral("http");
    in.operation = QStringLiteral("/pos/TestServlet");
    fx.server().faults().arm(in);
    // The other path is asked while the injection is still armed. If "http" alone were enough for
    // a match, this request would get the 500 and use the injection up, and the next check would
    // fail too.
    EXPECT_EQ(fx.get(QStringLiteral("pos/supported/app/version")).status, 200) << "another path";
    const HttpReply failed = fx.get(QStringLiteral("pos/TestServlet"));
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(QString::fromUtf8(failed.body), in.faultString);
    EXPECT_EQ(fx.get(QStringLiteral("pos/TestServlet")).status, 200) << "once";
}

TEST(ServerHttp, VersionCheckAndUpdateNotice)
{
    ServerFixture fx;
    const QJsonObject v = QJsonDocument::fromJson(fx.post(QStringLiteral("pos/supported/app/version?appcode=talvero"), {}).body).object();
    EXPECT_EQ(v[QStringLiteral("version")].toString(), QStringLiteral("1.0.0"));
    // Text that is not JSON parses to an empty object, and an absent key reads as an empty string,
    // so a bad reply fails these checks instead of crashing the test.
    EXPECT_FALSE(v[QStringLiteral("navigateurl")].toString().isEmpty());
    const QJsonObject n = QJsonDocument::fromJson(fx.get(QStringLiteral("update/talvero/1.0.0/version.json")).body).object();
    EXPECT_EQ(n[QStringLiteral("appVersion")].toString(), QStringLiteral("1.0.0"));
    EXPECT_EQ(n[QStringLiteral("profileVersion")].toString(), QStringLiteral("2024"));
    // The key is spelt navigateURL here and navigateurl in the version check. JSON keys are
    // case-sensitive, so the two spellings must not be unified on one side alone.
    EXPECT_FALSE(n[QStringLiteral("navigateURL")].toString().isEmpty());
}

TEST(ServerHttp, LoginFormIsDecodedAsAForm)
{
    ServerFixture fx;
    // Blanks as "+", the rest percent-encoded, fields in any order.
    const HttpReply ok = fx.post(QStringLiteral("pos/loginCenter"),
                                 "type=LOGIN_TYPE_HOTEL&pwdMod=0&typeCode=TLV01&userName=+waiter+&password=waiter123");
    EXPECT_EQ(ok.status, 200);
    // A refusal has the form "faultCode=499;...", so a body without a semicolon is a granted
    // login. "+waiter+" decodes to " waiter ", which still finds WAITER: blanks at the ends and
    // letter case do not count.
    EXPECT_FALSE(ok.body.contains(';')) << ok.body.toStdString();
    EXPECT_EQ(ok.body.size(), 48);
    // %31 and %32 are "1" and "2", so "waiter%31%323" must become waiter123. The decoder has to
    // take exactly two hex digits after each percent sign and leave the final 3 alone. The hotel
    // code is accepted in lower case as well.
    const HttpReply encoded = fx.post(QStringLiteral("pos/loginCenter"), "userName=WAITER&password=waiter%31%323&typeCode=tlv01&type=LOGIN_TYPE_HOTEL");
    EXPECT_FALSE(encoded.body.contains(';')) << encoded.body.toStdString();
    // With LOGIN_TYPE_GROUP the typeCode is a group's code instead of a hotel's: NOPE is refused
    // with 499, while TALVERO is let in with the same user and password.
    const HttpReply group = fx.post(QStringLiteral("pos/loginCenter"), "userName=WAITER&password=waiter123&typeCode=NOPE&type=LOGIN_TYPE_GROUP");
    EXPECT_TRUE(group.body.startsWith("faultCode=499;")) << group.body.toStdString();
    const HttpReply groupOk = fx.post(QStringLiteral("pos/loginCenter"), "userName=WAITER&password=waiter123&typeCode=TALVERO&type=LOGIN_TYPE_GROUP");
    EXPECT_FALSE(groupOk.body.contains(';')) << groupOk.body.toStdString();
}

TEST(ServerHttp, ResourcesArePicturesOfTheHotelOnly)
{
    ServerFixture fx;
    const QJsonObject version = QJsonDocument::fromJson(fx.get(QStringLiteral("pos/posSource/getPosVersion.do")).body).object();
    // The default of -1 matters: without it a missing errorCode would read as 0, which is the
    // value for success.
    EXPECT_EQ(version[QStringLiteral("errorCode")].toInt(-1), 0);
    EXPECT_EQ(version[QStringLiteral("result")].toString(), QStringLiteral("2.4.6"));

    const QJsonObject list = QJsonDocument::fromJson(fx.get(QStringLiteral("pos/posSource/findPicResource.do?hotelCode=TLV01")).body).object();
    const QJsonArray names = list[QStringLiteral("result")].toArray();
    // This one stops the test on failure, because the first name of the list is used for the
    // picture requests that follow.
    ASSERT_GT(names.size(), 140);
    const QString first = names[0].toString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(".JPG")));

    // One name serves two sizes: directly under the hotel code the full picture, under middlePic
    // the small one.
    const HttpReply full = fx.get(QStringLiteral("pluPhoto/TLV01/") + first);
    const HttpReply thumb = fx.get(QStringLiteral("pluPhoto/TLV01/middlePic/") + first);
    ASSERT_EQ(full.status, 200);
    ASSERT_EQ(thumb.status, 200);
    const QImage big = QImage::fromData(full.body);
    const QImage small = QImage::fromData(thumb.body);
    // Bytes that are no picture decode to a null image of size 0 x 0, so the size checks also
    // prove that the body could be decoded.
    EXPECT_EQ(big.size(), QSize(800, 600));
    EXPECT_EQ(small.size(), QSize(240, 180));
    // Drawn, not blank: the plate's centre differs from the cloth's corner.
    EXPECT_NE(big.pixel(400, 250), big.pixel(5, 5));

    // The first name hides its slash as %2F and would climb out of the hotel's folder once
    // decoded. The others are an unknown picture, an unknown hotel and an unknown name under app.
    // All get the same 404, so the status does not tell one case from another.
    for (const char* bad : {"pluPhoto/TLV01/..%2Fcatering.db", "pluPhoto/TLV01/nosuch.JPG", "pluPhoto/OTHER/1101.JPG", "pluPhoto/app/secret.png"})
        EXPECT_EQ(fx.get(QString::fromLatin1(bad)).status, 404) << bad;
    EXPECT_EQ(fx.get(QStringLiteral("pluPhoto/app/loginlogo.png")).status, 200);
    // An unknown hotel is reported inside the JSON as errorCode 1, not by an error status as for a
    // picture.
    EXPECT_EQ(QJsonDocument::fromJson(fx.get(QStringLiteral("pos/posSource/findPicResource.do?hotelCode=NOPE")).body)
                  .object()[QStringLiteral("errorCode")].toInt(), 1);
    EXPECT_TRUE(fx.get(QStringLiteral("pluPhoto/assetsupdate.xml")).body.contains("<url>assets.zip</url>"));
}

TEST(ServerHttp, StoreThatFailsUnderTheRunningServerIsAnInternalErrorAndServingGoesOn)
{
    ServerFixture fx;
    // The tables are dropped through the running server's own database object, so the failure
    // appears in the middle of serving and not at the start.
    fx.server().database().exec(QStringLiteral("DROP TABLE meta"));
    fx.server().database().exec(QStringLiteral("DROP TABLE hotel"));
    for (const char* path : {"pos/supported/app/version?appcode=talvero", "pos/posSource/getPosVersion.do",
                             "pos/posSource/findPicResource.do?hotelCode=TLV01", "pluPhoto/assetsupdate.xml",
                             "update/talvero/1.0.0/version.json"})
        EXPECT_EQ(fx.get(QString::fromLatin1(path)).status, 500) << path;
    // The speed test needs nothing from the dropped tables. Its full answer after five failed
    // requests shows that the errors stayed with their own requests.
    EXPECT_EQ(fx.get(QStringLiteral("pos/TestServlet?size=1")).body.size(), 1024);
}

// The rule is stricter than climbing out of a folder requires: "x..y" is refused although it names
// an ordinary file, and so is a name with letters outside ASCII. A lone dot and an empty name are
// refused too.
TEST(ServerHttp, PlainNamesOnly)
{
    struct Row {
        const char* name;
        bool plain;
    } rows[] = {{"1101.JPG", true}, {"a-b_c.png", true}, {"..", false}, {"../x", false}, {"a/b", false}, {"a\\b", false},
                {"", false},        {".", false},        {"x..y", false}, {"名字.jpg", false}};
    for (const Row& r : rows)
        EXPECT_EQ(ResourceLibrary::isPlainName(QString::fromUtf8(r.name)), r.plain) << r.name;
}

TEST(ServerOptionsTest, CommandLine)
{
    QString msg;
    int code = -1;
    auto o = ServerOptions::parse({QStringLiteral("catering-server")}, &msg, &code);
    // The result is dereferenced next, so an empty one has to end the test here.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->address, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(o->port, 8080);
    EXPECT_FALSE(o->faultInjection);

    o = ServerOptions::parse({QStringLiteral("cs"), QStringLiteral("--address"), QStringLiteral("0.0.0.0"), QStringLiteral("--port"),
                              QStringLiteral("9000"), QStringLiteral("--data"), QStringLiteral("/tmp/x")},
                             &msg, &code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->port, 9000);
    EXPECT_EQ(o->dataDirectory, QStringLiteral("/tmp/x"));
    // Options not given on the command line keep their defaults. The idle time is given in minutes
    // but held in milliseconds: twelve hours are 43200000.
    EXPECT_EQ(o->maxConnections, 768);
    EXPECT_EQ(o->maxConnectionsPerAddress, 128);
    EXPECT_EQ(o->sessionIdleMs, qint64(12) * 3600 * 1000);

    o = ServerOptions::parse({QStringLiteral("cs"), QStringLiteral("--max-connections"), QStringLiteral("2000"),
                              QStringLiteral("--max-connections-per-address"), QStringLiteral("500"), QStringLiteral("--session-idle-minutes"),
                              QStringLiteral("30")},
                             &msg, &code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->maxConnections, 2000);
    EXPECT_EQ(o->maxConnectionsPerAddress, 500);
    EXPECT_EQ(o->sessionIdleMs, qint64(30) * 60 * 1000);

    // Help yields no options, just as a mistake does, so a caller must look at the code to tell
    // them apart: 0 for help, 2 for a bad command line.
    EXPECT_FALSE(ServerOptions::parse({QStringLiteral("cs"), QStringLiteral("--help")}, &msg, &code));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(msg.contains(QStringLiteral("--address")) && msg.contains(QStringLiteral("--data")));
    // One row for each kind of mistake: a port above 65535, an address that cannot be read, an
    // unknown option, a stray argument, and limits that are zero, not a number or negative.
    for (const QStringList& bad : {QStringList{QStringLiteral("cs"), QStringLiteral("--port"), QStringLiteral("70000")},
                                   QStringList{QStringLiteral("cs"), QStringLiteral("--address"), QStringLiteral("nowhere")},
                                   QStringList{QStringLiteral("cs"), QStringLiteral("--bogus")},
                                   QStringList{QStringLiteral("cs"), QStringLiteral("extra")},
                                   QStringList{QStringLiteral("cs"), QStringLiteral("--max-connections"), QStringLiteral("0")},
                                   QStringList{QStringLiteral("cs"), QStringLiteral("--max-connections-per-address"), QStringLiteral("many")},
                                   QStringList{QStringLiteral("cs"), QStringLiteral("--session-idle-minutes"), QStringLiteral("-5")}}) {
        EXPECT_FALSE(ServerOptions::parse(bad, &msg, &code)) << bad.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(code, 2);
    }
}

TEST(ServerStart, AStoreThatCannotServeStopsTheStartAndStaysAsItWas)
{
    struct Row {
        const char* name;
        std::function<void(const QString& file)> spoil;
    } rows[] = {
        {"not a database", [](const QString& file) {
             QFile f(file);
             // A failed assertion in here returns from the lambda only, and the test goes on.
             // Truncating first leaves nothing of the real store, just 8192 equal bytes.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, '\x5a'));
         }},
        {"read-only", [](const QString&) {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        CateringServer::Config config;
        config.dataDirectory = dir.path();
        config.hashCost = PasswordHasher::Cost::Minimum;
        config.drawPicturesAtStart = false;
        std::make_unique<CateringServer>(config).reset();  // a filled store, closed again
        const QString file = dir.filePath(QStringLiteral("catering.db"));
        row.spoil(file);
        // Declared outside the if so that it lives to the end of the round, through the attempted
        // start and the second reading of the file.
        std::optional<ReadOnlyFile> readOnly;
        if (QLatin1String(row.name) == QLatin1String("read-only")) {
            readOnly.emplace(file);
            // Skipping leaves the whole test, not just this round. The read-only row therefore
            // stands last, after the other has run.
            if (!readOnly->holds())
                GTEST_SKIP() << "this machine cannot make a file read-only";
        }
        // The bytes are taken after the spoiling, so the later comparison also catches a server
        // that repairs or replaces a store it cannot use.
        QFile before(file);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        try {
            CateringServer server(config);
            // This records a failure without throwing, so it does not end up in the handler below.
            // Only a runtime_error whose text names the data folder passes.
            ADD_FAILURE() << "the server started on a store it cannot use";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(dir.path())) << e.what();
        }
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes);
    }
}

TEST(ServerStart, DemoUserInAnUnknownStateStopsTheFirstStartAndLeavesTheFolderEmpty)
{
    QTemporaryDir dir;
    QFile shipped(QStringLiteral(CATERING_SERVER_DATA_DIR "/demo.json"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The shipped data is changed in a single value, so that nothing else in it can be the reason
    // for the refusal.
    QJsonObject demo = QJsonDocument::fromJson(shipped.readAll()).object();
    QJsonArray users = demo[QStringLiteral("users")].toArray();
    ASSERT_FALSE(users.isEmpty());
    QJsonObject user = users.at(0).toObject();
    user[QStringLiteral("state")] = QStringLiteral("lockd");  // meant to be "locked"
    // Qt's JSON values are copies: the changed user has to go back into the array, and the array
    // back into the object, or the file would be written unchanged.
    users[0] = user;
    demo[QStringLiteral("users")] = users;
    const QString file = dir.filePath(QStringLiteral("misspelt.json"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(demo).toJson());
    out.close();

    CateringServer::Config config;
    // The data folder is a subfolder, which keeps the misspelt file beside it and out of the
    // store's own folder.
    config.dataDirectory = dir.filePath(QStringLiteral("data"));
    config.hashCost = PasswordHasher::Cost::Minimum;
    config.drawPicturesAtStart = false;
    config.demoDataFile = file;
    try {
        CateringServer server(config);
        ADD_FAILURE() << "the server let a user of an unknown state in";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("\"lockd\""))) << e.what();
    }
    // Nothing of the refused data stays behind: the next start loads the shipped demo afresh.
    config.demoDataFile.clear();
    CateringServer again(config);
    EXPECT_EQ(again.database().exec(QStringLiteral("SELECT COUNT(*) FROM user_account WHERE state = 'lockd'")).rows.at(0).at(0).toInt(), 0);
    // Without this count an empty table would satisfy the check above. Together they show that the
    // second start did load users, and none from the refused file.
    EXPECT_GT(again.database().exec(QStringLiteral("SELECT COUNT(*) FROM user_account")).rows.at(0).at(0).toInt(), 0);
}

TEST(ServerPasswords, SaltedSlowHashes)
{
    PasswordHasher hasher(PasswordHasher::Cost::Minimum);
    const QString a = hasher.hash(QStringLiteral("geheim 密码"));
    const QString b = hasher.hash(QStringLiteral("geheim 密码"));
    // Equal passwords give different hashes because each is salted afresh. Both still verify
    // below, since the salt travels inside the hash text.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(hasher.verify(a, QStringLiteral("geheim 密码")));
    EXPECT_TRUE(hasher.verify(b, QStringLiteral("geheim 密码")));
    EXPECT_FALSE(hasher.verify(a, QStringLiteral("geheim")));
    // A stored value that is not a hash matches nothing, not even the same text, so a password
    // kept in the clear cannot be used to log in. Nor does an empty stored value accept an empty
    // password.
    EXPECT_FALSE(hasher.verify(QStringLiteral("geheim 密码"), QStringLiteral("geheim 密码")));
    EXPECT_FALSE(hasher.verify(QString(), QString()));
}

} // namespace
