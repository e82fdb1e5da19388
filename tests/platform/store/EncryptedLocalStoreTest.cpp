/*
 * Runs the encrypted store against real files in a temporary storage directory and checks both
 * what the calls return and what lies on disk. The store is reached through static calls and keeps
 * open state for the whole process, so the fixture closes it around each test. Inside a test,
 * closeAll stands in for a restart: the next read has to come from store.bin and store.key. Some
 * tests alter those files between closing and reading, to see that the data is set aside and a new
 * store begins.
 */
#include "platform/store/EncryptedLocalStore.h"
#include "platform/store/StoreError.h"

#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using platform::store::EncryptedLocalStore;

namespace {

// Every byte of every file under `dir`.
QList<QPair<QString, QByteArray>> allFiles(const QString& dir)
{
    // Pairs of path and content, so a failed check can name the file. Files that can't be opened
    // are left out, which is why the caller also asserts that the list isn't empty.
    QList<QPair<QString, QByteArray>> out;
    // Hidden files and subfolders count as well, so a value can't go unnoticed in a side file.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.append({path, f.readAll()});
    }
    return out;
}

// The storage member is built before SetUp and destroyed after TearDown, so both closeAll calls
// run while the temporary directory exists.
class EncryptedLocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override { EncryptedLocalStore::closeAll(); }
    void TearDown() override { EncryptedLocalStore::closeAll(); }
    TempStorage storage;
};

} // namespace

TEST_F(EncryptedLocalStoreTest, PlainValueAppearsNowhereInItsFiles)
{
    const QString password = QStringLiteral("S3cret-密码-hotelPassword-value");
    EncryptedLocalStore::setText("hotelPassword", password);
    EncryptedLocalStore::setText("other", "x");

    const auto files = allFiles(storage.storagePath());
    ASSERT_FALSE(files.isEmpty());
    for (const auto& [path, bytes] : files) {
        EXPECT_FALSE(bytes.contains(password.toUtf8())) << path.toStdString();
        // QString counts UTF-16 units of two bytes, hence size() * 2. This looks for the string as
        // it lies in memory, which the UTF-8 search above would miss.
        const QByteArray utf16(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
        EXPECT_FALSE(bytes.contains(utf16)) << path.toStdString();
        // The ASCII start alone would also reveal a value cut short or written in another encoding
        // that keeps ASCII.
        EXPECT_FALSE(bytes.contains(QByteArray("S3cret"))) << path.toStdString();
        EXPECT_FALSE(bytes.contains(QByteArray("hotelPassword"))) << path.toStdString();  // names are sealed too
    }
    // Two writes of the same value never give the same bytes (a fresh nonce each time).
    const QString data = QDir(EncryptedLocalStore::directory()).filePath("store.bin");
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    // The entry already holds "x", so the content is unchanged and a difference in the file can
    // only come from the sealing.
    EncryptedLocalStore::setText("other", "x");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), first);
}

TEST_F(EncryptedLocalStoreTest, KeyFileIsTheUsersAlone)
{
    EncryptedLocalStore::setText("hotelPassword", "p");
    const QString key = QDir(EncryptedLocalStore::directory()).filePath("store.key");
    ASSERT_TRUE(QFile::exists(key));
    EXPECT_EQ(QFileInfo(key).size(), 32);
    const auto perms = QFile::permissions(key);
    // The mask leaves just the listed bits, so one of them being set makes the result nonzero.
    EXPECT_EQ(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), 0);
    const auto dirPerms = QFile::permissions(EncryptedLocalStore::directory());
    EXPECT_EQ(dirPerms & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup), 0);
}

TEST_F(EncryptedLocalStoreTest, ValuesSurviveARestartAndCanBeRemoved)
{
    EXPECT_FALSE(EncryptedLocalStore::getText("hotelPassword").has_value());
    EncryptedLocalStore::setText("hotelPassword", "first");
    EncryptedLocalStore::setText("hotelPassword", "second");
    // The explicit length is needed because the data starts with a zero byte, where a plain C
    // string would end.
    EncryptedLocalStore::setItem("blob", QByteArray("\x00\x01", 2));
    EncryptedLocalStore::setText("empty", "");
    EncryptedLocalStore::closeAll();

    EXPECT_EQ(EncryptedLocalStore::getText("hotelPassword").value_or("<absent>"), "second");
    EXPECT_EQ(EncryptedLocalStore::getItem("blob").value_or(QByteArray()), QByteArray("\x00\x01", 2));
    // Asserted first, because the next line dereferences the optional.
    ASSERT_TRUE(EncryptedLocalStore::getText("empty").has_value());  // "" is not absent
    EXPECT_EQ(*EncryptedLocalStore::getText("empty"), "");
    EncryptedLocalStore::removeItem("blob");
    // Removing a name that was never stored must pass without an exception.
    EncryptedLocalStore::removeItem("never-there");
    EncryptedLocalStore::closeAll();
    EXPECT_FALSE(EncryptedLocalStore::getItem("blob").has_value());
    EncryptedLocalStore::reset();
    // Closing after reset shows that the values are gone from disk too, not just from memory.
    EncryptedLocalStore::closeAll();
    EXPECT_FALSE(EncryptedLocalStore::getText("hotelPassword").has_value());
}

TEST_F(EncryptedLocalStoreTest, TamperedOrKeylessStoreIsSetAsideNotCrashed)
{
    EncryptedLocalStore::setText("hotelPassword", "p");
    EncryptedLocalStore::closeAll();
    const QDir dir(EncryptedLocalStore::directory());
    {
        QFile f(dir.filePath("store.bin"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        // Flipping one bit keeps the length the same, so only a check over the content can notice
        // the change.
        b[b.size() - 1] = char(b.at(b.size() - 1) ^ 1);
        // readAll left the position at the end; without the seek the bytes would be appended
        // instead of replacing the old ones.
        f.seek(0);
        f.write(b);
    }
    // This read reopens the store, and that is when the damaged file is found and renamed.
    EXPECT_FALSE(EncryptedLocalStore::getText("hotelPassword").has_value());
    EXPECT_TRUE(QFile::exists(dir.filePath("store.bin.unreadable")));
    EncryptedLocalStore::setText("hotelPassword", "new");
    EncryptedLocalStore::closeAll();

    // A lost key makes the old store unreadable; it is kept aside and a new one starts.
    QFile::remove(dir.filePath("store.key"));
    EXPECT_FALSE(EncryptedLocalStore::getText("hotelPassword").has_value());
    EXPECT_TRUE(QFile::exists(dir.filePath("store.bin.unreadable")));  // the first one kept aside stays
    EXPECT_TRUE(QFile::exists(dir.filePath("store.bin.unreadable.2")));
    EncryptedLocalStore::setText("hotelPassword", "again");
    EncryptedLocalStore::closeAll();
    EXPECT_EQ(EncryptedLocalStore::getText("hotelPassword").value_or(""), "again");

    // A key file of the wrong size is no key.
    EncryptedLocalStore::closeAll();
    {
        QFile k(dir.filePath("store.key"));
        ASSERT_TRUE(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
        k.write("short");
    }
    EXPECT_FALSE(EncryptedLocalStore::getText("hotelPassword").has_value());
}

TEST_F(EncryptedLocalStoreTest, EachStorageDirectoryHasItsOwnStore)
{
    EncryptedLocalStore::setText("hotelPassword", "one");
    {
        TempStorage other;
        // There is no closeAll here: the store has to notice by itself that the storage directory
        // has changed.
        EXPECT_FALSE(EncryptedLocalStore::getText("hotelPassword").has_value());
        EncryptedLocalStore::setText("hotelPassword", "two");
    }
    // Points the application back to the first directory, which the inner TempStorage had
    // replaced.
    platform::core::AppPaths::setStorageDirectory(storage.storagePath());
    EXPECT_EQ(EncryptedLocalStore::getText("hotelPassword").value_or(""), "one");
}
