// The resource file list: where a resource file lies, the version check and the file-by-file
// update against a scripted server.
#include "event/ResourceLoadEvent.h"
#include "util/ResourceLoadUtil.h"

#include "platform/fs/Files.h"
#include "support/EventLoopWait.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QDir>
#include <gtest/gtest.h>

using orvalen::event::ResourceLoadEvent;
using orvalen::util::ResourceLoadUtil;
using platform::fs::Files;

namespace {

// Tests the two steps of ResourceLoadUtil against a loopback server: check() compares the stored
// resource.xml with the server's, and update() then fetches the files whose version differs and
// stores the new list. Both answer by events, which the fixture copies into Seen records in order
// of arrival, because an event should not be relied on after its listener returns. A test scripts
// remoteList, and if needed a local list, before checkAndWait(), and calls updateAndWait() only
// after that. The utility is a singleton and is reset around each fixture test.
struct Seen {
    QString type;
    QString name;
    int progressValue = 0;
    bool available = false;
    bool force = false;
};

// A null dirname leaves the element out altogether instead of writing an empty one. The values go
// in unescaped, so they must not contain XML markup.
QByteArray fileXml(const char* name, const char* version, const char* url, const char* dirname = nullptr)
{
    QByteArray out = QByteArray("<file><name>") + name + "</name><version>" + version + "</version>";
    if (dirname)
        out += QByteArray("<dirname>") + dirname + "</dirname>";
    return out + "<url>" + url + "</url></file>";
}

// Without a third argument the list says force="false", so a forced update in such a test comes
// from the utility and not from the server.
QByteArray listXml(const char* version, const QByteArray& files, const char* force = "false")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources version=\"") + version + "\" description=\"语言文件\" force=\"" +
           force + "\">" + files + "</resources>";
}

class ResourceFileList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, so that the folder, the address and the listeners below are set
        // on a fresh singleton.
        util().resetForTests();
        util().storageFile = QDir(storage.storagePath()).filePath(QStringLiteral("res"));
        util().remoteResourceXmlUrl = server.url(QStringLiteral("/res/resource.xml"));
        for (const char* t : {"checkResult", "checkFault", "updateResult", "updateFault", "updateProgress"})
            util().addEventListener(QString::fromLatin1(t), [this](platform::events::Event& e) {
                // The cast relies on the five types listened to being sent only as
                // ResourceLoadEvent.
                auto& r = static_cast<ResourceLoadEvent&>(e);
                seen.push_back({r.type(), r.name, r.progressValue, r.available, r.force});
            });
        // The lambda reads remoteList at each request, so a test may set or change it after SetUp.
        server.route("/res/resource.xml", [this](const auto&) { return LoopbackHttpServer::Response::text(200, remoteList); });
        // Any other path answers with its own name, so the content of a stored file shows which
        // address it came from.
        server.setFallback([](const LoopbackHttpServer::Request& r) {
            return LoopbackHttpServer::Response::text(200, "content of " + r.path);
        });
    }
    // The singleton outlives the fixture, whose address the listeners hold, so it is reset here
    // while the fixture still exists.
    void TearDown() override { util().resetForTests(); }

    static ResourceLoadUtil& util() { return ResourceLoadUtil::getInstance(); }
    QString stored(const QString& rel) const { return QDir(*util().storageFile).filePath(rel); }
    void writeLocalList(const QByteArray& xml) { Files::writeBytes(stored(QStringLiteral("resource.xml")), xml); }

    // Clears the old events first, so that seen[0] belongs to this check. Result and fault both
    // end the wait; the caller tells them apart by type.
    bool checkAndWait()
    {
        seen.clear();
        util().check();
        return waitUntil([&] { return !seen.empty(); });
    }
    // Progress events come before the end, so the wait looks for updateResult as the last event
    // instead of for any event.
    bool updateAndWait()
    {
        seen.clear();
        util().update();
        return waitUntil([&] { return !seen.empty() && seen.back().type == QLatin1String("updateResult"); });
    }
    // Lists the requests in the order they arrived, without those for the list itself.
    QStringList fetchedPaths() const
    {
        QStringList out;
        for (const auto& r : server.requests())
            if (r.path != "/res/resource.xml")
                out << QString::fromLatin1(r.path);
        return out;
    }

    TempStorage storage;
    LoopbackHttpServer server;
    QByteArray remoteList;
    std::vector<Seen> seen;
};

TEST_F(ResourceFileList, FirstCheckWithoutLocalListFetchesEveryFile)
{
    // Covers three kinds of address. A relative one is resolved against the list's own folder, so
    // "lang/zh_CN.xml" becomes "/res/lang/zh_CN.xml", while a full address is taken as it is and
    // leads to "/other/en_US.xml".
    remoteList = listXml("3", fileXml("Language.xml", "1", "Language.xml") + fileXml("zh_CN.xml", "2", "lang/zh_CN.xml", "language") +
                                  fileXml("en_US.xml", "1", QByteArray(server.url(QStringLiteral("/other/en_US.xml")).toLatin1())));
    ASSERT_TRUE(checkAndWait());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, QStringLiteral("checkResult"));
    EXPECT_TRUE(seen[0].available);
    // True although the list says "false": with no local list the update is forced.
    EXPECT_TRUE(seen[0].force);
    EXPECT_EQ(util().latestVersionNumber, QStringLiteral("3"));
    EXPECT_EQ(util().description, QStringLiteral("语言文件"));

    ASSERT_TRUE(updateAndWait());
    EXPECT_EQ(fetchedPaths(), (QStringList{QStringLiteral("/res/Language.xml"), QStringLiteral("/res/lang/zh_CN.xml"), QStringLiteral("/other/en_US.xml")}));
    // A file without a folder lands at the top of the storage folder.
    EXPECT_EQ(Files::readBytes(stored(QStringLiteral("Language.xml"))), QByteArray("content of /res/Language.xml"));
    // The folder on disk comes from dirname and not from the address: fetched from "lang", stored
    // under "language".
    EXPECT_EQ(Files::readBytes(stored(QStringLiteral("language/zh_CN.xml"))), QByteArray("content of /res/lang/zh_CN.xml"));
    // The list is kept byte for byte, as what the next check compares with.
    EXPECT_EQ(Files::readBytes(stored(QStringLiteral("resource.xml"))), remoteList);
    std::vector<int> progress;
    for (const Seen& s : seen)
        if (s.type == QLatin1String("updateProgress"))
            progress.push_back(s.progressValue);
    // Percentages are cut, not rounded: 1 of 3 gives 33, 2 of 3 gives 66 and not 67, 3 of 3 gives
    // 100.
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    // The synchronised copy now answers before the installed one.
    EXPECT_EQ(util().getFile(QStringLiteral("zh_CN.xml")), stored(QStringLiteral("language/zh_CN.xml")));
}

TEST_F(ResourceFileList, OnlyChangedFilesAreFetched)
{
    writeLocalList(listXml("1", fileXml("a.xml", "1", "a.xml") + fileXml("b.xml", "1", "b.xml") + fileXml("c.xml", "1", "c.xml") +
                                    fileXml("d.xml", "1", "d.xml")));
    remoteList = listXml("2", fileXml("a.xml", "1", "a.xml") + fileXml("b.xml", "1", "b.xml") + fileXml("c.xml", "2", "c.xml") +
                                  fileXml("d.xml", "1", "d.xml"));
    ASSERT_TRUE(checkAndWait());
    EXPECT_TRUE(seen[0].available);
    EXPECT_FALSE(seen[0].force);
    EXPECT_EQ(util().curVersionNumber, QStringLiteral("1"));
    ASSERT_TRUE(updateAndWait());
    // One progress event and the final result: the three unchanged files send nothing.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, QStringLiteral("updateProgress"));
    EXPECT_EQ(seen[0].name, QStringLiteral("c.xml"));
    // Progress goes by the position in the whole list, skipped files included: c.xml is third of
    // four, so 3 * 100 / 4 = 75.
    EXPECT_EQ(seen[0].progressValue, 75);
    EXPECT_EQ(fetchedPaths(), QStringList{QStringLiteral("/res/c.xml")});
}

TEST_F(ResourceFileList, SameVersionOffersNothing)
{
    // a.xml differs, 9 against 1, but the two lists carry the same version 5, and that alone
    // decides whether an update is offered.
    remoteList = listXml("5", fileXml("a.xml", "9", "a.xml"), "true");
    writeLocalList(listXml("5", fileXml("a.xml", "1", "a.xml")));
    ASSERT_TRUE(checkAndWait());
    EXPECT_FALSE(seen[0].available);
    EXPECT_TRUE(seen[0].force) << "the server's own wish";
    seen.clear();
    // Called directly, because updateAndWait() would wait for an event that must not come.
    util().update();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(fetchedPaths().isEmpty());
}

TEST_F(ResourceFileList, BadListOrDeadServerIsACheckFault)
{
    // The tag is never closed, so the list arrives with status 200 but cannot be parsed; the 404
    // below covers the other way to fail.
    remoteList = "<resources version=\"1\"";
    ASSERT_TRUE(checkAndWait());
    EXPECT_EQ(seen[0].type, QStringLiteral("checkFault"));
    EXPECT_FALSE(util().available);
    server.route("/res/resource.xml", [](const auto&) { return LoopbackHttpServer::Response::text(404, "none"); });
    ASSERT_TRUE(checkAndWait());
    EXPECT_EQ(seen[0].type, QStringLiteral("checkFault"));
    util().remoteResourceXmlUrl.reset();
    seen.clear();
    util().check();
    EXPECT_TRUE(seen.empty()) << "no address: no check";
}

TEST_F(ResourceFileList, FailedFileKeepsItsCopyAndEscapingNamesAreNeverWritten)
{
    Files::writeBytes(stored(QStringLiteral("b.xml")), "old b");
    writeLocalList(listXml("1", fileXml("b.xml", "1", "b.xml")));
    // b.xml has a newer version but its download fails. The last four entries try to leave the
    // storage folder: by the name, by a parent folder, by an absolute folder and by a backslash.
    remoteList = listXml("2", fileXml("a.xml", "1", "a.xml") + fileXml("b.xml", "2", "broken/b.xml") +
                                  fileXml("../escape.xml", "1", "x.xml") + fileXml("escape2.xml", "1", "x.xml", "../up") +
                                  fileXml("abs.xml", "1", "x.xml", "/tmp") + fileXml("win.xml", "1", "x.xml", "..\\up"));
    server.route("/res/broken/b.xml", [](const auto&) { return LoopbackHttpServer::Response::text(500, "no"); });
    ASSERT_TRUE(checkAndWait());
    // updateResult still arrives, so neither a failed file nor a refused name breaks off the
    // update.
    ASSERT_TRUE(updateAndWait());
    EXPECT_EQ(Files::readBytes(stored(QStringLiteral("a.xml"))), QByteArray("content of /res/a.xml"));
    EXPECT_EQ(Files::readBytes(stored(QStringLiteral("b.xml"))), QByteArray("old b"));
    // The storage folder is "res", so "res/../escape.xml" would land directly in the storage path,
    // and "../up" would land beside "res".
    EXPECT_FALSE(Files::exists(QDir(storage.storagePath()).filePath(QStringLiteral("escape.xml"))));
    EXPECT_FALSE(Files::exists(QDir(storage.storagePath()).filePath(QStringLiteral("up/escape2.xml"))));
    EXPECT_FALSE(Files::exists(QStringLiteral("/tmp/abs.xml")));
    EXPECT_EQ(Files::readBytes(stored(QStringLiteral("resource.xml"))), remoteList) << "the list is stored all the same";
    // The lookup never answers a place outside the storage folder either.
    EXPECT_EQ(util().getFile(QStringLiteral("escape2.xml")), std::nullopt);
    EXPECT_EQ(util().getFile(QStringLiteral("../escape.xml")), std::nullopt);
}

TEST(ResourceFileLookup, WithoutCheckTheInstalledLanguageFolderAnswers)
{
    TempStorage storage;
    ResourceLoadUtil::getInstance().resetForTests();
    const QString folder = QDir(storage.appPath()).filePath(QStringLiteral("assets/locale/language"));
    EXPECT_EQ(ResourceLoadUtil::installedLanguageFolder(), folder);
    // Asked before the file exists: the lookup answers only for a file that is there, not for any
    // path it could build.
    EXPECT_EQ(ResourceLoadUtil::getInstance().getFile(QStringLiteral("Language.xml")), std::nullopt);
    Files::writeBytes(QDir(folder).filePath(QStringLiteral("Language.xml")), "<languages/>");
    // This file really exists one level above the language folder, so "../secret.xml" below is
    // turned down for its path and not because nothing is there.
    Files::writeBytes(QDir(storage.appPath()).filePath(QStringLiteral("assets/locale/secret.xml")), "x");
    struct Case {
        platform::core::MaybeText name;
        bool found;
    };
    const Case cases[] = {
        {QStringLiteral("Language.xml"), true},
        {QStringLiteral("zh_CN.xml"), false},
        {QString(), false},
        {std::nullopt, false},
        {QStringLiteral("../secret.xml"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or(QStringLiteral("<absent>")).toStdString());
        const auto f = ResourceLoadUtil::getInstance().getFile(c.name);
        EXPECT_EQ(f.has_value(), c.found);
        if (c.found)
            EXPECT_EQ(*f, QDir(folder).filePath(*c.name));
    }
}

} // namespace
