#pragma once
// One line of a bill on the ordered-dishes screen, sent or held: position, name (with "[赠]"
// for a gift line), price, "/" unit, quantity with two decimals, amount, cooking text and
// "R" for a line not yet sent to the kitchen (orderno "0") or "I". White texts over the themed
// row; the selected row lies on a red rounded bar.
//
// The columns are shared with the header row above the list (DianCaiDetailColumnHeader), so
// titles and cells line up.
#include "component/ItemRendererWithTheme.h"

#include <QStringList>
#include <array>
#include <vector>

namespace pexo::component { class Label; }

namespace orvalen::renderer {

class ItemRendererForDianCaiDetail : public component::ItemRendererWithTheme {
public:
    static constexpr double ROW_HEIGHT = 40;
    static constexpr quint32 SELECTED_COLOR = 0xE0403A;
    static constexpr double LEFT_INSET = 12;

    struct Column {
        const char* title;  // UTF-8
        double width;
        const char* align;
    };
    static constexpr std::array<Column, 8> COLUMNS = {{
        {"序号", 64, "center"},
        {"菜名", 250, "left"},
        {"单价", 100, "right"},
        {"单位", 90, "center"},
        {"数量", 100, "right"},
        {"小计", 110, "right"},
        {"口味烧法", 210, "left"},
        {"", 60, "center"},
    }};

    // Whether names show in English; the screen sets it when it is made.
    static inline bool english = false;

    // The texts of the cells of `row` at list position `index` (from 0).
    static QStringList cellTexts(const platform::core::Value& row, int index, bool english);
    // A gift line: `flag1` longer than 6 characters with "1" at position 4.
    static bool isGiftLine(const platform::core::Value& row);
    // `text` as `column`'s cell shows it: whole when it fits, else cut after the last whole
    // character that leaves room for "…".
    static QString fittedText(const QString& text, const Column& column);
    // A white label for one column's cell or title.
    static std::shared_ptr<pexo::component::Label> cellLabel(const Column& column);
    // Places one label per column from `left`, each as wide as its column, centred in `height`.
    static void layOutColumns(const std::vector<std::shared_ptr<pexo::component::Label>>& labels, double left, double height);

    ItemRendererForDianCaiDetail();
    ~ItemRendererForDianCaiDetail() override;

    void setData(const platform::core::Value& value) override;
    void setSelected(bool value) override;

    const std::vector<std::shared_ptr<pexo::component::Label>>& cells() const { return _cells; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    std::vector<std::shared_ptr<pexo::component::Label>> _cells;
};

} // namespace orvalen::renderer
