// The picture component on the headless stage: fill modes, corners and nine-slice on pixels,
// the kinds of source, loading from files on the fake clock, the picture cache, and a late
// picture after the source moved on.
#include "ui/UiFixture.h"

#include "ui/component/Image.h"
#include "ui/core/UIComponent.h"
#include "ui/manager/CacheManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <QTemporaryDir>

using namespace pexo;
using pexo::component::BitmapClass;
using pexo::component::Image;
using pexo::component::ImageSource;
using pexo::manager::CacheManager;
using pexo::test::rgbAt;
using platform::display::Bitmap;
using platform::display::BitmapData;

namespace {

constexpr quint32 kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// Four coloured quadrants, so position, scale and tiling show in the pixels.
std::shared_ptr<BitmapData> quadrants(int w, int h)
{
    auto b = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    b->fillRect(QRect(0, 0, w / 2, h / 2), 0xFF000000 | kRed);
    b->fillRect(QRect(w / 2, 0, w - w / 2, h / 2), 0xFF000000 | kGreen);
    b->fillRect(QRect(0, h / 2, w / 2, h - h / 2), 0xFF000000 | kBlue);
    b->fillRect(QRect(w / 2, h / 2, w - w / 2, h - h / 2), 0xFF000000 | kYellow);
    return b;
}

std::shared_ptr<BitmapData> solid(int w, int h, quint32 rgb) { return std::make_shared<BitmapData>(w, h, false, 0xFF000000 | rgb); }

class MadeBitmap : public Bitmap {
public:
    MadeBitmap() : Bitmap(solid(12, 8, 0x123456)) {}
};

class ImageTest : public test::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        DoroZO::themeBackgroundColor = 0xFFFFFF;
        makeRoot();
    }

    std::shared_ptr<Image> addImage(double x, double y, double w = IUIComponentNaN, double h = IUIComponentNaN)
    {
        auto image = std::make_shared<Image>();
        image->setX(x);
        image->setY(y);
        image->setWidth(w);
        image->setHeight(h);
        root->addChild(image);
        return image;
    }

    // A PNG file of the picture; returns its path.
    QString pictureFile(const QString& name, const std::shared_ptr<BitmapData>& picture)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture->image().save(path, "PNG"));
        return path;
    }

    static constexpr double IUIComponentNaN = core::IUIComponent::NaN;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImageTest, FillModesOnPixels)
{
    auto plain = addImage(0, 0);
    plain->setSource(quadrants(40, 30));
    frame();
    EXPECT_EQ(plain->width(), 40);
    EXPECT_EQ(plain->height(), 30);
    root->removeChild(plain.get());

    struct Row {
        const char* mode;
        QPoint at;
        quint32 expected;
    };
    // A 40 x 30 picture in a 100 x 100 image at (200, 200).
    const Row rows[] = {
        {"scale", {25, 25}, kRed},    {"scale", {75, 25}, kGreen}, {"scale", {25, 75}, kBlue},
        {"scale", {75, 75}, kYellow}, {"scale", {99, 99}, kYellow},
        {"clip", {10, 10}, kRed},     {"clip", {30, 10}, kGreen},  {"clip", {30, 25}, kYellow},
        {"clip", {45, 10}, 0xFFFFFF}, {"clip", {10, 35}, 0xFFFFFF}, {"clip", {75, 75}, 0xFFFFFF},
        {"repeat", {45, 5}, kRed},    {"repeat", {65, 5}, kGreen}, {"repeat", {5, 35}, kRed},
        {"repeat", {65, 80}, kYellow}, {"repeat", {85, 80}, kBlue}, {"repeat", {99, 99}, kRed},
    };
    for (const QString mode : {"scale", "clip", "repeat"}) {
        auto image = addImage(200, 200, 100, 100);
        image->setSource(quadrants(40, 30));
        image->setFillMode(mode);
        frame();
        const QImage img = render();
        for (const Row& row : rows)
            if (mode == row.mode)
                EXPECT_EQ(rgbAt(img, 200 + row.at.x(), 200 + row.at.y()), row.expected)
                    << row.mode << " at " << row.at.x() << "," << row.at.y();
        root->removeChild(image.get());
    }
}

TEST_F(ImageTest, RadiusIsTheCornerEllipseSoHalfOfItIsTheCornerRadius)
{
    auto square = addImage(100, 100, 40, 40);
    square->setSource(solid(40, 40, kBlue));
    auto rounded = addImage(200, 100, 40, 40);
    rounded->setSource(solid(40, 40, kBlue));
    rounded->setRadius(14);
    frame();
    const QImage img = render();
    EXPECT_EQ(rgbAt(img, 100, 100), kBlue);
    // Corner radius 7: (1, 1) is outside the quarter circle around (7, 7), (3, 3) inside it.
    EXPECT_EQ(rgbAt(img, 201, 101), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(img, 203, 103), kBlue);
    EXPECT_EQ(rgbAt(img, 238, 138), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(img, 207, 100), kBlue);
}

TEST_F(ImageTest, NineSliceKeepsTheCornersAndStretchesTheCentre)
{
    // 30 x 30: four 10 x 10 corners, edges and a centre of their own colours.
    auto picture = solid(30, 30, 0x808080); // centre
    picture->fillRect(QRect(0, 0, 10, 10), 0xFFFF0000);
    picture->fillRect(QRect(20, 0, 10, 10), 0xFF00FF00);
    picture->fillRect(QRect(0, 20, 10, 10), 0xFF0000FF);
    picture->fillRect(QRect(20, 20, 10, 10), 0xFFFFFF00);
    picture->fillRect(QRect(10, 0, 10, 10), 0xFF00FFFF);  // top edge
    picture->fillRect(QRect(0, 10, 10, 10), 0xFFFF00FF);  // left edge
    auto image = addImage(100, 100, 100, 50);
    image->setSource(picture);
    image->setScaleGrid(std::vector<double>{10, 10, 10, 10});
    frame();
    const QImage img = render();
    struct Row {
        int x, y;
        quint32 expected;
    };
    const Row rows[] = {
        {0, 0, kRed}, {9, 9, kRed}, {90, 0, kGreen}, {99, 9, kGreen}, {0, 40, kBlue}, {9, 49, kBlue},
        {90, 40, kYellow}, {99, 49, kYellow},
        {10, 10, 0x808080}, {50, 25, 0x808080}, {89, 39, 0x808080}, // the centre, 80 x 30
        {50, 5, 0x00FFFF}, {5, 25, 0xFF00FF},                         // edges stretched along
        {100, 25, 0xFFFFFF}, {50, 50, 0xFFFFFF},
    };
    for (const Row& row : rows)
        EXPECT_EQ(rgbAt(img, 100 + row.x, 100 + row.y), row.expected) << row.x << "," << row.y;

    // The pieces follow the fill mode and the corners the rounding: with radius 8 each corner
    // piece loses its outer corner pixel.
    image->setRadius(8);
    frame();
    EXPECT_EQ(rgbAt(render(), 100, 100), 0xFFFFFFu);
}

TEST_F(ImageTest, GridsLargerThanThePictureAndAreasWithoutSizeDrawOnlyWhatFits)
{
    auto picture = quadrants(30, 30);
    struct Row {
        const char* name;
        std::vector<double> grid;
        double w, h;
    };
    const double nan = qQNaN(), inf = qInf();
    const Row rows[] = {
        {"grid larger than the picture", {20, 20, 20, 20}, 100, 100},
        {"one padding beyond the picture", {40, 0, 0, 0}, 100, 100},
        {"grid larger than the area", {10, 10, 10, 10}, 15, 15},
        {"not finite", {nan, 10, inf, -inf}, 100, 100},
        {"absurd", {1e300, 1e300, -1e300, 5}, 100, 100},
        {"zero width", {10, 10, 10, 10}, 0, 50},
        {"zero size", {10, 10, 10, 10}, 0, 0},
    };
    for (const Row& row : rows) {
        auto image = addImage(300, 300, row.w, row.h);
        image->setSource(picture);
        image->setScaleGrid(row.grid);
        frame();
        render();
        if (row.w == 0)
            EXPECT_TRUE(image->graphics().isEmpty()) << row.name;
        root->removeChild(image.get());
    }
    // The larger grid still draws its corner pieces that lie inside the picture.
    auto image = addImage(300, 300, 100, 100);
    image->setSource(picture);
    image->setScaleGrid(std::vector<double>{20, 20, 20, 20});
    frame();
    const QImage img = render();
    EXPECT_EQ(rgbAt(img, 305, 305), kRed);
    EXPECT_EQ(rgbAt(img, 395, 395), kYellow);
    // A plain picture in a zero-size image draws nothing.
    auto empty = addImage(10, 10, 0, 0);
    empty->setSource(picture);
    frame();
    EXPECT_TRUE(empty->graphics().isEmpty());
    EXPECT_TRUE(uncaught.isEmpty()) << uncaught.join("\n").toStdString();
}

TEST_F(ImageTest, EachKindOfSource)
{
    auto image = addImage(0, 0);
    auto data = solid(20, 10, kRed);
    image->setSource(data);
    frame();
    EXPECT_EQ(image->bitmapdata(), data);
    EXPECT_EQ(image->width(), 20);

    auto bitmap = std::make_shared<Bitmap>(solid(5, 6, kGreen));
    image->setSource(bitmap);
    frame();
    EXPECT_EQ(image->bitmapdata(), bitmap->bitmapData());

    image->setSource(BitmapClass::of<MadeBitmap>());
    frame();
    ASSERT_TRUE(image->bitmapdata());
    EXPECT_EQ(image->bitmapdata()->getPixel(0, 0), 0x123456u);
    EXPECT_EQ(image->width(), 12);
    EXPECT_EQ(image->height(), 8);

    // Another object keeps the picture it had.
    auto held = image->bitmapdata();
    image->setSource(ImageSource::other(std::make_shared<int>(5)));
    frame();
    EXPECT_EQ(image->bitmapdata(), held);

    for (const ImageSource& gone : {ImageSource(), ImageSource(QString())}) {
        image->setSource(data);
        frame();
        image->setSource(gone);
        frame();
        EXPECT_FALSE(image->bitmapdata());
        EXPECT_EQ(image->width(), 0);
        EXPECT_EQ(image->height(), 0);
    }
}

// A renderer gives its image a placeholder before the image was ever validated; the image's
// own first pass, with no source set, must not wipe it; a later source still replaces it.
TEST_F(ImageTest, APictureSetDirectlySurvivesTheFirstPassAndGivesWayToANewSource)
{
    auto image = std::make_shared<Image>();
    image->setWidth(20);
    image->setHeight(10);
    auto placeholder = solid(20, 10, kBlue);
    image->setBitmapdata(placeholder);
    root->addChild(image);
    frame();
    EXPECT_EQ(image->bitmapdata(), placeholder);
    EXPECT_EQ(rgbAt(render(), 10, 5), kBlue);

    image->invalidateProperties();  // a pass for another reason
    frame();
    EXPECT_EQ(image->bitmapdata(), placeholder);

    auto picture = solid(20, 10, kRed);
    image->setSource(picture);
    frame();
    EXPECT_EQ(rgbAt(render(), 10, 5), kRed);
    image->setBitmapdata(placeholder);
    frame();
    EXPECT_EQ(rgbAt(render(), 10, 5), kBlue) << "the unchanged source is not applied again";
}

TEST_F(ImageTest, AddressesLoadThroughTheCacheWhileItIsOn)
{
    const QString path = pictureFile("dish.png", quadrants(8, 6));
    auto first = addImage(0, 0);
    first->setSource(path);
    frame();
    EXPECT_FALSE(first->bitmapdata()) << "a load is never answered at once";
    EXPECT_EQ(first->loadingAddress(), path);
    // Asked while the first load is under way: it loads again.
    auto second = addImage(0, 0);
    second->setSource(path);
    frame();
    EXPECT_EQ(second->loadingAddress(), path);
    clock.advance(1);
    ASSERT_TRUE(first->bitmapdata());
    ASSERT_TRUE(second->bitmapdata());
    EXPECT_EQ(first->bitmapdata()->getPixel(7, 5), kYellow);
    EXPECT_EQ(CacheManager::size(), 1);
    ASSERT_TRUE(CacheManager::getBitmapdata(path));
    frame();
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(first->height(), 6);

    // Once loaded, every later image gets the picture without a load.
    auto third = addImage(0, 0);
    third->setSource(path);
    frame();
    EXPECT_FALSE(third->loadingAddress());
    EXPECT_EQ(third->bitmapdata(), CacheManager::getBitmapdata(path));

    // With the cache off, every image loads its own copy and nothing is stored.
    CacheManager::clear();
    DoroZO::useImageCache = false;
    auto a = addImage(0, 0), b = addImage(0, 0);
    a->setSource(path);
    b->setSource(path);
    frame();
    EXPECT_TRUE(a->loadingAddress());
    EXPECT_TRUE(b->loadingAddress());
    clock.advance(1);
    ASSERT_TRUE(a->bitmapdata());
    ASSERT_TRUE(b->bitmapdata());
    EXPECT_NE(a->bitmapdata(), b->bitmapdata());
    EXPECT_EQ(CacheManager::size(), 0);
}

TEST_F(ImageTest, AFailedLoadLeavesTheImageEmptyAndTracesWhy)
{
    DoroZO::useDebug = true;
    auto image = addImage(0, 0);
    image->setSource(solid(10, 10, kRed));
    frame();
    image->setSource(dir.filePath("missing.png"));
    frame();
    EXPECT_TRUE(image->bitmapdata()) << "the previous picture stays while the load is pending";
    clock.advance(1);
    frame();
    EXPECT_FALSE(image->bitmapdata());
    EXPECT_EQ(image->width(), 0);
    EXPECT_EQ(CacheManager::size(), 0);
    ASSERT_FALSE(traces.isEmpty());
    EXPECT_TRUE(traces.last().startsWith("[dorozo4.0.8][Debug] [" + image->name() + "]")) << traces.last().toStdString();
    EXPECT_GT(traces.last().size(), QString("[dorozo4.0.8][Debug] [" + image->name() + "]").size());
}

TEST_F(ImageTest, APictureArrivingAfterTheSourceMovedOnIsNeitherShownNorCachedUnderTheNewAddress)
{
    const QString red = pictureFile("red.png", solid(4, 4, kRed));
    const QString blue = pictureFile("blue.png", solid(6, 6, kBlue));

    // Recycled cell: the first dish's load is under way when the cell gets the second dish.
    auto image = addImage(0, 0, 20, 20);
    image->setSource(red);
    frame();
    image->setSource(blue);
    frame();
    clock.advance(1);
    frame();
    ASSERT_TRUE(image->bitmapdata());
    EXPECT_EQ(image->bitmapdata()->getPixel(0, 0), kBlue);
    EXPECT_EQ(CacheManager::getBitmapdata(blue)->getPixel(0, 0), kBlue);
    if (auto r = CacheManager::getBitmapdata(red))
        EXPECT_EQ(r->getPixel(0, 0), kRed);
    EXPECT_EQ(rgbAt(render(), 10, 10), kBlue);

    // The first picture arrives after the source was changed but before the change was
    // committed: cached under its own address, not shown, and the new one loads.
    CacheManager::clear();
    auto other = addImage(100, 0, 20, 20);
    other->setSource(red);
    frame();
    other->setSource(blue);
    clock.advance(1);
    EXPECT_FALSE(other->bitmapdata());
    ASSERT_TRUE(CacheManager::getBitmapdata(red));
    EXPECT_EQ(CacheManager::getBitmapdata(red)->getPixel(0, 0), kRed);
    EXPECT_FALSE(CacheManager::getBitmapdata(blue));
    frame();
    clock.advance(1);
    frame();
    ASSERT_TRUE(other->bitmapdata());
    EXPECT_EQ(other->bitmapdata()->getPixel(0, 0), kBlue);
    EXPECT_EQ(CacheManager::getBitmapdata(blue)->getPixel(0, 0), kBlue);
    EXPECT_EQ(rgbAt(render(), 110, 10), kBlue);

    // A direct picture replacing a pending address is not overwritten by the late load.
    auto third = addImage(200, 0, 20, 20);
    third->setSource(pictureFile("green.png", solid(3, 3, kGreen)));
    frame();
    auto yellow = solid(2, 2, kYellow);
    third->setSource(yellow);
    frame();
    clock.advance(1);
    frame();
    EXPECT_EQ(third->bitmapdata(), yellow);
}

TEST_F(ImageTest, APictureLoadedLateShowsThroughACachedAncestor)
{
    // A tile-like group that keeps a picture of itself: the placeholder is in that picture
    // when the load ends, and the loaded picture must replace it on the next frame.
    auto group = std::make_shared<core::UIComponent>();
    group->setX(10);
    group->setY(10);
    group->setCacheAsBitmap(true);
    root->addChild(group);
    auto image = std::make_shared<Image>();
    image->setWidth(40);
    image->setHeight(30);
    image->setBitmapdata(solid(4, 4, 0x808080));
    group->addChild(image);
    frame();
    EXPECT_EQ(rgbAt(render(), 30, 25), 0x808080u);
    ASSERT_TRUE(group->hasBitmapCache());

    image->setSource(pictureFile("late.png", solid(8, 6, kBlue)));
    frame();
    EXPECT_EQ(rgbAt(render(), 30, 25), 0x808080u) << "the placeholder stays while loading";
    clock.advance(1);
    frame();
    EXPECT_EQ(rgbAt(render(), 30, 25), kBlue);
    EXPECT_EQ(group->bitmapCacheBuilds(), 2u);
    // Sliding the group along copies the new picture without painting it again.
    group->setX(60);
    frame();
    EXPECT_EQ(rgbAt(render(), 80, 25), kBlue);
    EXPECT_EQ(group->bitmapCacheBuilds(), 2u);
}
