// The table tile: what its code label says for each state and shape of row, and the tiles on
// screen, checked on the display tree and on pixels: the background picture tells free and
// reserved from occupied, the corner icon reserved from free, and the dark strip carries the
// two white labels.
#include "support/ScreenFixture.h"
#include "widgets/component/WidgetShots.h"

#include "renderer/ItemRendererForTable.h"

#include "theme/AssetsBitmapData.h"
#include "ui/component/Label.h"
#include "ui/component/List.h"

using namespace screentest;
using orvalen::entity::PosTableMap;
using orvalen::renderer::ItemRendererForTable;
using orvalen::theme::AssetsBitmapData;
using pexo::component::ItemRendererClass;
using pexo::component::List;
using platform::core::Value;
using State = PosTableMap::TableState;

namespace {

// Builds a row as a plain object holding just the given properties, so a case can leave sta,
// inumber or gsts out altogether, or give them as text or as numbers.
Value row(std::vector<std::pair<QString, Value>> props) { return Value::object(std::move(props)); }

// Builds the same kind of row as a typed PosTableMap. Its numbers are doubles and cannot be left
// out, so a missing inumber or gsts is passed as NaN, and a missing state as nullopt.
Value record(const QString& code, const platform::core::MaybeText& sta, double inumber, double gsts)
{
    auto r = PosTableMap::create();
    r->setCode(code);
    r->setTableDescript(QStringLiteral("大厅") + code);
    r->setSta(sta);
    r->setInumber(inumber);
    r->setGsts(gsts);
    return Value(std::static_pointer_cast<platform::core::TypedObject>(r));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Free and reserved rows show the bare code, even when a bill number and guests are given. Any
// other state, an unknown or absent one included, counts as occupied and reads code/inumber
// (gsts). An absent, empty or NaN inumber reads as 1 and NaN guests as 0, so A09 with bill 2 and
// no guests gives "A09/2 (0)".
TEST(ItemRendererForTableRules, StateAndCodeLabelByRow)
{
    const struct {
        const char* name;
        Value row;
        State state;
        QString code;
    } rows[] = {
        {"free", row({{"code", "A01"}, {"sta", "0"}, {"inumber", "3"}, {"gsts", "2"}}), State::Free, "A01"},
        {"reserved", row({{"code", "A02"}, {"sta", "1"}}), State::Reserved, "A02"},
        {"occupied", row({{"code", "A08"}, {"sta", "2"}, {"inumber", "1"}, {"gsts", "4"}}), State::Occupied, "A08/1 (4)"},
        {"occupied, second bill", row({{"code", "B02"}, {"sta", "2"}, {"inumber", "2"}, {"gsts", "10"}}), State::Occupied, "B02/2 (10)"},
        {"occupied without inumber", row({{"code", "A08"}, {"sta", "2"}, {"gsts", "4"}}), State::Occupied, "A08/1 (4)"},
        {"occupied with empty inumber", row({{"code", "A08"}, {"sta", "2"}, {"inumber", ""}, {"gsts", "4"}}), State::Occupied, "A08/1 (4)"},
        {"numbers as numbers", row({{"code", "A05"}, {"sta", 2}, {"inumber", 3}, {"gsts", 6.0}}), State::Occupied, "A05/3 (6)"},
        {"state as the number 0", row({{"code", "A06"}, {"sta", 0}}), State::Free, "A06"},
        {"state as the number 1", row({{"code", "A07"}, {"sta", 1}}), State::Reserved, "A07"},
        {"unknown state", row({{"code", "C01"}, {"sta", "9"}, {"inumber", "1"}, {"gsts", "2"}}), State::Occupied, "C01/1 (2)"},
        {"letter state", row({{"code", "C02"}, {"sta", "R"}, {"inumber", "1"}, {"gsts", "2"}}), State::Occupied, "C02/1 (2)"},
        {"absent state", row({{"code", "C03"}, {"inumber", "1"}, {"gsts", "2"}}), State::Occupied, "C03/1 (2)"},
        {"record, free", record("A01", QStringLiteral("0"), kNaN, kNaN), State::Free, "A01"},
        {"record, occupied", record("A08", QStringLiteral("2"), 1, 4), State::Occupied, "A08/1 (4)"},
        {"record without inumber", record("A08", QStringLiteral("2"), kNaN, 4), State::Occupied, "A08/1 (4)"},
        {"record without guests", record("A09", QStringLiteral("2"), 2, kNaN), State::Occupied, "A09/2 (0)"},
        {"record with absent state", record("A10", std::nullopt, 1, 3), State::Occupied, "A10/1 (3)"},
    };
    // Both functions are static and take the row itself, so these rules are checked without a tile
    // or a stage.
    for (const auto& r : rows) {
        EXPECT_EQ(ItemRendererForTable::stateOf(r.row), r.state) << r.name;
        EXPECT_EQ(ItemRendererForTable::codeText(r.row), r.code) << r.name;
    }
}

namespace {

class ItemRendererForTableTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The font size is a static shared by all components, so it is fixed here before any tile
        // is built.
        pexo::DoroZO::fontSize = 15;
        makeRoot();
        // The last test looks for this same colour where an empty tile draws nothing, so the two
        // values must change together.
        addBackdrop(0x2D2C35);
    }

    // Lays the tiles out five to a line with gaps of 10: 5 * 191 + 4 * 10 = 995 wide and 2 * 125 +
    // 10 = 260 high. A sixth row therefore starts the second line.
    std::shared_ptr<List> tiles(pexo::layout::DataProvider data)
    {
        auto l = std::make_shared<List>();
        l->setX(20);
        l->setY(20);
        l->setWidth(5 * 191 + 4 * 10);
        l->setHeight(2 * 125 + 10);
        l->setBackgroundAlpha(0);
        l->setBorderAlpha(0);
        l->setItemRendererClass(ItemRendererClass::of<ItemRendererForTable>());
        l->setItemRendererWidth(191);
        l->setItemRendererHeight(125);
        l->setItemRendererColumnCount(5);
        l->setGap(10);
        l->setDataProvider(data);
        root->addChild(l);
        return l;
    }

    // Finds the tiles by their row index instead of their order in the display tree. Hidden tiles
    // and tiles without a row are left out, so the map's size is the number of rows on show.
    std::map<int, std::shared_ptr<ItemRendererForTable>> shown(const std::shared_ptr<List>& l)
    {
        std::map<int, std::shared_ptr<ItemRendererForTable>> out;
        for (const auto& c : findAll<ItemRendererForTable>(l.get()))
            if (c->visible() && !c->data().isNullish())
                out[c->index()] = c;
        return out;
    }

    // Only the corner point is converted from the tile's coordinates to the stage's; the size is
    // taken over as it is, cut to whole pixels, which holds while the tile is not scaled.
    static QRect tileRect(const ItemRendererForTable& t, double x, double y, double w, double h)
    {
        return QRect(stagePoint(t, x, y), QSize(int(w), int(h)));
    }
};

} // namespace

TEST_F(ItemRendererForTableTest, FreeReservedAndOccupiedTilesShowTheirPictureIconAndLabels)
{
    auto list = tiles(std::make_shared<QList<Value>>(QList<Value>{
        row({{"code", "A01"}, {"tableDescript", "大厅A01"}, {"sta", "0"}}),
        row({{"code", "A02"}, {"tableDescript", "大厅A02"}, {"sta", "1"}}),
        row({{"code", "A08"}, {"tableDescript", "大厅A08"}, {"sta", "2"}, {"inumber", "1"}, {"gsts", "4"}}),
        row({{"code", "B01"}, {"tableDescript", "包间B01"}, {"sta", "2"}, {"gsts", "8"}}),
        row({{"code", "C01"}, {"tableDescript", "吧台C01"}, {"sta", "7"}, {"inumber", "2"}, {"gsts", "1"}}),
        row({{"code", "C02"}, {"tableDescript", "吧台C02"}, {"sta", "0"}}),
    }));
    advanceFrames(3);
    const QImage shot = screenshot();

    auto cells = shown(list);
    // Stops the test here if a tile is missing, as the at() calls below would throw.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.at(0)->codeDisplay()->text(), "A01");
    EXPECT_EQ(cells.at(1)->codeDisplay()->text(), "A02");
    EXPECT_EQ(cells.at(2)->codeDisplay()->text(), "A08/1 (4)");
    // This row has no inumber, so the tile shows bill 1, by the same rule as codeText().
    EXPECT_EQ(cells.at(3)->codeDisplay()->text(), "B01/1 (8)");
    EXPECT_EQ(cells.at(4)->codeDisplay()->text(), "C01/2 (1)");
    EXPECT_EQ(cells.at(2)->nameDisplay()->text(), "大厅A08");
    for (const auto& [i, cell] : cells) {
        EXPECT_EQ(cell->width(), 191) << i;
        EXPECT_EQ(cell->height(), 125) << i;
        // Both labels lie on the strip along the bottom edge.
        EXPECT_EQ(cell->codeDisplay()->y(), 100) << i;
        EXPECT_EQ(cell->nameDisplay()->height(), 25) << i;
        EXPECT_EQ(cell->nameDisplay()->textAlign(), "right") << i;
    }

    // The background: the free picture on free and reserved tiles, the occupied one on the rest.
    const quint32 freeColour = widgettest::pictureMiddleColour(AssetsBitmapData::tableBg1, 191, 125);
    const quint32 busyColour = widgettest::pictureMiddleColour(AssetsBitmapData::tableBg, 191, 125);
    // If the two pictures had nearly the same colour, the comparisons below could not tell one
    // from the other.
    ASSERT_FALSE(widgettest::near(freeColour, busyColour, 20));
    // Samples the middle half of the tile's width, 40 pixels high from about y = 32, so it ends
    // near y = 72, well above the strip that starts at 100.
    auto middle = [&](int i) { return averageColour(shot, tileRect(*cells.at(i), 191 / 4.0, 25 / 2.0 + 20, 191 / 2.0, 40)); };
    for (int i : {0, 1, 5})
        EXPECT_TRUE(widgettest::near(middle(i), freeColour)) << i << " " << std::hex << middle(i);
    for (int i : {2, 3, 4})
        EXPECT_TRUE(widgettest::near(middle(i), busyColour)) << i << " " << std::hex << middle(i);

    // The corner icon: none on a free tile, so its corner is the same as the other free tile's;
    // the reserved tile's corner differs from the free one's, the occupied tiles' corners match.
    const int iconW = AssetsBitmapData::reserveIcon->width();
    const int iconH = AssetsBitmapData::reserveIcon->height();
    auto corner = [&](int i) { return tileRect(*cells.at(i), 0, 0, iconW, iconH); };
    // Both corners are copied out first, so they are compared from 0,0 whatever the tiles' places
    // on the stage. Corners that should match may differ by 4 a pixel at most; for a different
    // icon, over a quarter of the pixels must differ by more than 30.
    EXPECT_EQ(differingPixels(shot.copy(corner(0)), shot.copy(corner(5)), QRect(0, 0, iconW, iconH), 4), 0);
    EXPECT_GT(differingPixels(shot.copy(corner(0)), shot.copy(corner(1)), QRect(0, 0, iconW, iconH), 30), iconW * iconH / 4);
    EXPECT_EQ(differingPixels(shot.copy(corner(2)), shot.copy(corner(4)), QRect(0, 0, iconW, iconH), 4), 0);
    // Away from the corner a free and a reserved tile look alike above the strip.
    const QRect clear(iconW + 4, 4, 191 - iconW - 8, 90);
    // The compared area starts 4 pixels right of the icon and ends at x = 187, 4 short of the
    // right edge; from y = 4 it reaches down to 94 and so stays off the strip.
    EXPECT_EQ(differingPixels(shot.copy(tileRect(*cells.at(0), 0, 0, 191, 125)), shot.copy(tileRect(*cells.at(1), 0, 0, 191, 125)),
                              clear, 4),
              0);

    // The strip darkens the picture at 30 % and carries white text at both ends.
    const QRect strip = tileRect(*cells.at(0), 60, 101, 40, 2);
    const quint32 darkened = averageColour(shot, strip);
    // Goes through red, green and blue in turn. A black cover of 30 % leaves 0.7 of each, so a
    // channel of 200 should come out near 140, and 126 to 154 passes. The margin is needed because
    // the free colour was taken from the picture's middle, not from under the strip.
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(int((darkened >> shift) & 0xFF), int(((freeColour >> shift) & 0xFF) * 0.7), 14) << shift;
    EXPECT_GT(countColour(shot, tileRect(*cells.at(2), 5, 100, 80, 25), 0xFFFFFF, 40), 15);
    EXPECT_GT(countColour(shot, tileRect(*cells.at(2), 191 - 70, 100, 65, 25), 0xFFFFFF, 40), 15);
    // The code label keeps a little distance from the edge: the first 4 pixels of the strip hold
    // no white.
    EXPECT_EQ(countColour(shot, tileRect(*cells.at(0), 0, 100, 4, 25), 0xFFFFFF, 40), 0);
}

// Hands one tile an occupied row, then a free one, then none, as happens when a tile is reused for
// other data. Whatever the earlier row left on the tile would show up in the later checks.
TEST_F(ItemRendererForTableTest, ATileGivenAnotherRowRedrawsLabelsPictureAndIcon)
{
    auto tile = std::make_shared<ItemRendererForTable>();
    tile->setX(40);
    tile->setY(40);
    root->addChild(tile);
    tile->setData(row({{"code", "A08"}, {"tableDescript", "大厅A08"}, {"sta", "2"}, {"inumber", "1"}, {"gsts", "4"}}));
    advanceFrames(2);
    const QImage busy = render();
    EXPECT_EQ(tile->codeDisplay()->text(), "A08/1 (4)");

    tile->setData(row({{"code", "A01"}, {"tableDescript", "大厅A01"}, {"sta", "0"}}));
    advanceFrames(2);
    const QImage free = render();
    EXPECT_EQ(tile->codeDisplay()->text(), "A01");
    EXPECT_EQ(tile->nameDisplay()->text(), "大厅A01");
    const quint32 freeColour = widgettest::pictureMiddleColour(AssetsBitmapData::tableBg1, 191, 125);
    // The same middle area as in the test above, written out for a tile at 40,40: 40 + 47.75 is
    // about 88 and 40 + 32.5 about 72.
    EXPECT_TRUE(widgettest::near(averageColour(free, QRect(88, 72, 96, 40)), freeColour));
    const QRect iconRect(40, 40, AssetsBitmapData::occupyIcon->width(), AssetsBitmapData::occupyIcon->height());
    // The occupied icon must have left the corner: over a quarter of its area has to change
    // between the two renders.
    EXPECT_GT(differingPixels(busy, free, iconRect, 30), iconRect.width() * iconRect.height() / 4);

    // Without a row the tile draws nothing and shows no text.
    tile->setData(Value::null());
    advanceFrames(2);
    EXPECT_EQ(tile->codeDisplay()->text(), "");
    EXPECT_TRUE(isPlain(render(), QRect(40, 40, 191, 125), 0x2D2C35));
}
