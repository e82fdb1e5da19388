// The tiles' thumbnail cache: one decode per picture while it stays recent, a bounded number
// kept, and none for a file that is missing or no picture.
#include "renderer/DishThumbnailCache.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using orvalen::renderer::DishThumbnailCache;

namespace {

TEST(DishThumbnailCache, KeepsOnlyTheMostRecentPictures)
{
    // The cache is static and shared by the whole process, so entries left by an earlier test are
    // dropped before anything is counted.
    DishThumbnailCache::clear();
    QTemporaryDir dir;
    const auto address = [&](int i) { return QUrl::fromLocalFile(dir.filePath(QStringLiteral("%1.JPG").arg(i))).toString(); };
    // Ten files more than there are places, so that asking for each of them once must push the
    // earliest out.
    const int n = int(DishThumbnailCache::CAPACITY) + 10;
    QImage pic(16, 12, QImage::Format_RGB32);
    for (int i = 0; i < n; ++i) {
        pic.fill(QColor::fromHsv(i * 3 % 360, 200, 200));
        ASSERT_TRUE(pic.save(dir.filePath(QStringLiteral("%1.JPG").arg(i)), "JPG"));
    }
    const auto first = DishThumbnailCache::get(address(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 16);
    EXPECT_EQ(DishThumbnailCache::get(address(0)), first) << "decoded once while recent";
    // Picture 0 is followed by CAPACITY + 9 others, more than there are places, so it is gone when
    // the loop ends.
    for (int i = 1; i < n; ++i)
        ASSERT_TRUE(DishThumbnailCache::get(address(i)));
    EXPECT_EQ(DishThumbnailCache::size(), DishThumbnailCache::CAPACITY);
    EXPECT_NE(DishThumbnailCache::get(address(0)), first) << "released, decoded again";
    EXPECT_EQ(DishThumbnailCache::size(), DishThumbnailCache::CAPACITY);

    QFile junk(dir.filePath(QStringLiteral("junk.JPG")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_FALSE(DishThumbnailCache::get(QUrl::fromLocalFile(junk.fileName()).toString()));
    EXPECT_FALSE(DishThumbnailCache::get(QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.JPG"))).toString()));
    // Leaves nothing behind in the shared cache for a later test, as the pictures' folder is
    // deleted together with dir.
    DishThumbnailCache::clear();
}

} // namespace
