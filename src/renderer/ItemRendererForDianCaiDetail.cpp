/*
 * Shows one bill line as a row of separate labels, one per entry of COLUMNS. The row value is
 * turned into texts by cellTexts, cut to their columns by fittedText, and placed by layOutColumns;
 * these helpers are static and need no row object. Data changes run through the properties pass,
 * while a selection change only repaints the bar behind the cells. The order of COLUMNS ties
 * texts, widths and labels together by index.
 */
#include "ItemRendererForDianCaiDetail.h"

#include "FittedText.h"
#include "RowFields.h"

#include "ui/component/Label.h"

#include "platform/core/Decimal.h"

namespace orvalen::renderer {

using platform::core::Decimal;
using platform::core::Value;

namespace {
constexpr qint32 kFontSize = 16;
constexpr double kCellLeftMargin = 4, kCellRightMargin = 8;
// The field's own gutter of 2 px on either side.
constexpr double kFieldGutter = 4;
} // namespace

QString ItemRendererForDianCaiDetail::fittedText(const QString& text, const Column& column)
{
    // The 250 px name column leaves 250 - 4 - 8 - 4 = 234 px for its text. The margins here must
    // stay those that cellLabel sets, or the cut would miss the cell's real edge.
    return renderer::fittedText(text, kFontSize, false, column.width - kCellLeftMargin - kCellRightMargin - kFieldGutter);
}

std::shared_ptr<pexo::component::Label> ItemRendererForDianCaiDetail::cellLabel(const Column& column)
{
    auto l = std::make_shared<pexo::component::Label>();
    l->setColor(0xFFFFFF);
    l->setFontSize(kFontSize);
    l->setTextAlign(QString::fromLatin1(column.align));
    l->setLeftMargin(kCellLeftMargin);
    l->setRightMargin(kCellRightMargin);
    l->setMouseEnabled(false);
    return l;
}

void ItemRendererForDianCaiDetail::layOutColumns(const std::vector<std::shared_ptr<pexo::component::Label>>& labels, double left,
                                                 double height)
{
    double x = left;
    // Stops at the shorter of the two lists. From a left of 12 the first three cells start at 12,
    // 76 and 326.
    for (size_t i = 0; i < labels.size() && i < COLUMNS.size(); ++i) {
        const double w = COLUMNS[i].width;
        labels[i]->setX(x);
        labels[i]->setWidth(w);
        labels[i]->setHeight(24);
        labels[i]->setY((height - 24) / 2);
        x += w;
    }
}

bool ItemRendererForDianCaiDetail::isGiftLine(const Value& row)
{
    const QString flag1 = presentText(row, QStringLiteral("flag1")).value_or(QString());
    // The length test comes first, so at(4) stays in range; "000010" has its "1" in place but is
    // one character too short.
    return flag1.size() > 6 && flag1.at(4) == QLatin1Char('1');
}

QStringList ItemRendererForDianCaiDetail::cellTexts(const Value& row, int index, bool inEnglish)
{
    auto text = [&row](const char* field) { return presentText(row, QString::fromLatin1(field)).value_or(QString()); };
    // A gift line takes its name from `descript` in both languages.
    const QString name = isGiftLine(row) ? QStringLiteral("[赠]") + text("descript") : text(inEnglish ? "descriptEn" : "descript");
    // One text per column, in the order of COLUMNS; a column added or moved there needs the same
    // change here.
    return {QString::number(index + 1),
            name,
            text("price"),
            QStringLiteral("/") + text("unit"),
            Decimal::fromText(text("number")).toFixed(2),
            text("amount"),
            text("cook"),
            text("orderno") == QStringLiteral("0") ? QStringLiteral("R") : QStringLiteral("I")};
}

ItemRendererForDianCaiDetail::ItemRendererForDianCaiDetail()
{
    setHeight(ROW_HEIGHT);
}

ItemRendererForDianCaiDetail::~ItemRendererForDianCaiDetail() = default;

void ItemRendererForDianCaiDetail::createChildren()
{
    ItemRendererWithTheme::createChildren();
    labelDisplay->setVisible(false);  // the cells show the line
    for (const auto& column : COLUMNS) {
        _cells.push_back(cellLabel(column));
        addChild(_cells.back());
    }
}

void ItemRendererForDianCaiDetail::setData(const Value& value)
{
    ItemRendererWithTheme::setData(value);
    invalidateProperties();
    invalidateSkin();
}

void ItemRendererForDianCaiDetail::setSelected(bool value)
{
    ItemRendererWithTheme::setSelected(value);
    // The texts do not depend on the selection, so the cells need no properties pass.
    invalidateSkin();
}

void ItemRendererForDianCaiDetail::commitProperties()
{
    ItemRendererWithTheme::commitProperties();
    // An empty row yields no texts, and the loop below then blanks every cell, so a reused row
    // does not keep its last line. `english` is read here, so a row picks up a change of it only
    // at its next properties pass.
    const QStringList texts = _data.isNullish() ? QStringList() : cellTexts(_data, index(), english);
    for (size_t i = 0; i < _cells.size(); ++i)
        _cells[i]->setText(int(i) < texts.size() && i < COLUMNS.size() ? fittedText(texts[int(i)], COLUMNS[i]) : QString());
}

void ItemRendererForDianCaiDetail::updateDisplayList()
{
    ItemRendererWithTheme::updateDisplayList();
    layOutColumns(_cells, LEFT_INSET, height());
}

void ItemRendererForDianCaiDetail::drawSkin()
{
    ItemRendererWithTheme::drawSkin();
    // An empty row gets no bar even while selected.
    if (!selected() || _data.isNullish())
        return;
    auto& g = graphics();
    g.beginFill(SELECTED_COLOR, 0.9);
    g.drawRoundRect(6, 3, width() - 12, height() - 6, 12, 12);
    g.endFill();
}

} // namespace orvalen::renderer
