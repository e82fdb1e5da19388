#pragma once
// The picture tiles of the outlet choice and of the menu-section filter: the interface picture
// "roombackground.png" stretched over the tile, with the entry's name on it.
//   ItemRendererForRoom   an outlet: its name in white in a 50 px band at the top, a second
//                         grey line 35 px from the top (the outlet's code).
//   ItemRendererForNotes  a menu section: its name in black bold in a 50 px band from 45 px
//                         above the bottom, and a red frame 5 px thick while chosen.
#include "ui/component/DefaultItemRenderer.h"

namespace pexo::component { class Image; class Label; }
namespace platform::display { class Sprite; }

namespace orvalen::renderer {

class ItemRendererForRoomPicture : public pexo::component::DefaultItemRenderer {
public:
    static inline const QString PICTURE = QStringLiteral("roombackground.png");
    void setData(const platform::core::Value& value) override;
    void setSelected(bool value) override;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void drawSkin() override;
    // The fill under the picture (seen while it loads, or without it), chosen for the name's colour.
    virtual quint32 groundColour() const { return 0x4E6E86; }

    std::shared_ptr<pexo::component::Image> picture;
};

class ItemRendererForRoom : public ItemRendererForRoomPicture {
public:
    const std::shared_ptr<pexo::component::Label>& nameDisplay() const { return labelDisplay; }
    const std::shared_ptr<pexo::component::Label>& secondDisplay() const { return _second; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<pexo::component::Label> _second;
};

class ItemRendererForNotes : public ItemRendererForRoomPicture {
public:
    static constexpr quint32 FRAME_COLOR = 0xFF0000;
    static constexpr double FRAME = 5;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void drawSkin() override;
    quint32 groundColour() const override { return 0xE4E9EE; }

private:
    std::shared_ptr<platform::display::Sprite> _frame;  // over the picture
};

} // namespace orvalen::renderer
