#pragma once
// The outlet chooser of the table map: one row of outlet tiles, scrolling sideways. Choosing a
// tile sends "ok" with the outlet record; the opener removes the chooser. The outlets are asked
// of the server on the first pass after it is first shown, and again at a later showing while
// none came.
//
// While the outlets are missing (the query failed or answered none) the chooser says so and
// offers "取消", which sends "cancel": without a tile to choose the user could never leave it.
#include "component/PanelWithBackground.h"

#include "platform/core/Value.h"

namespace pexo::component { class Label; class List; }
namespace orvalen::component { class ButtonWithBlackBackground; }

namespace orvalen::view::canweitu {

class ChoosePccodeView : public component::PanelWithBackground {
public:
    static constexpr double TILE_WIDTH = 200, TILE_HEIGHT = 300, TILE_GAP = 20;
    static inline const QString NO_OUTLETS = QStringLiteral("没有可选择的营业点");

    ChoosePccodeView();
    ~ChoosePccodeView() override;

    // Asks for the outlets on the next pass, unless some are held.
    void initData();
    void choose(int index);
    void cancel();

    const QList<platform::core::Value>& outlets() const { return _outlets; }
    const std::shared_ptr<pexo::component::List>& outletList() const { return _list; }
    const std::shared_ptr<component::ButtonWithBlackBackground>& cancelButton() const { return _cancel; }
    const std::shared_ptr<pexo::component::Label>& messageDisplay() const { return _message; }

protected:
    QSizeF defaultSize() const override { return {720, 420}; }
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void showOutlets(const QString& failure);

    QList<platform::core::Value> _outlets;
    bool _asking = false;
    std::shared_ptr<pexo::component::List> _list;
    std::shared_ptr<pexo::component::Label> _message;
    std::shared_ptr<component::ButtonWithBlackBackground> _cancel;
};

} // namespace orvalen::view::canweitu
