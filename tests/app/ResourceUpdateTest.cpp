// The picture updates of "资源更新": the version choice, the package with its unpacking, the
// per-hotel download, and what the user sees on the busy mask and in alerts.
#include "app/AppUpdateManager.h"
#include "app/AppUpdateManager2.h"
#include "app/PexoLog.h"
#include "app/ResourceUpdateNotices.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "util/AppAssetsManager.h"
#include "util/AssetsUtil.h"
#include "util/IntSocketUtil.h"
#include "util/PosVersionBackGroundUtil.h"
#include "util/ResourceAddress.h"

#include "platform/core/Clock.h"
#include "platform/fs/Files.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace orvalen;
using app::AppUpdateManager;
using app::AppUpdateManager2;
using app::ResourceUpdateNotices;
using platform::fs::Files;
using util::AssetsUtil;
using Response = LoopbackHttpServer::Response;

namespace {

// Decides between the two update routes without any server. True stands for the hotel's own
// pictures, false for the single package.
TEST(ResourceVersionChoice, PerHotelFromTwoFourSixByTextOrSevenCharacters)
{
    struct Case {
        const char* version;
        bool perHotel;
    };
    const Case cases[] = {
        {"2.4.6", true}, {"2.5", true}, {"3.0", true}, {"2.4.10.1", true}, {"2.4.7", true},
        {"", false}, {"2.4.5", false}, {"2.4.10", false}, {"10.0.0", false}, {"2.4", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppUpdateManager::usesPerHotelPictures(QString::fromLatin1(c.version)), c.perHotel) << c.version;
}

// What the user sees: the mask's texts in order, the alerts, the returns to the login screen.
struct Screen {
    QStringList mask;  // "text|value" per maskAdd, "-" per maskRemove
    QStringList errors;
    QStringList warnings;
    int loginViews = 0;
    bool maskOpen = false;
};

// Gives each test its own storage, loopback server and Screen, with the notices and mask events
// redirected into that Screen. Four old pictures are in place before a test starts, so a test can
// tell replaced files from kept or removed ones by their bytes. The update code keeps static state
// and holds callbacks into the fixture, so SetUp and TearDown have to mirror each other.
class ResourceUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three resets come before anything else because this state outlives a single test,
        // and a leftover from the previous one would otherwise reach into this one.
        AssetsUtil::getInstance().resetForTests();
        AppUpdateManager::resetForTests();
        AppUpdateManager2::resetForTests();
        // The picture address gets the /pluPhoto folder, while any other key gets the bare server
        // root. That is why the package and the pictures are requested below /pluPhoto and the
        // service calls below /pos.
        util::IntSocketUtil::addressLookup = [this](const QString& key) {
            return key == util::IntSocketUtil::POS_ASSETS_URL ? server.url(QStringLiteral("/pluPhoto")) : server.url(QString());
        };
        auto& bus = event::AppEventDispatcher::getInstance();
        _ids.push_back(bus.addEventListener(event::AppEvent::MASK_ADD, [this](platform::events::Event& e) {
            auto& a = static_cast<event::AppEvent&>(e);
            // Text and value go into one string so that a test can compare the whole course of the
            // mask as a list, for example "Assets Downloading|100".
            screen.mask << a.text + QLatin1Char('|') + QString::number(a.value);
            screen.maskOpen = true;
        }));
        _ids.push_back(bus.addEventListener(event::AppEvent::MASK_REMOVE, [this](platform::events::Event&) {
            screen.mask << QStringLiteral("-");
            screen.maskOpen = false;
        }));
        ResourceUpdateNotices::showError = [this](const QString& t) { screen.errors << t; };
        ResourceUpdateNotices::showWarning = [this](const QString& t) { screen.warnings << t; };
        ResourceUpdateNotices::showLoginView = [this] { ++screen.loginViews; };
        // The pictures of an earlier update.
        put(QStringLiteral("1201.JPG"), "old full 1201");
        put(QStringLiteral("1402.JPG"), "old full 1402");
        put(QStringLiteral("middlePic/1402.JPG"), "old thumb 1402");
        put(QStringLiteral("app/loginlogo.png"), "old logo");
    }
    void TearDown() override
    {
        // The listeners and notice functions hold the fixture's this pointer, while the bus and
        // the static hooks live on after the test. They must be gone before the fixture is
        // destroyed, or a later event would call into a dead object.
        auto& bus = event::AppEventDispatcher::getInstance();
        for (auto id : _ids)
            bus.removeEventListener(id);
        ResourceUpdateNotices::showError = nullptr;
        ResourceUpdateNotices::showWarning = nullptr;
        ResourceUpdateNotices::showLoginView = nullptr;
        util::IntSocketUtil::addressLookup = nullptr;
        // Only one test sets this hook, and it clears it itself at its end. It is cleared here as
        // well because a failed ASSERT leaves that test early, before its own line is reached.
        util::resourceServerAddress = nullptr;
        AppUpdateManager::resetForTests();
        AppUpdateManager2::resetForTests();
        AssetsUtil::getInstance().resetForTests();
    }

    QString local(const QString& rel) const { return QDir(storage.storagePath()).filePath(QStringLiteral("assets/") + rel); }
    void put(const QString& rel, const QByteArray& bytes) { Files::writeBytes(local(rel), bytes); }
    QByteArray read(const QString& rel) const { return Files::isFile(local(rel)) ? Files::readBytes(local(rel)) : QByteArray("<none>"); }
    // Every file of the local picture folder, relative, sorted.
    QStringList pictures() const
    {
        QStringList out;
        const QString root = local(QString());
        // The lambda calls itself, so it needs a named std::function captured by reference; an
        // auto variable could not be used inside its own initializer.
        std::function<void(const QString&)> walk = [&](const QString& rel) {
            // A missing picture folder gives an empty list instead of an error, so an empty result
            // means either no folder or a folder without files.
            if (!Files::isDirectory(QDir(root).filePath(rel)))
                return;
            for (const QString& n : Files::list(QDir(root).filePath(rel))) {
                const QString r = rel.isEmpty() ? n : rel + QLatin1Char('/') + n;
                if (Files::isDirectory(QDir(root).filePath(r)))
                    walk(r);
                else
                    out << r;
            }
        };
        walk(QString());
        // Sorted because the walk follows the order of the directory listing. Expected lists must
        // be written in the same order by character code: digits first, then "app/", then
        // "middlePic/".
        out.sort();
        return out;
    }
    bool waitForMaskClosed()
    {
        // Looks only at the last entry, so a "-" left from an earlier run would end the wait at
        // once. A test that starts several updates therefore puts a fresh Screen in place before
        // each start.
        return waitUntil([&] { return !screen.mask.isEmpty() && screen.mask.last() == QLatin1String("-"); });
    }
    QStringList paths() const
    {
        // Holds the requests since the start of the test, in order of arrival and without their
        // query part.
        QStringList out;
        for (const auto& r : server.requests())
            out << QString::fromLatin1(r.path);
        return out;
    }
    void servePicturesOf(const QByteArray& hotel)
    {
        // Each picture body names the file it was asked for, so a swapped full picture and
        // thumbnail would show. The prefix "/pluPhoto/" has 10 characters; with "TLV01" and its
        // slash the cut is at 16, and "/pluPhoto/TLV01/middlePic/1201.JPG" answers "new
        // middlePic/1201.JPG". Paths of another hotel get a 404.
        server.setFallback([hotel](const LoopbackHttpServer::Request& r) {
            if (!r.path.startsWith("/pluPhoto/" + hotel + "/"))
                return Response::text(404, "none");
            return Response::text(200, "new " + r.path.mid(10 + hotel.size() + 1), "image/jpeg");
        });
    }
    bool noStagingLeft() const
    {
        // Both are siblings of the picture folder. As long as one of them exists, an update is
        // unfinished or was cut short, so a finished update must leave neither, whether it worked
        // or failed.
        return !Files::exists(QDir(storage.storagePath()).filePath(QStringLiteral("assets.incoming"))) &&
               !Files::exists(QDir(storage.storagePath()).filePath(QStringLiteral("assets.retired")));
    }

    TempStorage storage;
    LoopbackHttpServer server;
    Screen screen;

private:
    std::vector<platform::events::EventDispatcher::ListenerId> _ids;
};

// VERSION_GET_SUCCESS is sent for bad answers too. A listener therefore has to look at the
// version, where an empty text means that nothing usable came back.
TEST_F(ResourceUpdate, VersionQueryReadsOnlyAGoodAnswer)
{
    struct Case {
        const char* label;
        int status;
        QByteArray body;
        const char* version;
    };
    const Case cases[] = {
        {"text result", 200, R"({"errorCode":0,"result":"2.4.10"})", "2.4.10"},
        {"number result", 200, R"({"errorCode":0,"result":3})", "3"},
        {"another error code", 200, R"({"errorCode":1,"result":"2.4.6"})", ""},
        {"no result", 200, R"({"errorCode":0})", ""},
        {"not JSON", 200, "<html>2.4.6</html>", ""},
        {"a JSON list", 200, "[0]", ""},
        {"another status", 500, R"({"errorCode":0,"result":"2.4.6"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        server.route("/pos/posSource/getPosVersion.do", [&](const auto&) { return Response::text(c.status, c.body, "application/json"); });
        auto query = std::make_shared<util::PosVersionBackGroundUtil>();
        int events = 0;
        query->addEventListener(util::PosVersionBackGroundUtil::VERSION_GET_SUCCESS, [&](platform::events::Event&) { ++events; });
        // Starts from a wrong value so that the bad cases prove the query clears the version;
        // without it, a query that never touched the field would pass them.
        query->version = QStringLiteral("stale");
        query->getPosVersion();
        ASSERT_TRUE(waitUntil([&] { return events > 0; }));
        // A number in the answer becomes its text, 3 giving "3". For the bad cases a null and an
        // empty QString compare equal, so either one passes.
        EXPECT_EQ(query->version, QString::fromLatin1(c.version));
        EXPECT_EQ(events, 1);
        EXPECT_EQ(server.requests().last().header("Cache-Control"), QByteArray("no-cache"));
    }
}

// The time limit runs on the fake clock, so the test does not really wait, and the limit can be
// checked to the millisecond.
TEST_F(ResourceUpdate, VersionQueryGivesUpAfterFourSeconds)
{
    platform::core::FakeClock clock;
    server.route("/pos/posSource/getPosVersion.do", [](const auto&) { return Response::never(); });
    auto query = std::make_shared<util::PosVersionBackGroundUtil>();
    int events = 0;
    query->addEventListener(util::PosVersionBackGroundUtil::VERSION_GET_SUCCESS, [&](platform::events::Event&) { ++events; });
    query->getPosVersion();
    // The request must have reached the server before the clock moves, so that the limit is tested
    // on a query that is waiting for its answer.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    // One millisecond before the limit nothing may be reported. The next one makes 4000 and must
    // give exactly one event with an empty version.
    clock.advance(3999);
    EXPECT_EQ(events, 0);
    clock.advance(1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(query->version, QString());
}

// Runs the whole path from the version query to the first request of the chosen route, and judges
// the choice by that request alone.
TEST_F(ResourceUpdate, TheServersVersionChoosesPackageOrHotelPictures)
{
    struct Case {
        const char* label;
        Response version;
        const char* firstResourceRequest;
    };
    const Case cases[] = {
        {"2.4.10 takes the package", Response::text(200, R"({"errorCode":0,"result":"2.4.10"})"), "/pluPhoto/assets.zip"},
        {"2.4.6 takes the hotel's pictures", Response::text(200, R"({"errorCode":0,"result":"2.4.6"})"), "/pos/posSource/findPicResource.do"},
        {"2.4.10.1 takes the hotel's pictures", Response::text(200, R"({"errorCode":0,"result":"2.4.10.1"})"), "/pos/posSource/findPicResource.do"},
        {"a failed query takes the package", Response::hangUp(), "/pluPhoto/assets.zip"},
    };
    // Both routes get an answer that ends them quickly: no package on one side, an empty picture
    // list on the other. The mask then closes without any download to wait for.
    server.route("/pluPhoto/assets.zip", [](const auto&) { return Response::text(404, "none"); });
    server.route("/pos/posSource/findPicResource.do", [](const auto&) { return Response::text(200, R"({"errorCode":0,"result":[]})"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Copied into the route's lambda, which the server keeps beyond this pass of the loop.
        const Response version = c.version;
        server.route("/pos/posSource/getPosVersion.do", [version](const auto&) { return version; });
        screen = Screen();
        // The request list grows over all cases, so only the part behind this mark belongs to the
        // current one.
        const qsizetype before = server.requests().size();
        AppUpdateManager::startResourceUpdate(QStringLiteral("TLV01"));
        ASSERT_TRUE(waitForMaskClosed());
        QStringList after = paths().mid(before);
        // The version query comes first on both routes and says nothing about the choice.
        after.removeAll(QStringLiteral("/pos/posSource/getPosVersion.do"));
        ASSERT_FALSE(after.isEmpty());
        EXPECT_EQ(after.first(), QString::fromLatin1(c.firstResourceRequest));
    }
    // The hotel code travels as a query value.
    for (const auto& r : server.requests())
        if (r.path == "/pos/posSource/findPicResource.do")
            EXPECT_EQ(r.query, QByteArray("hotelCode=TLV01"));
}

// ---- the package ----------------------------------------------------------------------------

QByteArray hostilePackage()
{
    // Mixes good entries with names that climb out, start at the root, name a drive or use a
    // backslash, a link entry, and a file called like the picture folder itself.
    // "assets/../../evil2.png" starts with the right folder and still ends above the storage, so
    // looking at the beginning of a name is not enough.
    return buildZip({
        {"1201.JPG", "pkg full 1201"},
        {"middlePic/", ""},
        {"middlePic/1201.JPG", "pkg thumb 1201"},
        {"app/loginlogo.png", "pkg logo"},
        {"assets/app/theme1.png", "pkg theme"},
        {"empty.JPG", ""},
        {"myassets.txt", "beside the pictures"},
        {"../evil.png", "x"},
        {"/abs.png", "x"},
        {"C:/drive.png", "x"},
        {"app\\back.png", "x"},
        {"assets/../../evil2.png", "x"},
        {"link.png", "/etc/passwd", true},
        {"assets", "a file in place of the folder"},
    });
}

TEST_F(ResourceUpdate, PackageReplacesThePicturesAndSkipsEntriesThatLeaveTheirFolder)
{
    // Starts at -1, a value no count can have, so an unpack that left the counter alone would be
    // noticed.
    int skipped = -1;
    ASSERT_TRUE(AssetsUtil::getInstance().unpack(hostilePackage(), &skipped));
    EXPECT_EQ(skipped, 7);
    // The package replaces the folder instead of merging into it: both old 1402 pictures are gone.
    // The leading "assets/" of theme1.png is dropped, and neither "empty.JPG" nor any of the
    // hostile names shows up as a picture.
    EXPECT_EQ(pictures(), (QStringList{QStringLiteral("1201.JPG"), QStringLiteral("app/loginlogo.png"), QStringLiteral("app/theme1.png"),
                                       QStringLiteral("middlePic/1201.JPG")}));
    EXPECT_EQ(read(QStringLiteral("app/loginlogo.png")), QByteArray("pkg logo"));
    // An entry whose own name merely holds "assets" lands beside the picture folder.
    EXPECT_EQ(Files::readBytes(QDir(storage.storagePath()).filePath(QStringLiteral("myassets.txt"))), QByteArray("beside the pictures"));
    // This is where the climbing names would land if simply joined to the storage path:
    // storage/../evil.png and storage/assets/../../evil2.png both resolve to the folder above it.
    const QDir above(QDir(storage.storagePath()).filePath(QStringLiteral("..")));
    EXPECT_FALSE(Files::exists(above.filePath(QStringLiteral("evil.png"))));
    EXPECT_FALSE(Files::exists(above.filePath(QStringLiteral("evil2.png"))));
    EXPECT_FALSE(Files::exists(QStringLiteral("/abs.png")));
    EXPECT_TRUE(noStagingLeft());
    // The lookup finds the delivered logo from the next call on.
    EXPECT_EQ(Files::readBytes(QUrl(*util::AppAssetsManager::getAppImageUrl(QStringLiteral("loginlogo.png"))).toLocalFile()), QByteArray("pkg logo"));

    // An empty archive empties the folder.
    ASSERT_TRUE(AssetsUtil::getInstance().unpack(buildZip({})));
    EXPECT_TRUE(pictures().isEmpty());
}

TEST_F(ResourceUpdate, SkippedPackageEntriesAreCountedInTheDiagnosticLog)
{
    const QByteArray zip = hostilePackage();
    server.route("/pluPhoto/assets.zip", [zip](const auto&) { return Response::text(200, zip, "application/zip"); });
    AppUpdateManager::updateAssetsManual();
    ASSERT_TRUE(waitForMaskClosed());
    // Skipped entries do not make the update a failure, so the user sees no warning and the number
    // appears only in the log. It is the same 7 that unpack reports for this package.
    EXPECT_TRUE(screen.warnings.isEmpty());
    EXPECT_TRUE(app::PexoLog::records().join(QLatin1Char('|')).contains(QStringLiteral("资源包中越出目录的条目已跳过: 7")))
        << app::PexoLog::records().join(QLatin1Char('|')).toStdString();
}

TEST_F(ResourceUpdate, PackageWithOrWithoutItsTopFolderFillsTheSamePlaces)
{
    // The second pass runs over the result of the first. The logo's bytes contain the prefix,
    // "logo " and then "logo assets/", so a leftover from the first pass could not satisfy the
    // second.
    for (const QByteArray& top : {QByteArray(), QByteArray("assets/")}) {
        SCOPED_TRACE(top.constData());
        ASSERT_TRUE(AssetsUtil::getInstance().unpack(
            buildZip({{top + "app/loginlogo.png", "logo " + top}, {top + "middlePic/1201.JPG", "thumb"}, {top + "1201.JPG", "full"}})));
        EXPECT_EQ(pictures(), (QStringList{QStringLiteral("1201.JPG"), QStringLiteral("app/loginlogo.png"), QStringLiteral("middlePic/1201.JPG")}));
        EXPECT_EQ(read(QStringLiteral("app/loginlogo.png")), "logo " + top);
    }
}

TEST_F(ResourceUpdate, BrokenArchiveLeavesThePictures)
{
    // The long second entry gives the archive some size. A zip keeps its directory at the end, so
    // the half that is cut out below has lost it.
    const QByteArray good = buildZip({{"1201.JPG", "pkg full 1201"}, {"1402.JPG", QByteArray(4000, 'p')}});
    const QStringList before = pictures();
    // No bytes at all count as broken and leave the pictures alone, unlike a valid archive without
    // entries, which empties the folder.
    for (const QByteArray& bad : {QByteArray("not a zip"), good.left(good.size() / 2), QByteArray()}) {
        EXPECT_FALSE(AssetsUtil::getInstance().unpack(bad));
        EXPECT_EQ(pictures(), before);
        EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray("old full 1201"));
        EXPECT_TRUE(noStagingLeft());
    }
}

TEST_F(ResourceUpdate, SwapCutShortGetsTheOldPicturesBack)
{
    const QDir dir(storage.storagePath());
    // Recreates the moment in the middle of a swap when the old folder has been moved aside and
    // the new one is not yet in its place. A program that stops there finds no pictures at its
    // next start.
    ASSERT_TRUE(QDir().rename(dir.filePath(QStringLiteral("assets")), dir.filePath(QStringLiteral("assets.retired"))));
    EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray("<none>"));
    // No new package is needed for the recovery: beginning a staging and dropping it again ends
    // with the old folder back under its name.
    ASSERT_TRUE(AssetsUtil::getInstance().beginStaging().has_value());
    AssetsUtil::getInstance().discardStaging();
    EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray("old full 1201"));
    EXPECT_TRUE(noStagingLeft());
}

TEST_F(ResourceUpdate, ManualPackageShowsThePercentageAndReturnsToLogin)
{
    const QByteArray zip = buildZip({{"1201.JPG", QByteArray(300000, 'a')}, {"app/loginlogo.png", "pkg logo"}});
    server.route("/pluPhoto/assets.zip", [zip](const auto&) { return Response::text(200, zip, "application/zip"); });
    AppUpdateManager::updateAssetsManual();
    ASSERT_TRUE(waitForMaskClosed());
    // At least the opening entry, one percentage and the closing "-". How many percentages lie
    // between depends on how the data arrives, so only the ends are fixed.
    ASSERT_GE(screen.mask.size(), 3);
    EXPECT_EQ(screen.mask.first(), QStringLiteral("Assets Downloading|-1"));
    EXPECT_EQ(screen.mask.at(screen.mask.size() - 2), QStringLiteral("Assets Downloading|100"));
    // Covers the entries between the opening one and the closing "-", so the mask may not close or
    // change its text during the download.
    for (qsizetype i = 1; i + 1 < screen.mask.size(); ++i)
        EXPECT_TRUE(screen.mask[i].startsWith(QStringLiteral("Assets Downloading|"))) << screen.mask[i].toStdString();
    EXPECT_EQ(screen.loginViews, 1);
    EXPECT_TRUE(screen.warnings.isEmpty());
    EXPECT_EQ(pictures(), (QStringList{QStringLiteral("1201.JPG"), QStringLiteral("app/loginlogo.png")}));
    EXPECT_FALSE(Files::exists(QDir(storage.storagePath()).filePath(QStringLiteral("assetsupdate.xml")))) << "the manual update stores no description";
}

TEST_F(ResourceUpdate, PackageOfUnknownSizeShowsZeroUntilItIsIn)
{
    Response r = Response::text(200, buildZip({{"1201.JPG", QByteArray(200000, 'b')}}), "application/zip");
    // Without an announced length there is no total to divide by, so the value stays 0 to the end
    // and the closing 100 of the normal case does not appear either.
    r.announceLength = false;
    server.route("/pluPhoto/assets.zip", [r](const auto&) { return r; });
    AppUpdateManager::updateAssetsManual();
    ASSERT_TRUE(waitForMaskClosed());
    for (qsizetype i = 1; i + 1 < screen.mask.size(); ++i)
        EXPECT_EQ(screen.mask[i], QStringLiteral("Assets Downloading|0"));
    EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray(200000, 'b'));
}

// Three different failures must look the same to the user and on disk: old pictures kept, one
// warning, one return to the login screen. The package route reports through a warning, the hotel
// route through an error.
TEST_F(ResourceUpdate, InterruptedPackageKeepsTheOldPicturesAndSaysSo)
{
    const QByteArray zip = buildZip({{"1201.JPG", QByteArray(300000, 'a')}});
    const QStringList before = pictures();
    struct Case {
        const char* label;
        std::function<Response()> answer;
        bool cutOff;
    };
    const Case cases[] = {
        {"connection lost half-way", [zip] { return Response::stall(Response::text(200, zip, "application/zip"), zip.size() / 2); }, true},
        {"not a zip archive", [] { return Response::text(200, "<html>busy</html>", "text/html"); }, false},
        {"no package on the server", [] { return Response::text(404, "none"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        screen = Screen();
        auto answer = c.answer;
        server.route("/pluPhoto/assets.zip", [answer](const auto&) { return answer(); });
        AppUpdateManager::updateAssetsManual();
        if (c.cutOff) {
            // The opening entry and one progress entry. Without this wait the connection could be
            // cut before any data came, which would be a different case.
            ASSERT_TRUE(waitUntil([&] { return screen.mask.size() >= 2; })) << "some progress first";
            // Closing a listening server does not end connections it has already accepted, so each
            // socket is aborted as well.
            server.close();
            for (auto* socket : server.findChildren<QTcpSocket*>())
                socket->abort();
        }
        ASSERT_TRUE(waitForMaskClosed());
        EXPECT_EQ(pictures(), before);
        EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray("old full 1201"));
        EXPECT_EQ(screen.warnings, QStringList{QStringLiteral("资源下载失败")});
        EXPECT_EQ(screen.loginViews, 1);
        EXPECT_TRUE(noStagingLeft());
        // The next cases need a server that accepts connections again, or they would fail for the
        // wrong reason.
        if (c.cutOff)
            ASSERT_TRUE(server.listen(QHostAddress::LocalHost, server.port()));
    }
}

TEST_F(ResourceUpdate, VersionCheckDownloadsOnlyANewerDescription)
{
    // The package address in the description is relative. It is resolved against the folder of the
    // description, so "pkg/assets.zip" is fetched from /pluPhoto/pkg/assets.zip. The root element
    // has a namespace, which reading the fields must cope with.
    const QByteArray description = "<?xml version=\"1.0\" encoding=\"utf-8\"?><update xmlns=\"urn:assets\"><versionNumber>7</versionNumber>"
                                   "<versionLabel>七</versionLabel><description>图片</description><url>pkg/assets.zip</url></update>";
    server.route("/pluPhoto/assetsupdate.xml", [description](const auto&) { return Response::text(200, description, "application/xml"); });
    server.route("/pluPhoto/pkg/assets.zip", [](const auto&) { return Response::text(200, buildZip({{"1201.JPG", "v7"}}), "application/zip"); });
    AppUpdateManager::checkAssetsUpdate();
    ASSERT_TRUE(waitForMaskClosed());
    EXPECT_EQ(screen.mask.first(), QStringLiteral("Assets Checking|-1"));
    EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray("v7"));
    // Stored byte for byte beside the picture folder, not inside it, so replacing the pictures
    // does not remove it. The next check compares against this copy.
    EXPECT_EQ(Files::readBytes(QDir(storage.storagePath()).filePath(QStringLiteral("assetsupdate.xml"))), description);
    EXPECT_EQ(AssetsUtil::getInstance().latestVersionLabel, QStringLiteral("七"));

    // The stored description is the server's: no download, straight back to the login screen.
    screen = Screen();
    // Exactly one further request is allowed, the one for the description; a second would mean
    // that the package was fetched again.
    const int requests = server.requestCount();
    AppUpdateManager::checkAssetsUpdate();
    ASSERT_TRUE(waitForMaskClosed());
    EXPECT_EQ(server.requestCount(), requests + 1);
    EXPECT_EQ(screen.mask, (QStringList{QStringLiteral("Assets Checking|-1"), QStringLiteral("-")}));
    EXPECT_EQ(screen.loginViews, 1);

    // An unfinished tag cannot be parsed. The check must still close the mask and return to the
    // login screen, or the user would be stuck behind it.
    server.route("/pluPhoto/assetsupdate.xml", [](const auto&) { return Response::text(200, "<update"); });
    screen = Screen();
    AppUpdateManager::checkAssetsUpdate();
    ASSERT_TRUE(waitForMaskClosed());
    EXPECT_EQ(screen.loginViews, 1) << "a description that is not XML";
}

// ---- the hotel's pictures -------------------------------------------------------------------

TEST_F(ResourceUpdate, HotelPicturesComeFullThenThumbnailWithTheCountOnTheMask)
{
    server.route("/pos/posSource/findPicResource.do", [](const auto&) {
        return Response::text(200, R"({"errorCode":0,"result":["1201.JPG","1502.JPG"]})", "application/json");
    });
    servePicturesOf("TLV01");
    AppUpdateManager2::updateAssetsManual(QStringLiteral("TLV01"));
    ASSERT_TRUE(waitForMaskClosed());
    // The exact list proves that the requests go out one after another, with each full picture
    // directly followed by its own thumbnail.
    EXPECT_EQ(paths(), (QStringList{QStringLiteral("/pos/posSource/findPicResource.do"), QStringLiteral("/pluPhoto/TLV01/1201.JPG"),
                                    QStringLiteral("/pluPhoto/TLV01/middlePic/1201.JPG"), QStringLiteral("/pluPhoto/TLV01/1502.JPG"),
                                    QStringLiteral("/pluPhoto/TLV01/middlePic/1502.JPG")}));
    // Each name counts twice, once per size, so two names give steps 1/4 to 4/4. The value stays
    // -1 because progress is told in the text here, not as a percentage.
    EXPECT_EQ(screen.mask, (QStringList{QStringLiteral("Assets Downloading|-1"), QStringLiteral("Assets Downloading 1/4|-1"),
                                        QStringLiteral("Assets Downloading 2/4|-1"), QStringLiteral("Assets Downloading 3/4|-1"),
                                        QStringLiteral("Assets Downloading 4/4|-1"), QStringLiteral("-")}));
    // The folder is the hotel's now: the interface images of the package are gone.
    EXPECT_EQ(pictures(), (QStringList{QStringLiteral("1201.JPG"), QStringLiteral("1502.JPG"), QStringLiteral("middlePic/1201.JPG"),
                                       QStringLiteral("middlePic/1502.JPG")}));
    EXPECT_EQ(read(QStringLiteral("middlePic/1201.JPG")), QByteArray("new middlePic/1201.JPG"));
    EXPECT_TRUE(screen.errors.isEmpty());
    EXPECT_TRUE(screen.warnings.isEmpty());
    EXPECT_TRUE(noStagingLeft());
    EXPECT_FALSE(AppUpdateManager2::running());
}

TEST_F(ResourceUpdate, FailedHotelPictureKeepsItsEarlierCopyAndUnsafeNamesAreNeverAsked)
{
    // Two usable names and five that must not be requested: one climbing out, one with a
    // subfolder, one with a drive letter, one with a backslash and an empty one.
    server.route("/pos/posSource/findPicResource.do", [](const auto&) {
        return Response::text(200, R"({"errorCode":0,"result":["1201.JPG","1402.JPG","../evil.JPG","middlePic/x.JPG","C:x.JPG","a\\b.JPG",""]})");
    });
    servePicturesOf("TLV01");
    // The two sizes fail in different ways, a dropped connection and an error status. Both must
    // lead to the earlier copy being kept.
    server.route("/pluPhoto/TLV01/1402.JPG", [](const auto&) { return Response::hangUp(); });
    server.route("/pluPhoto/TLV01/middlePic/1402.JPG", [](const auto&) { return Response::text(500, "busy"); });
    AppUpdateManager2::updateAssetsManual(QStringLiteral("TLV01"));
    ASSERT_TRUE(waitForMaskClosed());
    // Seven names at two steps each make 14, whether or not a step sends a request.
    EXPECT_EQ(screen.mask.at(screen.mask.size() - 2), QStringLiteral("Assets Downloading 14/14|-1")) << "unsafe names still count";
    for (const QString& p : paths())
        EXPECT_FALSE(p.contains(QLatin1String("evil")) || p.contains(QLatin1String("x.JPG")) || p.contains(QLatin1String("b.JPG")))
            << p.toStdString();
    EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray("new 1201.JPG"));
    // Successful updates replace the whole folder, so the earlier copies of a failed picture have
    // to be carried over into the new one; otherwise one bad download would lose them.
    EXPECT_EQ(read(QStringLiteral("1402.JPG")), QByteArray("old full 1402"));
    EXPECT_EQ(read(QStringLiteral("middlePic/1402.JPG")), QByteArray("old thumb 1402"));
    EXPECT_FALSE(Files::exists(QDir(storage.storagePath()).filePath(QStringLiteral("evil.JPG"))));
    EXPECT_TRUE(noStagingLeft());
    const QString log = app::PexoLog::records().join(QLatin1Char('|'));
    // Both numbers count steps, not names: five unsafe names in two sizes are 10, and the one
    // failing picture in two sizes is 2.
    EXPECT_TRUE(log.contains(QStringLiteral("图片名越出目录已跳过: 10"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("图片下载失败,保留原图片: 2"))) << log.toStdString();
}

TEST_F(ResourceUpdate, SilentPictureServerCostsTenSecondsThenTheChainGoesOn)
{
    platform::core::FakeClock clock;
    server.route("/pos/posSource/findPicResource.do", [](const auto&) { return Response::text(200, R"({"errorCode":0,"result":["1402.JPG"]})"); });
    servePicturesOf("TLV01");
    server.route("/pluPhoto/TLV01/1402.JPG", [](const auto&) { return Response::never(); });
    AppUpdateManager2::updateAssetsManual(QStringLiteral("TLV01"));
    // The list and the full picture have been requested. Only now is the silent request under way,
    // and the clock may move.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    clock.advance(9999);
    // Still at the first of two steps, one millisecond before the limit. The next one makes 10000
    // and lets the thumbnail be asked.
    EXPECT_EQ(AppUpdateManager2::count(), 1);
    clock.advance(1);
    ASSERT_TRUE(waitForMaskClosed());
    EXPECT_EQ(paths().last(), QStringLiteral("/pluPhoto/TLV01/middlePic/1402.JPG"));
    // The two sizes are independent: the full picture timed out and keeps its old bytes, while the
    // thumbnail of the same name is new.
    EXPECT_EQ(read(QStringLiteral("1402.JPG")), QByteArray("old full 1402"));
    EXPECT_EQ(read(QStringLiteral("middlePic/1402.JPG")), QByteArray("new middlePic/1402.JPG"));
}

TEST_F(ResourceUpdate, WithoutAddressesOfItsOwnTheDeviceFetchesFromTheLoginsServer)
{
    // A first start: the settings know no address, the login's server is the installation's.
    util::IntSocketUtil::addressLookup = [](const QString&) { return QStringLiteral("127.0.0.1"); };
    // This address ends in a slash, while the paths expected below have a single one at the front,
    // so joining address and path must not double it.
    util::resourceServerAddress = [this] { return server.url(QStringLiteral("/")); };
    server.route("/pos/posSource/getPosVersion.do", [](const auto&) { return Response::text(200, R"({"errorCode":0,"result":"2.4.6"})"); });
    server.route("/pos/posSource/findPicResource.do", [](const auto&) { return Response::text(200, R"({"errorCode":0,"result":["1201.JPG"]})"); });
    servePicturesOf("TLV01");
    AppUpdateManager::startResourceUpdate(QStringLiteral("TLV01"));
    ASSERT_TRUE(waitForMaskClosed());
    util::resourceServerAddress = nullptr;
    EXPECT_EQ(paths(), (QStringList{QStringLiteral("/pos/posSource/getPosVersion.do"), QStringLiteral("/pos/posSource/findPicResource.do"),
                                    QStringLiteral("/pluPhoto/TLV01/1201.JPG"), QStringLiteral("/pluPhoto/TLV01/middlePic/1201.JPG")}));
    EXPECT_EQ(read(QStringLiteral("middlePic/1201.JPG")), QByteArray("new middlePic/1201.JPG"));
}

// A list that cannot be read must not be taken for an empty one, because an empty list clears the
// folder. Each case therefore expects an error alert and the old pictures untouched.
TEST_F(ResourceUpdate, FailedHotelListLeavesThePictures)
{
    struct Case {
        const char* label;
        Response answer;
    };
    const Case cases[] = {
        {"not JSON", Response::text(200, "<html>error</html>", "text/html")},
        {"no result", Response::text(200, R"({"errorCode":1,"message":"酒店代码不存在"})")},
        {"server error", Response::text(500, "down")},
        {"connection lost", Response::hangUp()},
    };
    const QStringList before = pictures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        screen = Screen();
        const Response answer = c.answer;
        server.route("/pos/posSource/findPicResource.do", [answer](const auto&) { return answer; });
        AppUpdateManager2::updateAssetsManual(QStringLiteral("TLV01"));
        ASSERT_TRUE(waitForMaskClosed());
        EXPECT_EQ(screen.errors, QStringList{QStringLiteral("资源下载失败")});
        EXPECT_EQ(pictures(), before);
        EXPECT_TRUE(noStagingLeft());
    }
}

// An empty result with error code 0 is a valid answer saying that the hotel has no pictures, so
// the old ones go without an alert. With a total of 0 no counted step appears between the opening
// and the closing of the mask.
TEST_F(ResourceUpdate, EmptyHotelListEmptiesTheFolderQuietly)
{
    server.route("/pos/posSource/findPicResource.do", [](const auto&) { return Response::text(200, R"({"errorCode":0,"result":[]})"); });
    AppUpdateManager2::updateAssetsManual(QStringLiteral("TLV01"));
    ASSERT_TRUE(waitForMaskClosed());
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_TRUE(screen.errors.isEmpty());
    EXPECT_EQ(screen.mask, (QStringList{QStringLiteral("Assets Downloading|-1"), QStringLiteral("-")}));
}

TEST_F(ResourceUpdate, MissingHotelCodeAsksForItAndTouchesNothing)
{
    // Nothing is waited for because the refusal happens within the call itself, before the mask
    // opens or a request goes out.
    AppUpdateManager2::updateAssetsManual(QString());
    EXPECT_EQ(screen.errors, QStringList{QStringLiteral("请先输入酒店代码")});
    EXPECT_TRUE(screen.mask.isEmpty());
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(read(QStringLiteral("1201.JPG")), QByteArray("old full 1201"));
}

} // namespace
