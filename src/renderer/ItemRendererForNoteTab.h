#pragma once
// A tab of the cooking-method dialog's two-row tab bar (a list, so a long bar scrolls): the
// group's name on the note-choice button colours, dark while selected.
#include "ui/component/DefaultItemRenderer.h"

namespace orvalen::renderer {

class ItemRendererForNoteTab : public pexo::component::DefaultItemRenderer {
public:
    ItemRendererForNoteTab();

protected:
    void commitProperties() override;
    void drawSkin() override;
};

} // namespace orvalen::renderer
