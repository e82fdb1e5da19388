#pragma once
// One table of a table map, 191 x 125 px in its list: the state told by the background picture
// and a corner icon, and along the bottom edge a dark strip with the table code on the left and
// the table name on the right. An occupied table's code carries its bill's sequence number and
// guest count: "A08/1 (4)". What a tap does is the map's business.
//
// The item is a table-map row (a PosTableMap record, or any object with the same fields).
#include "entity/PosTableMap.h"
#include "ui/component/ItemRenderer.h"

namespace pexo::component { class Label; }

namespace orvalen::renderer {

class ItemRendererForTable : public pexo::component::ItemRenderer {
public:
    static constexpr double TILE_WIDTH = 191;
    static constexpr double TILE_HEIGHT = 125;
    static constexpr double STRIP_HEIGHT = 25;
    static constexpr double STRIP_ALPHA = 0.3;
    static constexpr double LABEL_MARGIN = 5;

    ItemRendererForTable();
    ~ItemRendererForTable() override;

    void setData(const platform::core::Value& value) override;

    // The state of a row: `sta` compared as a number; an absent state counts as occupied.
    static entity::PosTableMap::TableState stateOf(const platform::core::Value& row);
    // The left label: the code, and for an occupied table code/inumber (gsts), inumber "1"
    // and gsts "0" when the row has none.
    static QString codeText(const platform::core::Value& row);

    const std::shared_ptr<pexo::component::Label>& codeDisplay() const { return _codeDisplay; }
    const std::shared_ptr<pexo::component::Label>& nameDisplay() const { return _nameDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    std::shared_ptr<pexo::component::Label> _codeDisplay;
    std::shared_ptr<pexo::component::Label> _nameDisplay;
};

} // namespace orvalen::renderer
