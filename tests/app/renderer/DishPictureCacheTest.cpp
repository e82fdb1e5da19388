// The dish picture caches: one decode per picture while it stays recent, a bounded number
// kept, and none for a file that is missing or no picture.
#include "renderer/DishPictureCache.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using orvalen::renderer::DishPictureCache;

namespace {

TEST(DishPictureCache, KeepsOnlyTheMostRecentPictures)
{
    // A small capacity of 8 keeps the test short: the loops below then work with 18 files.
    DishPictureCache cache(8);
    QTemporaryDir dir;
    const auto address = [&](int i) { return QUrl::fromLocalFile(dir.filePath(QStringLiteral("%1.JPG").arg(i))).toString(); };
    const int n = int(cache.capacity()) + 10;
    QImage pic(16, 12, QImage::Format_RGB32);
    for (int i = 0; i < n; ++i) {
        pic.fill(QColor::fromHsv(i * 3 % 360, 200, 200));
        ASSERT_TRUE(pic.save(dir.filePath(QStringLiteral("%1.JPG").arg(i)), "JPG"));
    }
    const auto first = cache.get(address(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 16);
    EXPECT_EQ(cache.get(address(0)), first) << "decoded once while recent";
    // Picture 0 was asked for last, and 17 others now pass through 8 places, so only pictures 10
    // to 17 can still be held.
    for (int i = 1; i < n; ++i)
        ASSERT_TRUE(cache.get(address(i)));
    EXPECT_EQ(cache.size(), cache.capacity());
    // This miss decodes picture 0 anew and has to push another out, which is why the size is
    // checked once more.
    EXPECT_NE(cache.get(address(0)), first) << "released, decoded again";
    EXPECT_EQ(cache.size(), cache.capacity());

    QFile junk(dir.filePath(QStringLiteral("junk.JPG")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The file exists and carries a picture's extension, so only its content can make the decode
    // fail; gone.JPG below was never written.
    junk.write("not a picture");
    junk.close();
    EXPECT_FALSE(cache.get(QUrl::fromLocalFile(junk.fileName()).toString()));
    EXPECT_FALSE(cache.get(QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.JPG"))).toString()));
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_LE(DishPictureCache::photos().capacity(), 3u) << "full pictures are big: only a few are kept";
}

} // namespace
