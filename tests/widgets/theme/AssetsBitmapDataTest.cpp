#include "theme/AssetsBitmapData.h"

#include "support/ScreenShot.h"
#include "platform/display/FontResolver.h"

#include <QFont>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using orvalen::theme::AssetsBitmapData;
using Bitmap = AssetsBitmapData::Bitmap;

namespace {

// Where each picture is seen: on a light form or on a dark bar, and at which size its users
// draw it (half the picture for the double-size ones, the widget's size for backgrounds).
enum class Ground { Light, Dark, Grey };

struct PictureCase {
    const char* name;
    Bitmap* field;
    int width;  // as made
    int height;
    int seenWidth;  // as drawn by its users
    int seenHeight;
    Ground ground;
};

std::vector<PictureCase> pictureCases()
{
    using A = AssetsBitmapData;
    return {
        {"alertOk", &A::alertOk, 64, 48, 64, 48, Ground::Light},
        {"alertError", &A::alertError, 64, 48, 64, 48, Ground::Light},
        {"alertWarn", &A::alertWarn, 64, 48, 64, 48, Ground::Light},
        {"leftArrowIcon", &A::leftArrowIcon, 24, 24, 24, 24, Ground::Dark},
        {"weiZhiIcon", &A::weiZhiIcon, 24, 24, 24, 24, Ground::Dark},
        {"searchIcon", &A::searchIcon, 36, 36, 18, 18, Ground::Light},
        {"loginhotelicon", &A::loginhotelicon, 40, 40, 20, 20, Ground::Light},
        {"loginusericon", &A::loginusericon, 40, 40, 20, 20, Ground::Light},
        {"loginpasswordicon", &A::loginpasswordicon, 40, 40, 20, 20, Ground::Light},
        {"stationCodeIcon", &A::stationCodeIcon, 40, 40, 20, 20, Ground::Light},
        {"stationNameIcon", &A::stationNameIcon, 40, 40, 20, 20, Ground::Light},
        {"stationDesIcon", &A::stationDesIcon, 40, 40, 20, 20, Ground::Light},
        {"stationPhoneIcon", &A::stationPhoneIcon, 40, 40, 20, 20, Ground::Light},
        {"loginviewDownIcon", &A::loginviewDownIcon, 32, 32, 16, 16, Ground::Dark},
        {"loginviewSettingIcon", &A::loginviewSettingIcon, 32, 32, 16, 16, Ground::Dark},
        {"noIcon", &A::noIcon, 32, 32, 16, 16, Ground::Dark},
        {"jobIcon", &A::jobIcon, 32, 32, 16, 16, Ground::Dark},
        {"hotelIcon", &A::hotelIcon, 32, 32, 16, 16, Ground::Dark},
        {"timeIcon", &A::timeIcon, 32, 32, 16, 16, Ground::Dark},
        {"pageSelectedIcon", &A::pageSelectedIcon, 32, 32, 16, 16, Ground::Light},
        {"pageNormaldIcon", &A::pageNormaldIcon, 32, 32, 16, 16, Ground::Light},
        {"decrementIcon", &A::decrementIcon, 32, 32, 32, 32, Ground::Light},
        {"incrementIcon", &A::incrementIcon, 32, 32, 32, 32, Ground::Light},
        {"decrementIcon1", &A::decrementIcon1, 37, 37, 37, 37, Ground::Grey},
        {"incrementIcon1", &A::incrementIcon1, 37, 37, 37, 37, Ground::Grey},
        {"hotIcon", &A::hotIcon, 36, 36, 18, 18, Ground::Dark},
        {"topIcon", &A::topIcon, 36, 36, 18, 18, Ground::Dark},
        {"shoppingCart2Icon", &A::shoppingCart2Icon, 132, 132, 66, 66, Ground::Light},
        {"shoppingCartIconIcon", &A::shoppingCartIconIcon, 80, 80, 40, 40, Ground::Light},
        {"buttonNormalBg", &A::buttonNormalBg, 110, 42, 140, 50, Ground::Light},
        {"buttonSelectedBg", &A::buttonSelectedBg, 110, 42, 80, 35, Ground::Light},
        {"buttonBg2", &A::buttonBg2, 92, 32, 92, 32, Ground::Light},
        {"reserveIcon", &A::reserveIcon, 36, 32, 36, 32, Ground::Light},
        {"occupyIcon", &A::occupyIcon, 36, 32, 36, 32, Ground::Light},
        {"tableBg1", &A::tableBg1, 191, 125, 191, 125, Ground::Light},
        {"tableBg", &A::tableBg, 191, 125, 191, 125, Ground::Light},
        {"foodNoneIcon", &A::foodNoneIcon, 480, 360, 240, 180, Ground::Light},
        {"panelBg", &A::panelBg, 640, 520, 320, 260, Ground::Grey},
        {"panelBgSmall", &A::panelBgSmall, 360, 300, 320, 200, Ground::Grey},
    };
}

QColor groundColour(Ground g)
{
    switch (g) {
    case Ground::Dark: return QColor(0x2B, 0x2D, 0x33);
    case Ground::Grey: return QColor(0x8E, 0x95, 0x9C);
    case Ground::Light: break;
    }
    return QColor(Qt::white);
}

int opaquePixels(const platform::display::BitmapData& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += (b.getPixel32(x, y) >> 24) > 0x40;
    return n;
}

class AssetsBitmapDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AssetsBitmapData::initBitmapData(); }
};

} // namespace

TEST_F(AssetsBitmapDataTest, EveryPictureIsMadeAtTheSizeItsUsersNeedAndShowsSomething)
{
    const auto cases = pictureCases();
    ASSERT_EQ(cases.size(), 39u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap& b = *c.field;
        ASSERT_TRUE(b);
        EXPECT_EQ(b->width(), c.width);
        EXPECT_EQ(b->height(), c.height);
        EXPECT_TRUE(b->transparent());
        // Something is drawn, and a glyph is not a filled square.
        const int ink = opaquePixels(*b);
        EXPECT_GT(ink, b->width() * b->height() / 50);
    }
}

TEST_F(AssetsBitmapDataTest, PicturesAreSharedObjectsThatEachUserDrawsAsTheyAre)
{
    const auto cases = pictureCases();
    std::set<const platform::display::BitmapData*> seen;
    for (const auto& c : cases)
        EXPECT_TRUE(seen.insert(c.field->get()).second) << c.name << " shares another field's bitmap";
    // Reading a field twice gives the one bitmap, not a copy.
    EXPECT_EQ(AssetsBitmapData::tableBg.get(), AssetsBitmapData::tableBg.get());
}

TEST_F(AssetsBitmapDataTest, TheStatesOfTablesAndPageDotsCanBeToldApart)
{
    auto hue = [](const Bitmap& b, int x, int y) { return QColor::fromRgba(b->getPixel32(x, y)).hslHue(); };
    // A free table is green and an occupied one warm red.
    const int free = hue(AssetsBitmapData::tableBg1, 95, 62);
    const int taken = hue(AssetsBitmapData::tableBg, 95, 62);
    EXPECT_GT(free, 120);
    EXPECT_LT(free, 170);
    EXPECT_TRUE(taken < 20 || taken > 340) << taken;
    // The state tabs sit in the tile's rounded corner: the very corner stays clear.
    for (const auto* tab : {&AssetsBitmapData::reserveIcon, &AssetsBitmapData::occupyIcon}) {
        EXPECT_EQ((*tab)->getPixel32(0, 0) >> 24, 0u);
        EXPECT_EQ((*tab)->getPixel32(18, 2) >> 24, 0xFFu);
    }
    // The dots are centred in their 16 px cell, the current one green, the others grey.
    EXPECT_EQ(AssetsBitmapData::pageSelectedIcon->getPixel(16, 16), 0x66CC99u);
    EXPECT_EQ(AssetsBitmapData::pageNormaldIcon->getPixel(16, 16), 0xAAAAAAu);
    EXPECT_EQ(AssetsBitmapData::pageSelectedIcon->getPixel32(1, 1) >> 24, 0u);
    // The message-card icons leave clear room on their right before the text.
    for (const auto* icon : {&AssetsBitmapData::alertOk, &AssetsBitmapData::alertError, &AssetsBitmapData::alertWarn})
        for (int y = 0; y < 48; ++y)
            ASSERT_EQ((*icon)->getPixel32(56, y) >> 24, 0u);
}

namespace {

// Lays the pictures out in rows, each drawn as its users draw it, times `zoom` (a zoomed
// sheet shows the small icons pixel by pixel), saves the sheet under the running test's
// name and checks that every cell shows its picture.
void contactSheet(const std::vector<PictureCase>& cases, int zoom)
{
    constexpr int sheetW = 1400, pad = 16, caption = 22;
    struct Placed { QRect cell; const PictureCase* c; };
    std::vector<Placed> placed;
    int x = pad, y = pad, rowH = 0;
    for (const auto& c : cases) {
        const int sw = c.seenWidth * zoom, sh = c.seenHeight * zoom;
        const int cw = std::max(150, sw + 24), ch = std::max(70, sh + 24) + caption;
        if (x + cw > sheetW - pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        placed.push_back({QRect(x, y, cw, ch), &c});
        x += cw + pad;
        rowH = std::max(rowH, ch);
    }
    const int sheetH = y + rowH + pad;
    QImage sheet(sheetW, sheetH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xF0, 0xF1, 0xF3));
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font(platform::display::FontResolver::fallbackFamily());
        font.setPixelSize(12);
        p.setFont(font);
        for (const auto& [cell, c] : placed) {
            const QRect art = cell.adjusted(0, 0, 0, -caption);
            p.setPen(Qt::NoPen);
            p.setBrush(groundColour(c->ground));
            p.drawRoundedRect(art, 6, 6);
            // Seen size first (as the users' smooth scaling draws it), then blown up by whole pixels.
            const QImage seen = (*c->field)->image().scaled(c->seenWidth, c->seenHeight, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
            const QImage shown = zoom == 1 ? seen : seen.scaled(seen.size() * zoom);
            p.drawImage(art.center().x() - shown.width() / 2 + 1, art.center().y() - shown.height() / 2 + 1, shown);
            p.setPen(QColor(0x40, 0x3F, 0x45));
            p.drawText(QRect(cell.left(), art.bottom() + 2, cell.width(), caption - 2), Qt::AlignCenter,
                       QStringLiteral("%1 %2x%3").arg(QLatin1String(c->name)).arg(c->width).arg(c->height));
        }
    }
    ASSERT_TRUE(screentest::saveScreenshot(sheet));
    for (const auto& [cell, c] : placed) {
        const QRect art = cell.adjusted(0, 0, 0, -caption);
        int differing = 0;
        for (int yy = art.top() + 4; yy < art.bottom() - 4; yy += 2)
            for (int xx = art.left() + 4; xx < art.right() - 4; xx += 2)
                differing += QColor(sheet.pixel(xx, yy)) != groundColour(c->ground);
        EXPECT_GT(differing, 10) << c->name;
    }
}

} // namespace

TEST_F(AssetsBitmapDataTest, ContactSheetOfTheBuiltInPictures) { contactSheet(pictureCases(), 1); }

TEST_F(AssetsBitmapDataTest, ContactSheetOfTheIconsAtFourTimesTheirSize)
{
    std::vector<PictureCase> icons;
    for (const auto& c : pictureCases())
        if (c.seenWidth <= 40)
            icons.push_back(c);
    contactSheet(icons, 4);
}

TEST_F(AssetsBitmapDataTest, HeaderIconsStayClearOnTheDarkBarAndOnItsGreenHighlight)
{
    // The brightest pixel of the icon laid on a ground, against the ground itself.
    auto contrast = [](const Bitmap& icon, QColor ground) {
        QImage canvas(icon->width(), icon->height(), QImage::Format_ARGB32);
        canvas.fill(ground);
        {
            QPainter p(&canvas);
            p.drawImage(0, 0, icon->image());
        }
        int brightest = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                brightest = std::max(brightest, qGray(canvas.pixel(x, y)));
        return brightest - qGray(ground.rgb());
    };
    for (const auto* icon : {&AssetsBitmapData::noIcon, &AssetsBitmapData::jobIcon, &AssetsBitmapData::hotelIcon,
                             &AssetsBitmapData::timeIcon, &AssetsBitmapData::loginviewDownIcon,
                             &AssetsBitmapData::loginviewSettingIcon}) {
        EXPECT_GT(contrast(*icon, QColor(0x28, 0x28, 0x34)), 150);
        EXPECT_GT(contrast(*icon, QColor(0x66, 0xCC, 0x99)), 40);
    }
}

TEST_F(AssetsBitmapDataTest, TableTileStatesComposeCleanlyWithTheirNameStrip)
{
    // Free, reserved and occupied tiles as the table maps lay them: the picture stretched over
    // 191 x 125, the state tab at the top-left corner, a 25 px black strip at 30 % along the
    // bottom under the white code and name.
    struct State { const char* code; const char* name; Bitmap* background; Bitmap* tab; };
    const State states[] = {
        {"A01", "大厅1号", &AssetsBitmapData::tableBg1, nullptr},
        {"B12", "包间牡丹", &AssetsBitmapData::tableBg1, &AssetsBitmapData::reserveIcon},
        {"A08/1 (4)", "大厅8号", &AssetsBitmapData::tableBg, &AssetsBitmapData::occupyIcon},
    };
    constexpr int w = 191, h = 125, gap = 12;
    QImage sheet(gap + 3 * (w + gap), h + 2 * gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x2B, 0x2D, 0x33));
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font(platform::display::FontResolver::fallbackFamily());
        font.setPixelSize(15);
        p.setFont(font);
        for (int i = 0; i < 3; ++i) {
            const QRect tile(gap + i * (w + gap), gap, w, h);
            p.drawImage(tile, (*states[i].background)->image());
            if (states[i].tab)
                p.drawImage(tile.topLeft(), (*states[i].tab)->image());
            const QRect strip(tile.left(), tile.bottom() - 24, w, 25);
            p.fillRect(strip, QColor(0, 0, 0, 77));
            p.setPen(Qt::white);
            p.drawText(strip.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(states[i].code));
            p.drawText(strip.adjusted(5, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(states[i].name));
        }
    }
    ASSERT_TRUE(screentest::saveScreenshot(sheet));
    const QColor ground(0x2B, 0x2D, 0x33);
    for (int i = 0; i < 3; ++i) {
        const int left = gap + i * (w + gap);
        SCOPED_TRACE(states[i].code);
        // The rounded top corners show the ground, with or without a tab over them.
        EXPECT_EQ(QColor(sheet.pixel(left, gap)), ground);
        EXPECT_EQ(QColor(sheet.pixel(left + w - 1, gap)), ground);
        // The tab, when there is one, covers the corner area in its own colour.
        const QColor corner(sheet.pixel(left + 12, gap + 4));
        if (states[i].tab)
            EXPECT_EQ(corner.rgb() & 0xFFFFFF, (*states[i].tab)->getPixel(12, 4));
        else
            EXPECT_EQ(corner.rgb() & 0xFFFFFF, (*states[i].background)->getPixel(12, 4));
    }
}
