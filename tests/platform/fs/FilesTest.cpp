#include "platform/fs/FileError.h"
#include "platform/fs/Files.h"

#include "support/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::fs::FileError;
using platform::fs::Files;

TEST(Files, ResolveInsideRefusesPathsThatLeaveTheFolder)
{
    struct Case {
        const char* relative;
        const char* expected;  // nullptr: refused
    };
    const Case cases[] = {
        {"app/loginlogo.png", "/base/app/loginlogo.png"},
        {"./a/./b.txt", "/base/a/b.txt"},
        {"middlePic/", "/base/middlePic"},
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"a/../b", nullptr},  // any ".." step is refused, even one that stays inside
        {"/etc/passwd", nullptr},
        {"C:/windows", nullptr},
        {"c:evil", nullptr},
        {"a\\..\\b", nullptr},
        {"", nullptr},
        {".", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = Files::resolveInside("/base", c.relative);
        if (c.expected) {
            ASSERT_TRUE(got.has_value()) << c.relative;
            EXPECT_EQ(*got, QString(c.expected)) << c.relative;
        } else {
            EXPECT_FALSE(got.has_value()) << c.relative << " gave " << got.value_or("").toStdString();
        }
    }
    EXPECT_EQ(Files::resolve("/base/db", "../x.db"), "/base/x.db");
    EXPECT_EQ(Files::resolve("/base", "/abs/y"), "/abs/y");
}

TEST(Files, WriteReadAppendTextAndBytes)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("deep/er/pexolog.txt");
    Files::writeText(path, QStringLiteral("程序启动"));
    EXPECT_EQ(Files::readText(path), QStringLiteral("程序启动"));
    EXPECT_EQ(Files::size(path), 12);  // UTF-8 bytes
    Files::appendText(path, "\r\nnext");
    EXPECT_EQ(Files::readText(path), QStringLiteral("程序启动\r\nnext"));
    Files::appendBytes(QDir(dir.path()).filePath("new/raw.bin"), QByteArray("\x00\x02", 2));
    EXPECT_EQ(Files::readBytes(QDir(dir.path()).filePath("new/raw.bin")), QByteArray("\x00\x02", 2));
    // A byte-order mark at the front is not part of the text.
    Files::writeBytes(path, "\xEF\xBB\xBF<a/>");
    EXPECT_EQ(Files::readText(path), "<a/>");
    EXPECT_THROW(Files::readBytes(path, 3), FileError);
    EXPECT_EQ(Files::readBytes(path, 7).size(), 7);
}

TEST(Files, MissingFilesAndFoldersGiveErrorsWithThePath)
{
    QTemporaryDir dir;
    const QString missing = QDir(dir.path()).filePath("config.xml");
    try {
        Files::readText(missing);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_TRUE(e.message().contains(missing));
    }
    EXPECT_THROW(Files::list(QDir(dir.path()).filePath("none")), FileError);
    EXPECT_THROW(Files::writeText(dir.path(), "x"), FileError);  // a folder is not a file
    EXPECT_FALSE(Files::exists(missing));
    EXPECT_EQ(Files::size(missing), -1);
    EXPECT_NO_THROW(Files::remove(missing));  // nothing to delete is fine
}

TEST(Files, CopyNeverOverwritesUnlessAsked)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    Files::writeText(d.filePath("old/db/ServerUrl.db"), "old");
    Files::writeText(d.filePath("new/db/ServerUrl.db"), "new");
    EXPECT_THROW(Files::copy(d.filePath("old/db/ServerUrl.db"), d.filePath("new/db/ServerUrl.db")), FileError);
    EXPECT_EQ(Files::readText(d.filePath("new/db/ServerUrl.db")), "new");
    Files::copy(d.filePath("old/db/ServerUrl.db"), d.filePath("new/db/ServerUrl.db"), true);
    EXPECT_EQ(Files::readText(d.filePath("new/db/ServerUrl.db")), "old");
    Files::copy(d.filePath("old/db/ServerUrl.db"), d.filePath("other/x.db"));
    EXPECT_TRUE(Files::isFile(d.filePath("other/x.db")));
    EXPECT_THROW(Files::copy(d.filePath("old/db/ServerUrl.db"), d.filePath("other")), FileError);
    Files::move(d.filePath("other/x.db"), d.filePath("moved/y.db"));
    EXPECT_FALSE(Files::exists(d.filePath("other/x.db")));
    EXPECT_EQ(Files::readText(d.filePath("moved/y.db")), "old");
}

TEST(Files, MovingOrCopyingAFileOntoItselfKeepsIt)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString file = d.filePath("db/LocalStore.db");
    Files::writeText(file, "kept");
    ASSERT_TRUE(QFile::link(file, d.filePath("link.db")));
    const QString sameFile[] = {file, d.filePath("db/../db/./LocalStore.db"), d.filePath("link.db")};
    for (const QString& to : sameFile) {
        SCOPED_TRACE(to.toStdString());
        Files::move(file, to, true);
        EXPECT_EQ(Files::readText(file), "kept");
        Files::copy(file, to, true);
        EXPECT_EQ(Files::readText(file), "kept");
    }
}

TEST(Files, RemovingAFolderRemovesLinksButNotWhatTheyPointAt)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    Files::writeText(d.filePath("keep/precious.txt"), "keep");
    Files::writeText(d.filePath("assets/app/logo.png"), "png");
    ASSERT_TRUE(QFile::link(d.filePath("keep"), d.filePath("assets/link")));
    EXPECT_TRUE(Files::isSymbolicLink(d.filePath("assets/link")));
    EXPECT_EQ(Files::list(d.filePath("assets")), QStringList({"app", "link"}));
    Files::remove(d.filePath("assets"));
    EXPECT_FALSE(Files::exists(d.filePath("assets")));
    EXPECT_EQ(Files::readText(d.filePath("keep/precious.txt")), "keep");
    Files::createDirectory(d.filePath("a/b/c"));
    EXPECT_TRUE(Files::isDirectory(d.filePath("a/b/c")));
    EXPECT_THROW(Files::createDirectory(d.filePath("keep/precious.txt")), FileError);
}
