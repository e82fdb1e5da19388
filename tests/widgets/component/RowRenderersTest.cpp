// The row renderers: the badge and price-line rules as tables, and each renderer on screen in
// its states, checked on pixels and on the display tree.
#include "support/ScreenFixture.h"

#include "component/ItemRendererForMorePrice.h"
#include "component/ItemRendererForNote.h"
#include "component/ItemRendererForTheme.h"
#include "component/ItemRendererWithTheme.h"

#include "ui/component/Label.h"
#include "ui/component/List.h"
#include "platform/display/Sprite.h"

#include <QPainter>
#include <QTemporaryDir>

using namespace screentest;
using namespace orvalen::component;
using pexo::component::ItemRendererClass;
using pexo::component::Label;
using pexo::component::List;
using platform::core::Value;

namespace {

Value entry(std::vector<std::pair<QString, Value>> props) { return Value::object(std::move(props)); }

pexo::layout::DataProvider items(std::initializer_list<Value> values) { return std::make_shared<QList<Value>>(values); }

constexpr quint32 kBackdrop = 0x2D2C35;

class RowRenderersTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        makeRoot();
        addBackdrop(kBackdrop);
    }

    template <class Cell>
    std::shared_ptr<List> list(double x, double y, double w, double h, double cellW, double cellH, int columns,
                               pexo::layout::DataProvider data)
    {
        auto l = std::make_shared<List>();
        l->setX(x);
        l->setY(y);
        l->setWidth(w);
        l->setHeight(h);
        l->setBackgroundAlpha(0);
        l->setBorderAlpha(0);
        l->setItemRendererClass(ItemRendererClass::of<Cell>());
        l->setItemRendererWidth(cellW);
        l->setItemRendererHeight(cellH);
        l->setItemRendererColumnCount(columns);
        l->setGap(10);
        l->setDataProvider(data);
        root->addChild(l);
        return l;
    }

    // The list's visible cells of one class, by index.
    template <class Cell>
    std::map<int, std::shared_ptr<Cell>> cells(const std::shared_ptr<List>& l)
    {
        std::map<int, std::shared_ptr<Cell>> out;
        for (const auto& c : findAll<Cell>(l.get()))
            if (c->visible())
                out[c->index()] = c;
        return out;
    }

};

} // namespace

TEST(ItemRendererForMorePriceRules, BadgeShowsTheQuantityRoundedOnlyAboveZero)
{
    const struct {
        platform::core::MaybeText itemNum;
        std::optional<QString> badge;
    } rows[] = {
        {QStringLiteral("2"), QStringLiteral("2")},
        {QStringLiteral("1.5"), QStringLiteral("2")},
        {QStringLiteral("2.49"), QStringLiteral("2")},
        {QStringLiteral(" 3 "), QStringLiteral("3")},
        {QStringLiteral("0.5"), QStringLiteral("1")},
        {QStringLiteral("12"), QStringLiteral("12")},
        {QStringLiteral("0"), std::nullopt},
        {QStringLiteral("0.00"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("null"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("nan"), std::nullopt},
        {QStringLiteral("inf"), std::nullopt},
        {QStringLiteral("1e300"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ItemRendererForMorePrice::badgeText(row.itemNum), row.badge) << qPrintable(row.itemNum.value_or("<absent>"));
}

TEST(ItemRendererForNoteRules, PriceLineOnlyForAPriceOtherThanZero)
{
    const Value none = Value::null();
    const struct {
        const char* name;
        Value entry;
        QString line;
    } rows[] = {
        {"price 5", entry({{"price", "5"}, {"unit", "份"}}), QStringLiteral("5元/份")},
        {"decimals kept", entry({{"price", "12.50"}, {"unit", "例"}}), QStringLiteral("12.50元/例")},
        {"number value", entry({{"price", 8}, {"unit", "份"}}), QStringLiteral("8元/份")},
        {"price 0", entry({{"price", "0"}, {"unit", "份"}}), QString()},
        {"price 0.00", entry({{"price", "0.00"}, {"unit", "份"}}), QString()},
        {"number 0", entry({{"price", 0}, {"unit", "份"}}), QString()},
        {"empty price", entry({{"price", ""}, {"unit", "份"}}), QString()},
        {"price none", entry({{"price", none}, {"unit", "份"}}), QString()},
        {"no price", entry({{"descript", "少辣"}}), QString()},
        {"no unit", entry({{"price", "3"}}), QStringLiteral("3元/")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ItemRendererForNote::priceLine(row.entry), row.line) << row.name;
}

TEST_F(RowRenderersTest, DarkRowsShowWhiteLeftLabelsAndAFaintDividerAndIgnoreSelection)
{
    auto rows = list<ItemRendererWithTheme>(40, 40, 300, 200, 300, 50, 1,
                                            items({entry({{"descript", "早班"}}), entry({{"descript", "中班"}}),
                                                   entry({{"descript", "晚班"}})}));
    rows->setLabelField(QStringLiteral("descript"));
    advanceFrames(3);
    const QImage before = render();
    rows->setSelectedIndex(1);
    advanceFrames(2);
    const QImage shot = screenshot(QRect(20, 20, 340, 240));

    auto shown = cells<ItemRendererWithTheme>(rows);
    ASSERT_EQ(shown.size(), 3u);
    // Selection draws nothing of its own.
    EXPECT_EQ(differingPixels(before, shot, QRect(40, 40, 300, 200)), 0);
    const auto& second = *shown.at(1);
    // The divider: 1 px on the last row of the cell, white at 0.3 over the backdrop, 15 px in.
    const QPoint lineStart = stagePoint(second, 15, 49);
    const quint32 mixed = rgbAt(shot, lineStart.x() + 5, lineStart.y());
    EXPECT_NEAR(int((mixed >> 16) & 0xFF), int(0x2D + (0xFF - 0x2D) * 0.3), 2);
    EXPECT_EQ(rgbAt(shot, lineStart.x() - 2, lineStart.y()), kBackdrop);
    EXPECT_EQ(rgbAt(shot, stagePoint(second, 300 - 14, 49).x(), lineStart.y()), kBackdrop);
    EXPECT_EQ(rgbAt(shot, lineStart.x() + 5, lineStart.y() - 1), kBackdrop);
    // White text begins 12 px in and stays in the left part of the row.
    const QRect rowRect(stagePoint(second, 0, 5), QSize(300, 40));
    EXPECT_EQ(countColour(shot, QRect(rowRect.x(), rowRect.y(), 12, 40), 0xFFFFFF, 40), 0);
    EXPECT_GT(countColour(shot, QRect(rowRect.x() + 12, rowRect.y(), 60, 40), 0xFFFFFF, 60), 20);
    EXPECT_EQ(countColour(shot, QRect(rowRect.x() + 100, rowRect.y(), 200, 40), 0xFFFFFF, 60), 0);

    // The transparent fill takes the tap: the list hears it and selects the third row.
    tap(*shown.at(2));
    EXPECT_EQ(rows->selectedIndex(), 2);
}

TEST_F(RowRenderersTest, PriceVariantsShowTheirPriceTheSelectedPictureAndABadgeAboveZero)
{
    auto variants = list<ItemRendererForMorePrice>(
        40, 40, 600, 80, 180, 60, 3,
        items({entry({{"price", "28"}, {"unit", "份"}, {"itemNum", "2"}}),
               entry({{"price", "48"}, {"unit", "例"}, {"itemNum", ""}}),
               entry({{"price", "88"}, {"unit", "大份"}, {"itemNum", "0"}})}));
    advanceFrames(3);
    variants->setSelectedIndex(2);
    advanceFrames(2);
    const QImage shot = screenshot(QRect(20, 20, 640, 120));

    auto shown = cells<ItemRendererForMorePrice>(variants);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(findFirst<Label>(shown.at(0).get())->text(), QStringLiteral("28元/份"));
    EXPECT_EQ(findFirst<Label>(shown.at(2).get())->text(), QStringLiteral("88元/大份"));
    // Only the first has a badge: a red disc overhanging the right edge with "2" in white.
    EXPECT_TRUE(shown.at(0)->badge()->visible());
    EXPECT_EQ(shown.at(0)->badgeLabel()->text(), QStringLiteral("2"));
    EXPECT_FALSE(shown.at(1)->badge()->visible());
    EXPECT_FALSE(shown.at(2)->badge()->visible());
    const QPoint disc = stagePoint(*shown.at(0), 180 - 15 + 10, 10);
    EXPECT_GT(countColour(shot, QRect(disc.x() - 9, disc.y() - 9, 18, 18), 0xFF0000, 30), 120);
    EXPECT_GT(countColour(shot, QRect(disc.x() - 6, disc.y() - 6, 12, 12), 0xFFFFFF, 80), 3);
    const QPoint noDisc = stagePoint(*shown.at(1), 180 - 15 + 10, 10);
    EXPECT_EQ(countColour(shot, QRect(noDisc.x() - 9, noDisc.y() - 9, 18, 18), 0xFF0000, 30), 0);
    // Selected and normal cells show different pictures at once.
    const QPoint normal = stagePoint(*shown.at(1), 0, 0);
    const QPoint selected = stagePoint(*shown.at(2), 0, 0);
    const QRect probe(0, 0, 30, 20);
    EXPECT_NE(averageColour(shot, probe.translated(normal + QPoint(8, 35))),
              averageColour(shot, probe.translated(selected + QPoint(8, 35))));

    // A new quantity brings the badge with the next skin drawing.
    shown.at(1)->setData(entry({{"price", "48"}, {"unit", "例"}, {"itemNum", "1.5"}}));
    advanceFrames(2);
    EXPECT_TRUE(shown.at(1)->badge()->visible());
    EXPECT_EQ(shown.at(1)->badgeLabel()->text(), QStringLiteral("2"));
}

TEST_F(RowRenderersTest, NotesCentreTheNameAloneOrStackItOverThePriceLine)
{
    auto notes = list<ItemRendererForNote>(
        40, 40, 600, 80, 180, 60, 3,
        items({entry({{"descript", "少辣"}, {"price", "0"}, {"unit", "份"}}),
               entry({{"descript", "加肉"}, {"price", "5"}, {"unit", "份"}}),
               entry({{"descript", "走葱"}})}));
    notes->setLabelField(QStringLiteral("descript"));
    advanceFrames(3);
    notes->setSelectedIndex(1);
    advanceFrames(2);
    const QImage shot = screenshot(QRect(20, 20, 640, 120));

    auto shown = cells<ItemRendererForNote>(notes);
    ASSERT_EQ(shown.size(), 3u);
    const auto& plain = *shown.at(0);
    const auto& priced = *shown.at(1);
    EXPECT_EQ(plain.nameDisplay()->text(), QStringLiteral("少辣"));
    EXPECT_FALSE(plain.priceDisplay()->visible());
    EXPECT_EQ(plain.nameDisplay()->y(), 0);
    EXPECT_EQ(plain.nameDisplay()->height(), 60);
    EXPECT_EQ(priced.priceDisplay()->text(), QStringLiteral("5元/份"));
    EXPECT_TRUE(priced.priceDisplay()->visible());
    // 42 % and 40 % of 60 px, the pair centred: 5.4 px above and below.
    EXPECT_NEAR(priced.nameDisplay()->y(), 5.4, 1);  // positions are whole pixels
    EXPECT_NEAR(priced.nameDisplay()->height(), 25.2, 1);
    EXPECT_NEAR(priced.priceDisplay()->y(), 30.6, 1);
    EXPECT_NEAR(priced.priceDisplay()->height(), 24, 1);
    EXPECT_FALSE(shown.at(2)->priceDisplay()->visible());

    // Dark text: the name of the plain cell sits around the middle, the priced cell's name above it.
    auto darkIn = [&](const platform::display::DisplayObject& cell, int top, int height) {
        const QPoint p = stagePoint(cell, 0, top);
        return countColour(shot, QRect(p.x() + 40, p.y(), 100, height), 0x403F45, 60);
    };
    EXPECT_GT(darkIn(plain, 20, 20), 10);
    EXPECT_EQ(darkIn(plain, 2, 12), 0);
    EXPECT_GT(darkIn(priced, 8, 20), 10);
    EXPECT_GT(darkIn(priced, 34, 18), 3);
}

TEST_F(RowRenderersTest, ThemeCellsLoadTheirPictureWithRoundedCornersWheneverTheyGetAnEntry)
{
    QTemporaryDir dir;
    auto picture = [&](const QString& name, QColor top, QColor bottom) {
        QImage img(160, 100, QImage::Format_ARGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 100);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillRect(img.rect(), g);
        p.end();
        const QString path = dir.filePath(name);
        img.save(path);
        return path;
    };
    const QString night = picture("night.png", QColor(0x1F2A44), QColor(0x3B4E78));
    const QString wood = picture("wood.png", QColor(0x8B5A2B), QColor(0xC58B4E));
    auto themes = list<ItemRendererForTheme>(40, 40, 600, 120, 160, 100, 3,
                                             items({entry({{"themeicon", night}}), entry({{"themeicon", wood}})}));
    advanceFrames(3);
    ASSERT_TRUE(stepUntil([&] {
        auto shown = cells<ItemRendererForTheme>(themes);
        return shown.size() == 2 && shown.at(0)->bitmapdata() && shown.at(1)->bitmapdata();
    }));
    themes->setSelectedIndex(0);
    advanceFrames(2);
    const QImage shot = screenshot(QRect(20, 20, 400, 160));

    auto shown = cells<ItemRendererForTheme>(themes);
    const QPoint a = stagePoint(*shown.at(0), 0, 0);
    const QPoint b = stagePoint(*shown.at(1), 0, 0);
    EXPECT_NEAR(int(averageColour(shot, QRect(a.x() + 60, a.y() + 2, 40, 4)) & 0xFF), 0x44, 6);
    EXPECT_NEAR(int((averageColour(shot, QRect(b.x() + 60, b.y() + 2, 40, 4)) >> 16) & 0xFF), 0x8B, 6);
    // The corner pixel is outside the rounding: the backdrop shows.
    EXPECT_EQ(rgbAt(shot, a.x(), a.y()), kBackdrop);
    EXPECT_NE(rgbAt(shot, a.x() + 7, a.y() + 7), kBackdrop);
    // Selection changes nothing on screen; a new entry loads its picture.
    const QImage before = shot;
    themes->setSelectedIndex(1);
    advanceFrames(2);
    EXPECT_EQ(differingPixels(before, render(), QRect(40, 40, 600, 120)), 0);
    shown.at(0)->setData(entry({{"themeicon", wood}}));
    ASSERT_TRUE(stepUntil([&] { return shown.at(0)->source() == pexo::component::ImageSource(wood) && shown.at(0)->bitmapdata(); }));
    advanceFrames(2);
    EXPECT_NEAR(int((averageColour(render(), QRect(a.x() + 60, a.y() + 2, 40, 4)) >> 16) & 0xFF), 0x8B, 6);
}
