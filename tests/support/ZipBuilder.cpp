/*
 * Writes the items through libzip into a temporary file and hands back that file's bytes. Problems
 * on the way are reported as test failures of the calling test, not through the return value.
 */
#include "ZipBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

QByteArray buildZip(const std::vector<ZipItem>& items)
{
    // libzip writes no file for an archive without entries: its one record, by hand.
    if (items.empty())
        return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(QDir(dir.path()).filePath("t.zip"));
    int err = 0;
    zip_t* za = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(za, nullptr);
    for (const ZipItem& it : items) {
        zip_int64_t idx;
        if (it.name.endsWith('/')) {
            idx = zip_dir_add(za, it.name.constData(), ZIP_FL_ENC_RAW);
        } else {
            // The last argument 0 leaves the bytes with the caller. libzip reads them only in
            // zip_close(), so `items` has to stay unchanged until then.
            zip_source_t* src = zip_source_buffer(za, it.content.constData(), zip_uint64_t(it.content.size()), 0);
            idx = zip_file_add(za, it.name.constData(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        }
        EXPECT_GE(idx, 0) << it.name.constData() << ": " << zip_strerror(za);
        // The Unix file mode sits in the upper 16 bits of the attributes, hence the shift. For a
        // link entry the content is the path it points to.
        if (it.link)
            zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // The archive reaches the disk here, so it can be read back only after this call.
    EXPECT_EQ(zip_close(za), 0);
    QFile f(QString::fromLocal8Bit(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
