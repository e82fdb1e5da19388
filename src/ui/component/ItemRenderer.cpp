/*
 * Base for list cells that holds item, index, selection and label field, and answers the selected
 * event by cancelling it when the cell has no data.
 */
#include "ItemRenderer.h"

#include "ui/event/ItemRendererEvent.h"
#include "ui/util/ItemData.h"

namespace pexo::component {

using event::ItemRendererEvent;

ItemRenderer::ItemRenderer()
{
    // Mouse events then target the cell itself and not a child such as its label.
    setMouseChildren(false);
    addEventListener(ItemRendererEvent::SELECTED, lifeToken(),
                     platform::events::EventDispatcher::typed<ItemRendererEvent>(
                         [this](ItemRendererEvent& e) { this_selectedHandler(e); }));
}

// Stores without asking for a pass; a subclass that displays the item has to request one, as
// DefaultItemRenderer does.
void ItemRenderer::setData(const platform::core::Value& value) { _data = value; }

void ItemRenderer::setIndex(qint32 value)
{
    if (_index != value)
        _index = value;
}

void ItemRenderer::setSelected(bool value)
{
    if (_selected == value)
        return;
    _selected = value;
    invalidateSkin();
}

void ItemRenderer::setLabelField(const platform::core::MaybeText& value) { _labelField = value; }

void ItemRenderer::this_selectedHandler(ItemRendererEvent& event)
{
    if (util::ItemData::isWithoutData(_data))
        event.preventDefault();
}

} // namespace pexo::component
