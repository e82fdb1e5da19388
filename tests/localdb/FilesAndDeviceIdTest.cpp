// Database files, folders and the device id on a clean and an upgraded installation.
#include "LocalDbFixture.h"

#include "localdb/FilePathUtil.h"
#include "localdb/LocalDBUtil.h"
#include "localdb/LocalEntityManager.h"
#include "localdb/UUIDUtil.h"

#include "platform/fs/Files.h"
#include "platform/store/LocalObjectStore.h"
#include "platform/util/UniqueId.h"
#include "support/ReadOnlyFile.h"

#include <QDir>
#include <QFile>

using namespace orvalen::localdb;
using platform::fs::Files;

namespace {

// Checks where database files and resource folders lie, what a ServerUrl.db holds when it is new,
// taken over, empty or read-only, and that the device id stays the same. Each test starts from the
// fixture's fresh storage directory, and some then move the application or storage directory.
// Those moves have to come before the call under test, which looks for its files under the
// directories set at that moment. Connections opened by name are kept and shared, so a later call
// can find or close an earlier one.
class FilesAndDeviceId : public localdbtest::LocalDbTest {};

TEST_F(FilesAndDeviceId, DatabasePathsLieInTheDbFolderWhichIsCreatedOnFirstUse)
{
    // The expected texts are built with native separators because the comparison is on plain
    // strings, where a different slash would fail.
    const QString s = QDir::toNativeSeparators(storage->storagePath());
    EXPECT_EQ(FilePathUtil::getDBUrl("LocalStore.db"), s + QDir::separator() + "db" + QDir::separator() + "LocalStore.db");
    EXPECT_TRUE(Files::isDirectory(s + "/db"));
    EXPECT_EQ(FilePathUtil::RESOURCE_FULL_PATH(), s + QDir::separator() + "Veltra_resource" + QDir::separator());
    // Asking for the resource path only builds the text; unlike the db folder, this one is not
    // created by the question.
    EXPECT_FALSE(Files::exists(FilePathUtil::RESOURCE_FULL_PATH()));
    EXPECT_EQ(FilePathUtil::BCKIMG_PATH(), s + QDir::separator() + "Veltra_img" + QDir::separator());
}

TEST_F(FilesAndDeviceId, ModulesFolderOfADebugBuildIsTwoLevelsAboveTheStorage)
{
    EXPECT_TRUE(FilePathUtil::MODULES_FULL_PATH().endsWith("Veltra_modules" + QString(QDir::separator())));
    // The fixture's session callbacks read this field at call time, so setting it is enough and
    // nothing has to be installed again.
    session.update = "debug";
    QDir up(storage->storagePath());
    up.cdUp();
    up.cdUp();
    const QString sep = QDir::separator();
    // The kept path is worked out again only for another storage directory, so ask afresh.
    TempStorage other;
    QDir up2(other.storagePath());
    up2.cdUp();
    up2.cdUp();
    QString base = QDir::toNativeSeparators(up2.path());
    // A root directory already ends with the separator: from "/a/b" two steps up give "/", and
    // adding another would make "//VeltraModules". From "/r/a/b" the base is "/r", which does need
    // one.
    if (!base.endsWith(sep))
        base += sep;
    EXPECT_EQ(FilePathUtil::MODULES_FULL_PATH(), base + "VeltraModules" + sep + "bin-debug" + sep);
}

TEST_F(FilesAndDeviceId, NewServerUrlDatabaseGetsItsTableAndIndexAndNoProbeTable)
{
    auto conn = LocalDBUtil::getServerUrlDBConnection();
    ASSERT_TRUE(conn);
    EXPECT_TRUE(conn->hasTable("server_url"));
    EXPECT_FALSE(conn->hasTable("test"));
    EXPECT_TRUE(conn->indexes("server_url").contains("SERVER_URL_CODE"));
    QStringList cols;
    // Joining name and type in column order lets one comparison pin the names, the types and their
    // sequence.
    for (const auto& c : conn->columns("server_url"))
        cols << c.name + ":" + c.type;
    EXPECT_EQ(cols.join(' '), "id:INTEGER code:TEXT url:TEXT urlName:TEXT isSys:TEXT isSelected:TEXT speed:NUMERIC");
    conn->close();
}

TEST_F(FilesAndDeviceId, OlderInstallationsDatabaseIsCopiedAndUsedAsItIs)
{
    // The application directory sits in a holder folder; an older installation left db/ there.
    const QString holder = storage->appPath();
    Files::createDirectory(holder + "/app");
    platform::core::AppPaths::setApplicationDirectory(holder + "/app");
    const QString oldDb = holder + "/db/ServerUrl.db";
    // SQLite creates a missing database file but not a missing folder, so this has to come before
    // the open.
    Files::createDirectory(holder + "/db");
    {
        auto old = platform::sql::Connection::open(oldDb);
        old.execute("CREATE TABLE legacy (x TEXT)");
        old.execute("INSERT INTO legacy VALUES ('kept')");
        old.close();
    }
    // The storage directory must lie under the same holder for the path swap to apply.
    platform::core::AppPaths::setStorageDirectory(holder + "/store");
    auto conn = LocalDBUtil::getServerUrlDBConnection();
    ASSERT_TRUE(conn);
    EXPECT_TRUE(conn->hasTable("legacy"));
    // The missing table shows that the copied file skips the set-up a new database gets, even
    // though its own schema is a different one.
    EXPECT_FALSE(conn->hasTable("server_url"));
    EXPECT_EQ(conn->execute("SELECT x FROM legacy").rows.at(0).at(0).toString(), "kept");
    conn->close();
}

TEST_F(FilesAndDeviceId, TheReopeningVariantClosesTheKeptConnectionAndCopiesNoOlderDatabase)
{
    const QString holder = storage->appPath();
    Files::createDirectory(holder + "/app");
    platform::core::AppPaths::setApplicationDirectory(holder + "/app");
    Files::createDirectory(holder + "/db");
    {
        auto old = platform::sql::Connection::open(holder + "/db/Side.db");
        old.execute("CREATE TABLE legacy (x TEXT)");
        old.close();
    }
    platform::core::AppPaths::setStorageDirectory(holder + "/store");

    // This is a handle on the kept connection, not a connection of its own, which is why closing
    // by name further down shows in it.
    auto first = LocalSQLConnection::getLocalEntityManagerAsync("Side").sqlConnection();
    ASSERT_TRUE(first.isOpen());
    EXPECT_FALSE(first.hasTable("legacy")) << "a fresh file in the database folder, not the older installation's";
    first.execute("CREATE TABLE t (x TEXT)");
    // The row has to outlive the close that the next call causes; reading it back proves that the
    // same file was reopened rather than a new one made.
    first.execute("INSERT INTO t VALUES ('one')");

    auto second = LocalSQLConnection::getLocalEntityManagerAsync("Side").sqlConnection();
    EXPECT_FALSE(first.isOpen()) << "the kept connection is closed before the name is opened again";
    ASSERT_TRUE(second.isOpen());
    EXPECT_EQ(second.execute("SELECT x FROM t").rows.at(0).at(0).toString(), "one");
    EXPECT_EQ(LocalSQLConnection::getLocalEntityManager("Side").sqlConnection().execute("SELECT x FROM t").rows.size(), 1u)
        << "the plain variant finds the reopened connection";

    const QString elsewhere = storage->storagePath() + "/other.sqlite";
    auto byPath = LocalSQLConnection::getLocalEntityManagerAsync(elsewhere).sqlConnection();
    ASSERT_TRUE(byPath.isOpen());
    EXPECT_TRUE(Files::exists(elsewhere)) << "a name with a separator is a path, kept as given";
}

TEST_F(FilesAndDeviceId, ExistingFileWithoutTheTableGetsNone)
{
    // A file of zero bytes is a valid empty SQLite database. It opens normally, but because the
    // file was already there, no table is added.
    Files::writeBytes(FilePathUtil::getDBUrl("ServerUrl.db"), QByteArray());
    auto conn = LocalDBUtil::getServerUrlDBConnection();
    ASSERT_TRUE(conn);
    EXPECT_FALSE(conn->hasTable("server_url"));
    conn->close();
}

TEST_F(FilesAndDeviceId, ReadOnlyServerUrlDatabaseGivesNone)
{
    const QString path = FilePathUtil::getDBUrl("ServerUrl.db");
    // The first call creates the file with its table, so the later failure can come only from the
    // lost write permission and not from a missing file.
    LocalDBUtil::getServerUrlDBConnection()->close();
    // Made immutable as well when the suite runs as root, so the case holds there too.
    const ReadOnlyFile readOnly(path);
    if (!readOnly.holds())
        GTEST_SKIP() << "this machine cannot make a file read-only";
    // The answer is an empty optional, not a connection that can read but fails on its first
    // write.
    EXPECT_FALSE(LocalDBUtil::getServerUrlDBConnection().has_value());
}

TEST_F(FilesAndDeviceId, DeviceIdIsMadeOnceAndSurvivesARestart)
{
    const QString id = UUIDUtil::getUUID();
    // The prefix "IOS-" takes 4 of the 40 characters and leaves 36 for the unique id, which is why
    // the check below starts at index 4.
    EXPECT_EQ(id.size(), 40);
    EXPECT_TRUE(id.startsWith("IOS-"));
    EXPECT_TRUE(platform::util::UniqueId::isWellFormed(id.mid(4)));
    EXPECT_EQ(UUIDUtil::getUUID(), id);
    // Another store object reads the file again, as a restart would.
    EXPECT_EQ(platform::store::LocalObjectStore::getLocal("com.orvalen.uuid")->get("comorvalenuuid").toString(), id);
}

} // namespace
