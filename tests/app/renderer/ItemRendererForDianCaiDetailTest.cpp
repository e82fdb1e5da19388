// A line of the ordered dishes whose texts outrun their columns: each cell ends on a whole
// character and an ellipsis inside its own column, instead of being cut through a character at
// the column's edge; texts that fit stay whole.
#include "support/ScreenFixture.h"

#include "renderer/ItemRendererForDianCaiDetail.h"

#include "entity/PosDetail.h"
#include "ui/component/Label.h"

using orvalen::renderer::ItemRendererForDianCaiDetail;
using platform::core::Value;

namespace {

class ItemRendererForDianCaiDetailTest : public screentest::ScreenFixture {};

Value longLine()
{
    auto r = orvalen::entity::PosDetail::create();
    const std::pair<const char*, const char*> fields[] = {
        {"descript", "法式香煎鹅肝配黑松露酱汁与焦糖苹果及时令蔬菜拼盘"}, {"price", "388"}, {"unit", "份"},
        {"number", "2"}, {"amount", "776.00"}, {"cook", "少油,请少放盐多放葱花不要香菜另外打包带走谢谢"},
        {"orderno", "1"}};
    for (const auto& [k, v] : fields)
        r->setProperty(QString::fromLatin1(k), Value(QString::fromUtf8(v)));
    return Value(std::static_pointer_cast<platform::core::TypedObject>(r));
}

} // namespace

TEST_F(ItemRendererForDianCaiDetailTest, TextsLongerThanTheirColumnsEndOnAWholeCharacterAndAnEllipsis)
{
    auto app = makeRoot();
    addBackdrop(0x000000);
    auto row = std::make_shared<ItemRendererForDianCaiDetail>();
    row->setX(10);
    row->setY(100);
    row->setWidth(1004);
    row->setHeight(ItemRendererForDianCaiDetail::ROW_HEIGHT);
    app->addChild(row);
    row->setData(longLine());
    advanceFrames(3);

    const QStringList full = ItemRendererForDianCaiDetail::cellTexts(longLine(), 0, false);
    const auto& cells = row->cells();
    ASSERT_EQ(cells.size(), ItemRendererForDianCaiDetail::COLUMNS.size());
    for (int c : {1, 6}) {
        const QString shown = cells[size_t(c)]->text();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << c << ": " << qPrintable(shown);
        EXPECT_TRUE(full[c].startsWith(shown.chopped(1))) << c << ": " << qPrintable(shown);
        EXPECT_GT(shown.size(), 4) << "as much as fits, not a stub";
    }
    for (int c : {0, 2, 3, 4, 5, 7})
        EXPECT_EQ(cells[size_t(c)]->text(), full[c]) << "fits whole: " << c;

    // On a black ground: the white texts stay clear of the margin at the right of their columns,
    // where a clipped character would show.
    const QImage shot = screenshot();
    double x = 10 + ItemRendererForDianCaiDetail::LEFT_INSET;
    for (size_t c = 0; c < ItemRendererForDianCaiDetail::COLUMNS.size(); ++c) {
        const double w = ItemRendererForDianCaiDetail::COLUMNS[c].width;
        if (c == 1 || c == 6) {
            const QRect margin(int(x + w) - 7, 100, 6, int(ItemRendererForDianCaiDetail::ROW_HEIGHT));
            EXPECT_EQ(screentest::countColour(shot, margin, 0xFFFFFF, 90), 0) << "column " << c;
            const QRect text(int(x) + 8, 100, int(w) - 30, int(ItemRendererForDianCaiDetail::ROW_HEIGHT));
            EXPECT_GT(screentest::countColour(shot, text, 0xFFFFFF, 90), 100) << "column " << c;
        }
        x += w;
    }
}
