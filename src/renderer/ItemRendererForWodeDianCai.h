#pragma once
// One line of the cart on the cart screen, 40 px high, in the columns of the cart's column
// header: number, name ("[赠]" before a gift line's name), price, "/" unit, a quantity stepper
// (0 to 999.99 in steps of 1), amount and cooking text; while selected, a rounded highlight
// behind the texts and the "烧法" button at the right end.
//
// The stepper edits the line in place (CartEditor::setRowQuantity): 0 takes the line out with
// its add-on lines; a text left empty or unreadable when the entry loses the focus puts the
// line's quantity back, so a slip of the finger never removes a line. After every change the
// cart screen is refreshed (keeping its scroll position) and the cart badge follows.
#include "component/ItemRendererWithTheme.h"
#include "entity/PosOrder.h"

#include <array>
#include <memory>

namespace pexo::component { class Label; }
namespace orvalen::component { class ButtonWithSelectedState; class NumericStepperForCus; }

namespace orvalen::renderer {

class ItemRendererForWodeDianCai : public component::ItemRendererWithTheme {
public:
    static constexpr double ROW_HEIGHT = 40;
    static constexpr double MAX_QUANTITY = 999.99;
    static constexpr quint32 HIGHLIGHT_COLOR = 0x2FA86B;
    static constexpr double HIGHLIGHT_ALPHA = 0.55;
    static inline const QString GIFT_MARK = QStringLiteral("[赠]");
    static inline const QString SAME_NAME = QStringLiteral("存在同名临时菜,请先修改名称!");
    static inline const QString SAME_NAME_TITLE = QStringLiteral("提示信息:");

    ItemRendererForWodeDianCai();
    ~ItemRendererForWodeDianCai() override;

    void setData(const platform::core::Value& value) override;
    void setSelected(bool value) override;
    void setIndex(qint32 value) override;

    // The cart line the row shows; none without data.
    std::shared_ptr<entity::PosOrder> line() const;
    // True when the line's flag is longer than 2 characters and its position 1 is "1".
    bool isHaiXian() const;

    // What the stepper's change does (its "ui_change" runs it).
    void quantityChanged();

    // Texts as shown, by column of the header.
    QString columnText(int column) const;
    // The cells' labels by column (none at the quantity, which is the stepper); their texts are
    // the column texts cut to the cells' room.
    const std::array<std::shared_ptr<pexo::component::Label>, 7>& cells() const { return _labels; }
    const std::shared_ptr<component::NumericStepperForCus>& stepper() const { return _stepper; }
    const std::shared_ptr<component::ButtonWithSelectedState>& cookButton() const { return _cook; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    void openCookingMethods();
    void refreshCart();

    // The number, price, unit, amount and cooking-text labels; the name is the base's label.
    std::array<std::shared_ptr<pexo::component::Label>, 7> _labels;
    // The row width the cells' texts were last cut to.
    double _fittedWidth = -1;
    std::shared_ptr<component::NumericStepperForCus> _stepper;
    std::shared_ptr<component::ButtonWithSelectedState> _cook;
};

} // namespace orvalen::renderer
