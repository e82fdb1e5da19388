#pragma once
// One choice of a cooking method, remark, statistics code or return reason: its name on the
// button picture (the selected one while selected) and, when the entry has a price other than
// 0, a small price line "<price>元/<unit>" under the name, the two centred together.
#include "ui/component/DefaultItemRenderer.h"

namespace pexo::component { class Label; }

namespace orvalen::component {

class ItemRendererForNote : public pexo::component::DefaultItemRenderer {
public:
    static constexpr quint32 TEXT_COLOR = 0x403F45;
    // Shares of the cell height taken by the name and the price line when both show.
    static constexpr double NAME_SHARE = 0.42;
    static constexpr double PRICE_SHARE = 0.40;

    ItemRendererForNote();
    ~ItemRendererForNote() override;

    // The price line of an entry: "" when the price is missing, empty or numerically 0.
    static QString priceLine(const platform::core::Value& entry);

    const std::shared_ptr<pexo::component::Label>& priceDisplay() const { return _priceDisplay; }
    const std::shared_ptr<pexo::component::Label>& nameDisplay() const { return labelDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    std::shared_ptr<pexo::component::Label> _priceDisplay;
};

} // namespace orvalen::component
