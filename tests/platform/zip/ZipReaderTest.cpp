/*
 * Builds archives in memory and checks what the reader lists, refuses and unpacks. Opening sorts
 * the entries into entries() and rejected(), the latter with a reason each; read() then unpacks
 * one entry up to a size the caller sets. Damage to the archive's structure shows on opening,
 * damage to an entry's content only on reading it.
 */
#include "platform/zip/ZipReader.h"

#include "support/QtPrint.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::zip;

namespace {

using Item = ZipItem;

QStringList names(const std::vector<ZipEntry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e.name;
    return out;
}

} // namespace

TEST(ZipReader, ReadsEntriesOfAPackageInOrder)
{
    const QByteArray zip = buildZip({{"assets/", ""},
                                     {"assets/app/loginlogo.png", "PNG"},
                                     {"A01.JPG", QByteArray(5000, 'j')},
                                     {"middlePic/A01.JPG", "small"},
                                     {"empty.txt", ""}});
    ZipReader r = ZipReader::fromBytes(zip);
    ASSERT_TRUE(r.isOpen()) << r.error().toStdString();
    EXPECT_EQ(names(r.entries()),
              QStringList({"assets/", "assets/app/loginlogo.png", "A01.JPG", "middlePic/A01.JPG", "empty.txt"}));
    EXPECT_TRUE(r.rejected().empty());
    EXPECT_TRUE(r.entries()[0].isDirectory);
    EXPECT_EQ(r.entries()[2].size, 5000);
    auto photo = r.read(r.entries()[2], 1 << 20);
    ASSERT_TRUE(photo.ok()) << photo.error.toStdString();
    EXPECT_EQ(photo.data, QByteArray(5000, 'j'));
    EXPECT_EQ(r.read(r.entries()[4], 10).data, QByteArray());
    // An entry bigger than the caller allows is refused, not read in part.
    auto capped = r.read(r.entries()[2], 4999);
    // The limit is one byte below the entry's 5000, and the refused read hands back no data.
    EXPECT_FALSE(capped.ok());
    EXPECT_TRUE(capped.data.isEmpty());
}

// Entries that would land outside the folder they are unpacked into are never handed out.
TEST(ZipReader, RefusesEntriesThatLeaveTheirFolderAndLinks)
{
    // In "app/../../escape2.png" the first ".." cancels app and the second climbs out, so a check
    // for a leading ".." alone would miss it. The entry marked true is a link, with its target as
    // content.
    const QByteArray zip = buildZip({{"ok/a.png", "a"},
                                     {"../escape.png", "x"},
                                     {"app/../../escape2.png", "x"},
                                     {"/etc/cron.d/evil", "x"},
                                     {"C:/Windows/evil.dll", "x"},
                                     {"app\\..\\..\\evil.png", "x"},
                                     {"app/link", "/etc/passwd", true},
                                     {"..", "x"}});
    ZipReader r = ZipReader::fromBytes(zip);
    ASSERT_TRUE(r.isOpen()) << r.error().toStdString();
    EXPECT_EQ(names(r.entries()), QStringList({"ok/a.png"}));
    struct Expect {
        const char* name;
        const char* reason;
    };
    // Listed in archive order, as rejected() keeps it. The backslash name also climbs out, but the
    // backslash is the reason given.
    const Expect expected[] = {
        {"../escape.png", "the name leaves its folder"},
        {"app/../../escape2.png", "the name leaves its folder"},
        {"/etc/cron.d/evil", "the name is an absolute path"},
        {"C:/Windows/evil.dll", "the name starts with a drive letter"},
        {"app\\..\\..\\evil.png", "the name holds a backslash"},
        {"app/link", "the entry is a link"},
        {"..", "the name leaves its folder"},
    };
    // The sizes must agree before the loop indexes rejected() by position.
    ASSERT_EQ(r.rejected().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(r.rejected()[i].name, QString(expected[i].name));
        EXPECT_EQ(r.rejected()[i].reason, QString(expected[i].reason)) << expected[i].name;
    }
    // A refused entry cannot be read by forging its description.
    ZipEntry forged;
    // A ZipEntry is a plain description anyone can fill in, so read() has to refuse this index
    // itself and not rely on the entry having come from entries().
    forged.index = r.rejected()[0].index;
    forged.name = r.rejected()[0].name;
    EXPECT_FALSE(r.read(forged, 100).ok());
}

TEST(ZipReader, BrokenArchivesGiveErrors)
{
    EXPECT_FALSE(ZipReader::fromBytes("not a zip").isOpen());
    EXPECT_FALSE(ZipReader::fromBytes(QByteArray()).isOpen());
    // An archive without entries is an archive.
    // (libzip writes no file for an archive without entries: the end record alone is one.)
    ZipReader empty = ZipReader::fromBytes(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    // The record is 22 bytes long: its four-byte signature, then zeros for the counts, sizes and
    // offset.
    EXPECT_TRUE(empty.isOpen()) << empty.error().toStdString();
    EXPECT_TRUE(empty.entries().empty());
    const QByteArray zip = buildZip({{"a.txt", QByteArray(20000, 'z')}});
    ZipReader cut = ZipReader::fromBytes(zip.left(zip.size() - 30));
    EXPECT_FALSE(cut.isOpen());
    EXPECT_FALSE(cut.error().isEmpty());
    // Damaged content fails its checksum instead of giving wrong bytes.
    QByteArray damaged = zip;
    // The data follows the local header: 30 bytes, the name and the extra field.
    const auto le16 = [&](int at) { return int(quint8(zip.at(at))) | int(quint8(zip.at(at + 1))) << 8; };
    // Offsets 26 and 28 of the local header hold the lengths of the name and the extra field, low
    // byte first. For "a.txt" without an extra field this gives 30 + 5 + 0 + 5 = 40, the sixth
    // byte of the packed data.
    const qsizetype at = 30 + le16(26) + le16(28) + 5;
    damaged[at] = char(damaged.at(at) ^ 0xFF);
    ZipReader r = ZipReader::fromBytes(damaged);
    // The directory at the end is untouched, so the archive still opens and lists its entry.
    ASSERT_TRUE(r.isOpen());
    ASSERT_EQ(r.entries().size(), 1u);
    EXPECT_FALSE(r.read(r.entries()[0], 1 << 20).ok());
    EXPECT_FALSE(ZipReader::fromFile("/nonexistent/assets.zip").isOpen());
}
