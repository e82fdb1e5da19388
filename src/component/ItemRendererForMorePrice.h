#pragma once
// One price variant of a dish in the variant chooser: "<price>元/<unit>" across the cell on the
// button picture (the selected one while selected), and a red badge at the top-right corner
// with the quantity already chosen for the variant (`itemNum`), shown only above 0.
#include "ui/component/DefaultItemRenderer.h"

#include <optional>

namespace platform::display { class Sprite; }
namespace pexo::component { class Label; }

namespace orvalen::component {

class ItemRendererForMorePrice : public pexo::component::DefaultItemRenderer {
public:
    static constexpr quint32 TEXT_COLOR = 0x403F45;
    static constexpr quint32 BADGE_COLOR = 0xFF0000;
    static constexpr double BADGE_SIZE = 20;
    // The badge starts this far left of the right edge and overhangs it.
    static constexpr double BADGE_OFFSET = 15;

    ItemRendererForMorePrice();
    ~ItemRendererForMorePrice() override;

    void setData(const platform::core::Value& value) override;

    // The whole number the badge shows for a quantity text; none when no badge shows (empty,
    // not a number, 0 or less).
    static std::optional<QString> badgeText(const platform::core::MaybeText& itemNum);

    // The badge's parts, for the screens' tests.
    const std::shared_ptr<platform::display::Sprite>& badge() const { return _badge; }
    const std::shared_ptr<pexo::component::Label>& badgeLabel() const { return _badgeLabel; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    void drawBadge();

    std::shared_ptr<platform::display::Sprite> _badge;
    std::shared_ptr<pexo::component::Label> _badgeLabel;
};

} // namespace orvalen::component
