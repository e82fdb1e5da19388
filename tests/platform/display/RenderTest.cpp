/*
 * Draws small display trees through HeadlessStage into a QImage and compares single pixels with
 * colours worked out by hand. Sample points mostly lie well inside an area, and near() allows for
 * blended or interpolated colours. A rendered image is a snapshot, so a test that changes the
 * scene must render again. The last two tests check BitmapData copying and drawing, and Loader on
 * local files, where a fake clock decides when the outcome arrives.
 */
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Loader.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/events/ErrorEvent.h"
#include "platform/runtime/HeadlessStage.h"
#include "support/QtPrint.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace platform::display;
using platform::runtime::HeadlessStage;

namespace {

// Unpremultiplying leaves an opaque pixel as it is, and every colour expected through this helper
// has alpha FF.
quint32 px(const QImage& img, int x, int y) { return qUnpremultiply(img.pixel(x, y)) ; }
// Padding keeps leading zeros, so 0x80 prints as 00000080 and the alpha digits stay in the first
// two places.
QString hex(quint32 v) { return QString::number(v, 16).rightJustified(8, '0'); }
// Compares as text so that a failure shows ARGB digits. On a failure x and y are evaluated a
// second time for the message, so pass nothing with side effects.
#define EXPECT_PIXEL(img, x, y, argb) EXPECT_EQ(hex(px(img, x, y)).toStdString(), hex(argb).toStdString()) << "at " << (x) << "," << (y)

// Two colours and a near match for antialiased or interpolated colours.
bool near(quint32 a, quint32 b, int tol = 12)
{
    // Checks all four bytes, alpha included. The casts to int keep a negative difference from
    // wrapping: 0x7F against 0x80 gives -1, a distance of 1. A distance equal to tol still passes.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tol)
            return false;
    return true;
}

std::shared_ptr<BitmapData> checker()
{
    // 10 x 10: left half red, right half blue.
    auto b = std::make_shared<BitmapData>(10, 10, false, 0xFFFF0000);
    b->fillRect(QRect(5, 0, 5, 10), 0xFF0000FF);
    return b;
}

} // namespace

TEST(Render, RoundedRectangleWithBorder)
{
    HeadlessStage h(120, 80, false);
    auto s = std::make_shared<Sprite>();
    s->setX(10);
    s->setY(10);
    // The line is centred on the outline: at thickness 2 the left edge at stage x 10 is painted
    // from 9 to 11, so pixel 10 is fully black.
    s->graphics().lineStyle(2, 0x000000, 1, true);
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRoundRectComplex(0, 0, 100, 60, 12, 12, 12, 12);
    s->graphics().endFill();
    h.stage().addChild(s);
    QImage img = h.render();
    EXPECT_PIXEL(img, 60, 40, 0xFF00FF00);  // inside
    EXPECT_PIXEL(img, 60, 10, 0xFF000000);  // top border on the outline
    EXPECT_PIXEL(img, 10, 40, 0xFF000000);  // left border
    // The corner's arc is centred at (22, 22) with radius 12, and the border reaches out to 13.
    // This pixel's centre is about 14.8 away, so it stays white.
    EXPECT_PIXEL(img, 11, 11, 0xFFFFFFFF);  // the rounded corner leaves the square's corner white
    EXPECT_PIXEL(img, 60, 75, 0xFFFFFFFF);  // below
    // Alpha of the object scales what is drawn.
    s->setAlpha(0.5);
    img = h.render();
    // Half green over the white stage leaves red and blue at about 255 * 0.5, or 0x80, with green
    // still FF.
    EXPECT_TRUE(near(px(img, 60, 40), 0xFF80FF80)) << hex(px(img, 60, 40)).toStdString();
}

TEST(Render, LinearGradientAcrossABox)
{
    HeadlessStage h(256, 20, false);
    auto s = std::make_shared<Shape>();
    Matrix m;
    m.createGradientBox(256, 20);
    s->graphics().beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, m);
    s->graphics().drawRect(0, 0, 256, 20);
    h.stage().addChild(s);
    QImage img = h.render();
    EXPECT_TRUE(near(px(img, 0, 10), 0xFFFF0000)) << hex(px(img, 0, 10)).toStdString();
    EXPECT_TRUE(near(px(img, 255, 10), 0xFF0000FF)) << hex(px(img, 255, 10)).toStdString();
    // Halfway across, each colour has about half its strength, so neither end colour may dominate.
    EXPECT_TRUE(near(px(img, 128, 10), 0xFF80007F, 6)) << hex(px(img, 128, 10)).toStdString();

    // Turned a quarter: the gradient runs down the box's height, not its width.
    m.createGradientBox(256, 20, M_PI / 2);
    s->graphics().clear();
    s->graphics().beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, m);
    s->graphics().drawRect(0, 0, 256, 20);
    img = h.render();
    // The centre of row 0 is 0.5 / 20 of the way down, so blue is only about 6 of 255, within 16
    // of the expected 0x0C. A gradient still running across would give half red and half blue
    // here.
    EXPECT_TRUE(near(px(img, 128, 0), 0xFFF2000C, 16)) << hex(px(img, 128, 0)).toStdString();
    EXPECT_TRUE(near(px(img, 128, 19), 0xFF0C00F2, 16)) << hex(px(img, 128, 19)).toStdString();
}

TEST(Render, BitmapFillRepeatsOrClips)
{
    HeadlessStage h(100, 40, false);
    auto repeat = std::make_shared<Shape>();
    repeat->graphics().beginBitmapFill(checker(), std::nullopt, true, false);
    repeat->graphics().drawRect(0, 0, 35, 10);
    h.stage().addChild(repeat);
    auto clip = std::make_shared<Shape>();
    clip->setY(20);
    clip->graphics().beginBitmapFill(checker(), std::nullopt, false, false);
    clip->graphics().drawRect(0, 0, 35, 10);
    h.stage().addChild(clip);
    QImage img = h.render();
    // Repeat: red/blue every 5 pixels, three and a half tiles.
    for (int x : {0, 10, 20, 30})
        EXPECT_PIXEL(img, x + 2, 5, 0xFFFF0000);
    // Adding 2 samples inside each 5-pixel stripe, at 7, 17 and 27, away from the colour edges.
    for (int x : {5, 15, 25})
        EXPECT_PIXEL(img, x + 2, 5, 0xFF0000FF);
    EXPECT_PIXEL(img, 37, 5, 0xFFFFFFFF);
    // No repeat: one tile, the rest of the shape unfilled.
    EXPECT_PIXEL(img, 2, 25, 0xFFFF0000);
    EXPECT_PIXEL(img, 7, 25, 0xFF0000FF);
    // x 12 is inside the 35-wide shape but past the single 10-wide tile.
    EXPECT_PIXEL(img, 12, 25, 0xFFFFFFFF);
}

TEST(Render, MaskAndScrollRectClipDrawing)
{
    HeadlessStage h(200, 100, false);
    auto masked = std::make_shared<Shape>();
    masked->graphics().beginFill(0xFF0000);
    masked->graphics().drawRect(0, 0, 100, 100);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(20, 20, 30, 30);
    h.stage().addChild(masked);
    // The mask is on the stage with a black fill of its own, yet the pixel at (30, 30) must be
    // red: a mask clips and is not painted itself.
    h.stage().addChild(mask);
    masked->setMask(mask);

    auto view = std::make_shared<Sprite>();
    view->setX(100);
    view->setScrollRect(QRectF(0, 50, 100, 40));  // content rows 50..90 shown at y 0..40
    auto content = std::make_shared<Shape>();
    content->graphics().beginFill(0x0000FF);
    content->graphics().drawRect(0, 0, 100, 60);  // blue rows 0..60
    content->graphics().beginFill(0x00FF00);
    content->graphics().drawRect(0, 60, 100, 40);  // green rows 60..100
    view->addChild(content);
    h.stage().addChild(view);

    QImage img = h.render();
    EXPECT_PIXEL(img, 30, 30, 0xFFFF0000);  // inside the mask
    EXPECT_PIXEL(img, 10, 10, 0xFFFFFFFF);  // outside it
    EXPECT_PIXEL(img, 150, 5, 0xFF0000FF);   // content row 55
    EXPECT_PIXEL(img, 150, 20, 0xFF00FF00);  // content row 70
    // This would be content row 95, which is still green, so white here proves the clipping and
    // not a lack of content.
    EXPECT_PIXEL(img, 150, 45, 0xFFFFFFFF);  // below the window
}

TEST(Render, BitmapDataRegionCopyAndDraw)
{
    auto src = checker();
    BitmapData dst(20, 10, true, 0);
    // Takes only the blue half, columns 5..9, to columns 0..4, so (2, 2) turns blue and (7, 2)
    // keeps its initial 0.
    dst.copyPixels(*src, QRect(5, 0, 5, 10), QPoint(0, 0));
    EXPECT_EQ(hex(dst.getPixel32(2, 2)), hex(0xFF0000FF));
    EXPECT_EQ(dst.getPixel32(7, 2), 0u);
    EXPECT_EQ(dst.getPixel32(-1, 0), 0u);  // outside
    dst.setPixel32(19, 9, 0x80FFFFFF);
    EXPECT_EQ(dst.getPixel32(19, 9) >> 24, 0x80u);
    // Drawing a display object renders it at the origin, its own position left out.
    auto s = std::make_shared<Shape>();
    // If this offset were applied, the square would fall outside the 10-wide target and (1, 1)
    // would stay empty.
    s->setX(50);
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(0, 0, 4, 4);
    BitmapData shot(10, 10, true, 0);
    shot.draw(*s);
    EXPECT_EQ(hex(shot.getPixel32(1, 1)), hex(0xFF00FF00));
    EXPECT_EQ(shot.getPixel32(6, 6), 0u);
    // A bitmap on the stage shows the data, scaled with the object.
    HeadlessStage h(40, 40, false);
    auto bmp = std::make_shared<Bitmap>(src);
    // Only x is scaled, so the colour edge moves from 5 to 10: stage x 8 shows source column 4,
    // red, and x 12 shows column 6, blue.
    bmp->setScaleX(2);
    h.stage().addChild(bmp);
    EXPECT_EQ(bmp->width(), 20);
    QImage img = h.render();
    EXPECT_PIXEL(img, 8, 5, 0xFFFF0000);
    EXPECT_PIXEL(img, 12, 5, 0xFF0000FF);
}

TEST(Render, LoaderReadsFilesAndReportsFailures)
{
    platform::core::FakeClock clock;
    QTemporaryDir dir;
    const QString good = dir.filePath("pic.png");
    QImage pic(6, 4, QImage::Format_ARGB32);
    pic.fill(QColor(10, 20, 30));
    ASSERT_TRUE(pic.save(good));
    const QString bad = dir.filePath("bad.png");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing flushes the text to disk before a loader opens the file.
    f.close();

    struct Row { QString url; bool ok; };
    // The same picture is given as a plain path and as a file URL, then come a file that does not
    // decode and one that does not exist.
    const Row rows[] = {{good, true}, {QUrl::fromLocalFile(good).toString(), true}, {bad, false}, {dir.filePath("none.png"), false}};
    for (const Row& row : rows) {
        Loader loader;
        QString outcome;
        loader.addEventListener("complete", [&](platform::events::Event&) { outcome = "complete"; });
        loader.addEventListener("ioError", [&](platform::events::Event& e) {
            outcome = "ioError:" + static_cast<platform::events::ErrorEvent&>(e).text;
        });
        loader.load(row.url);
        // Even the missing file must not be reported yet; the outcome comes only once the clock
        // advances.
        EXPECT_TRUE(outcome.isEmpty());  // never from inside load()
        clock.advance(1);
        if (row.ok) {
            EXPECT_EQ(outcome, "complete") << row.url.toStdString();
            ASSERT_TRUE(loader.bitmapData());
            EXPECT_EQ(loader.bitmapData()->width(), 6);
            // The fill (10, 20, 30) is 0A 14 1E in hex, with FF for the opaque alpha.
            EXPECT_EQ(hex(loader.bitmapData()->getPixel32(1, 1)), hex(0xFF0A141E));
        } else {
            EXPECT_TRUE(outcome.startsWith("ioError:")) << row.url.toStdString() << " " << outcome.toStdString();
        }
    }
    // The scheduler is a shared instance, so anything left in it would carry over into later
    // tests.
    platform::core::Scheduler::instance().clear();
}
