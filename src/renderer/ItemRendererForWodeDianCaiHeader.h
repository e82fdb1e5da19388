#pragma once
// The column header over the cart's rows: a dark bar 32 px high, not touchable, with the column
// titles in white. The columns are laid out here for both the header and the rows, so a title
// always stands over its values: fixed widths for all but the dish name, which takes the rest,
// and room at the right end for the row's "烧法" button.
#include "ui/core/UIComponent.h"

#include <array>
#include <memory>

namespace pexo::component { class Label; }

namespace orvalen::renderer {

class ItemRendererForWodeDianCaiHeader : public pexo::core::UIComponent {
public:
    static constexpr double HEADER_HEIGHT = 32;
    static constexpr quint32 BAR_COLOR = 0x26252B;
    static constexpr double BAR_ALPHA = 0.92;

    enum Column { NUMBER, NAME, PRICE, UNIT, QUANTITY, AMOUNT, COOK, COLUMN_COUNT };
    static inline const std::array<QString, COLUMN_COUNT> TITLES = {
        QStringLiteral("序号"), QStringLiteral("菜名"), QStringLiteral("单价"), QStringLiteral("单位"),
        QStringLiteral("数量"), QStringLiteral("小计"), QStringLiteral("口味烧法")};
    // The room at the right end of a row that the "烧法" button takes.
    static constexpr double BUTTON_ROOM = 84;

    struct Span {
        double x = 0;
        double width = 0;
    };
    // Where each column lies in a row of `width`.
    static std::array<Span, COLUMN_COUNT> columns(double width);

    ItemRendererForWodeDianCaiHeader();
    ~ItemRendererForWodeDianCaiHeader() override;

    const std::array<std::shared_ptr<pexo::component::Label>, COLUMN_COUNT>& titles() const { return _titles; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;

private:
    std::array<std::shared_ptr<pexo::component::Label>, COLUMN_COUNT> _titles;
};

} // namespace orvalen::renderer
