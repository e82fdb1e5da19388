/*
 * Paints a tab as a rounded, bordered box in the colours of the note-choice buttons. The
 * properties pass sets the label's size and colour; the skin pass repaints the box and sets the
 * colour again, so box and text switch together.
 */
#include "ItemRendererForNoteTab.h"

#include "component/ButtonGroupButtonForNoteView.h"
#include "ui/component/Label.h"

namespace orvalen::renderer {

using component::ButtonGroupButtonForNoteView;

ItemRendererForNoteTab::ItemRendererForNoteTab() = default;

void ItemRendererForNoteTab::commitProperties()
{
    DefaultItemRenderer::commitProperties();
    labelDisplay->setFontSize(12);
    labelDisplay->setColor(selected() ? ButtonGroupButtonForNoteView::SELECTED_LABEL : 0x403F45);
}

void ItemRendererForNoteTab::drawSkin()
{
    auto& g = graphics();
    // The graphics keep what was drawn before, so the old box must go first or the shapes would
    // pile up with each selection change.
    g.clear();
    g.lineStyle(1, selected() ? ButtonGroupButtonForNoteView::SELECTED_FILL : ButtonGroupButtonForNoteView::NORMAL_BORDER);
    g.beginFill(selected() ? ButtonGroupButtonForNoteView::SELECTED_FILL : ButtonGroupButtonForNoteView::NORMAL_FILL);
    g.drawRoundRect(0, 0, width(), height(), 8, 8);
    g.endFill();
    // The label colour follows the selection, which the selecter sets without a properties pass.
    labelDisplay->setColor(selected() ? ButtonGroupButtonForNoteView::SELECTED_LABEL : 0x403F45);
}

} // namespace orvalen::renderer
