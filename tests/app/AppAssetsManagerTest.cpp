// The picture lookup: the downloaded copy first, the installed one second, nothing else.
#include "util/AppAssetsManager.h"
#include "util/AssetsUtil.h"

#include "platform/fs/Files.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

using orvalen::util::AppAssetsManager;
using orvalen::util::AssetsUtil;
using platform::core::MaybeText;
using platform::fs::Files;

namespace {

// The kinds differ in where a downloaded copy lies under "assets": photos at the top, thumbnails
// in "middlePic", interface images in "app". Installed copies share one flat folder.
enum class Kind { Food, Thumb, App };
enum class From { Local, Installed, None };

// Lets the tables below run one name through any of the three lookups.
MaybeText lookUp(Kind kind, const MaybeText& name)
{
    switch (kind) {
    case Kind::Food: return AppAssetsManager::getFoodImageUrl(name);
    case Kind::Thumb: return AppAssetsManager::getFoodThumbImageUrl(name);
    case Kind::App: return AppAssetsManager::getAppImageUrl(name);
    }
    // Reached by no listed kind; it gives the function a result on the path after the switch.
    return std::nullopt;
}

// Builds both picture folders in temporary storage. Each file's bytes name its origin, so a test
// can tell which copy was found, not merely that one was. GoogleTest makes a new fixture for each
// test, so files removed in one are back in the next.
class PictureLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Downloaded: a dish photo at the top, its thumbnail, an interface image.
        put(local("1201.JPG"), "local full 1201");
        put(local("middlePic/1201.JPG"), "local thumb 1201");
        put(local("app/loginlogo.png"), "local logo");
        // Only the full photo of 1402 was downloaded; its thumbnail never was.
        put(local("1402.JPG"), "local full 1402");
        // Installed: one flat folder behind all three kinds.
        for (const char* n : {"1201.JPG", "1402.JPG", "1502.JPG", "loginlogo.png", "roombackground.png"})
            put(installed(QString::fromLatin1(n)), QByteArray("installed ") + n);
        // Files outside both folders that a crafted name could try to reach.
        put(QDir(storage.storagePath()).filePath(QStringLiteral("secret.png")), "storage secret");
        put(QDir(storage.appPath()).filePath(QStringLiteral("config.png")), "app secret");
    }

    QString local(const QString& rel) const { return QDir(storage.storagePath()).filePath(QStringLiteral("assets/") + rel); }
    QString installed(const QString& rel) const { return QDir(storage.appPath()).filePath(QStringLiteral("assets/") + rel); }
    static void put(const QString& path, const QByteArray& bytes) { Files::writeBytes(path, bytes); }

    // Which copy an answer points at, by the bytes of the file behind the address.
    static QByteArray contentOf(const MaybeText& url)
    {
        // No address reads as empty bytes, which match none of the contents written in `SetUp`.
        if (!url)
            return {};
        const QUrl u(*url);
        EXPECT_TRUE(u.isLocalFile()) << url->toStdString();
        return Files::readBytes(u.toLocalFile());
    }

    TempStorage storage;
};

// Checks the order of the two places for all three kinds. 1201 and the logo exist in both, 1402
// lacks only its downloaded thumbnail, 1502 and the room background are installed only, and 9999
// is nowhere.
TEST_F(PictureLookup, DownloadedFirstInstalledSecond)
{
    struct Case {
        const char* label;
        Kind kind;
        const char* name;
        const char* content;  // nullptr: none
    };
    // Two rows guard against mixing the kinds: the thumbnail of 1402 must come from the
    // installation although its full photo was downloaded, and 1201 asked for as an interface
    // image must skip both downloaded copies. "middlePic" exists under the downloads, but as a
    // folder.
    const Case cases[] = {
        {"downloaded photo wins", Kind::Food, "1201.JPG", "local full 1201"},
        {"downloaded thumbnail wins", Kind::Thumb, "1201.JPG", "local thumb 1201"},
        {"downloaded interface image wins", Kind::App, "loginlogo.png", "local logo"},
        {"thumbnail never falls back to the full photo", Kind::Thumb, "1402.JPG", "installed 1402.JPG"},
        {"photo not downloaded comes installed", Kind::Food, "1502.JPG", "installed 1502.JPG"},
        {"interface image not downloaded comes installed", Kind::App, "roombackground.png", "installed roombackground.png"},
        {"a thumbnail is not an interface image", Kind::App, "1201.JPG", "installed 1201.JPG"},
        {"in neither place", Kind::Food, "9999.JPG", nullptr},
        {"in neither place, thumbnail", Kind::Thumb, "9999.JPG", nullptr},
        {"a folder is not a picture", Kind::Food, "middlePic", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const MaybeText url = lookUp(c.kind, QString::fromLatin1(c.name));
        if (!c.content) {
            // The streamed text is evaluated only when the check fails, which is when `url` holds
            // a value to print.
            EXPECT_FALSE(url.has_value()) << url->toStdString();
            continue;
        }
        // Ends the test here on failure, since a missing address has no content to compare.
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(contentOf(url), QByteArray(c.content));
    }
}

// Answers must follow the disk and not an earlier lookup. The same name is asked for after its
// downloaded copy is removed and after a new one is written, so a remembered address would show as
// the wrong bytes.
TEST_F(PictureLookup, LooksAgainOnEveryCall)
{
    EXPECT_EQ(contentOf(AppAssetsManager::getAppImageUrl(QStringLiteral("loginlogo.png"))), QByteArray("local logo"));
    // A resource update that drops the folder "app" hands the logo back to the installation.
    Files::remove(local(QStringLiteral("app")));
    EXPECT_EQ(contentOf(AppAssetsManager::getAppImageUrl(QStringLiteral("loginlogo.png"))), QByteArray("installed loginlogo.png"));
    // A picture downloaded while running is found at the next call.
    put(local(QStringLiteral("app/loginlogo.png")), "new logo");
    EXPECT_EQ(contentOf(AppAssetsManager::getAppImageUrl(QStringLiteral("loginlogo.png"))), QByteArray("new logo"));
    Files::remove(installed(QStringLiteral("1502.JPG")));
    // 1502 was never downloaded, so without the installed file neither place has it.
    EXPECT_FALSE(AppAssetsManager::getFoodImageUrl(QStringLiteral("1502.JPG")).has_value());
}

// A name must be a plain file name. Several of these would reach a file that `SetUp` really wrote
// if they were simply joined to a folder, so finding nothing shows that the name was refused, not
// that the file was absent.
TEST_F(PictureLookup, HostileOrEmptyNamesFindNothing)
{
    const QString absoluteSecret = QDir(storage.storagePath()).filePath(QStringLiteral("secret.png"));
    // "../secret.png" leads out of the downloaded "assets" folder, while "../../secret.png" does
    // so from "middlePic" or "app", one level deeper. "middlePic/1201.JPG" stays inside and names
    // a real picture, yet is refused for its separator. The last entry is a good name with a
    // newline added.
    const MaybeText names[] = {
        std::nullopt,
        QString(),
        QStringLiteral("../secret.png"),
        QStringLiteral("../../secret.png"),
        QStringLiteral("..\\secret.png"),
        QStringLiteral("..\\..\\config.png"),
        QStringLiteral("../config.png"),
        QStringLiteral("middlePic/1201.JPG"),
        QStringLiteral("app/loginlogo.png"),
        QStringLiteral("middlePic\\1201.JPG"),
        QStringLiteral("C:secret.png"),
        QStringLiteral("C:\\secret.png"),
        absoluteSecret,
        QStringLiteral("/etc/passwd"),
        QStringLiteral(".."),
        QStringLiteral("."),
        QStringLiteral("1201.JPG\n"),
    };
    for (const MaybeText& name : names) {
        SCOPED_TRACE(name ? name->toStdString() : std::string("<absent>"));
        // All kinds are tried, because the same relative name leads to a different place from each
        // kind's folder.
        for (Kind kind : {Kind::Food, Kind::Thumb, Kind::App})
            EXPECT_FALSE(lookUp(kind, name).has_value());
    }
}

// Ties the lookup's folder to the temporary storage that the fixture above writes into.
TEST(AssetsStorage, LocalPictureFolderIsAssetsOfTheStorageFolder)
{
    TempStorage storage;
    AssetsUtil& util = AssetsUtil::getInstance();
    // Has to hold before the lines below dereference the folder.
    ASSERT_TRUE(util.storageFile().has_value());
    // Canonical paths are compared so that a symbolic link in the temporary path does not make
    // equal folders look different.
    EXPECT_EQ(QDir(*util.storageFile()).canonicalPath(), QDir(storage.storagePath()).canonicalPath());
    EXPECT_EQ(*util.assetsFolder(), QDir(*util.storageFile()).filePath(QStringLiteral("assets")));
    EXPECT_EQ(&util, &AssetsUtil::getInstance());
    // With the instance already in existence, constructing another one must throw.
    EXPECT_THROW(AssetsUtil(), std::runtime_error);
}

} // namespace
