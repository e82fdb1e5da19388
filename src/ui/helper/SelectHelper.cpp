/*
 * Keeps three things in step: the view's list of selected indices, the selected flag on its cells,
 * and the cell last marked. Listeners on the list report cells coming and going, and an arriving
 * cell gets its own click and selection listeners, recorded in _watched so that they can be taken
 * off again. A click does not change the selection directly: it sends an event through the cell,
 * and the handler of that event edits the indices and then notifies the view. The indices stay
 * with the view when a cell leaves, so cells take their flag from them on arrival or when
 * updateSelect runs.
 */
#include "SelectHelper.h"

#include "ui/component/IItemRenderer.h"
#include "ui/event/ItemRendererEvent.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace pexo::helper {

using component::IItemRenderer;
using event::ItemRendererEvent;
using platform::events::EventDispatcher;

SelectHelper::SelectHelper() = default;

// The listeners capture this, so they come off the list and the cells before the members go.
SelectHelper::~SelectHelper()
{
    uninstallListener();
    unwatchAllCells();
}

void SelectHelper::setVirtualLayoutView(layout::IVirtualLayoutView* view)
{
    // Goes first, while _virtualLayoutView still names the list that issued the ids. Setting the
    // same view again renews the list listeners but keeps the watched cells.
    uninstallListener();
    if (_virtualLayoutView.get() != view) {
        // Cells of the list left behind are no longer this selecter's to answer.
        unwatchAllCells();
        _cellSelected.reset();
    }
    _virtualLayoutView.reset(view);
    installListener();
}

// Overwrites both ids, so uninstallListener has to run before it.
void SelectHelper::installListener()
{
    layout::IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return;
    core::UIComponent* list = view->asComponent();
    _addedListener = list->addEventListener(ItemRendererEvent::ADDED, _alive,
                                            EventDispatcher::typed<ItemRendererEvent>([this](ItemRendererEvent& e) { cell_addedHandler(e); }));
    _removedListener = list->addEventListener(ItemRendererEvent::REMOVED, _alive,
                                              EventDispatcher::typed<ItemRendererEvent>([this](ItemRendererEvent& e) { cell_removedHandler(e); }));
}

// An id of 0 means no listener. Both are zeroed even when the view is already gone, so a second
// call does nothing.
void SelectHelper::uninstallListener()
{
    if (layout::IVirtualLayoutView* view = _virtualLayoutView.get()) {
        core::UIComponent* list = view->asComponent();
        if (_addedListener)
            list->removeEventListener(_addedListener);
        if (_removedListener)
            list->removeEventListener(_removedListener);
    }
    _addedListener = _removedListener = 0;
}

// Rewrites the flag of the visible cells from the indices; a null list turns them all off. With
// [1, 4], visible cells 1 and 4 go on, the others go off, and _cellSelected ends at whichever of
// the two comes later in child order.
void SelectHelper::updateSelect()
{
    layout::IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view)
        return;
    const layout::SelectedIndices& indices = view->selectedIndices();
    core::UIComponent* list = view->asComponent();
    for (int i = 0; i < list->numChildren(); ++i) {
        auto* cell = dynamic_cast<IItemRenderer*>(list->getChildAt(i).get());
        if (!cell || !cell->asComponent()->visible())
            continue;
        const bool on = indices && indices->contains(cell->index());
        cell->setSelected(on);
        if (on)
            _cellSelected.reset(cell);
    }
}

void SelectHelper::cell_addedHandler(ItemRendererEvent& event)
{
    IItemRenderer* cell = event.itemRenderer;
    layout::IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!cell || !view)
        return;
    watchCell(cell);
    const layout::SelectedIndices& indices = view->selectedIndices();
    // The index may have been selected before this cell came to show it, so the flag is set either
    // way, on or off.
    const bool on = indices && indices->contains(cell->index());
    cell->setSelected(on);
    if (on)
        _cellSelected.reset(cell);
}

void SelectHelper::cell_removedHandler(ItemRendererEvent& event)
{
    IItemRenderer* cell = event.itemRenderer;
    if (!cell)
        return;
    // Only the cell loses its mark. Its index stays in the view's list, so the selection shows
    // again when a cell with that index is added.
    unwatchCell(cell);
    cell->setSelected(false);
}

void SelectHelper::cell_clickHandler(IItemRenderer* cell)
{
    if (!isServedCell(cell))
        return;
    ItemRendererEvent selected(ItemRendererEvent::SELECTED, false, true);
    selected.itemRenderer = cell;
    cell->asComponent()->dispatchEvent(selected);
}

// Toggles the tapped cell's index. With multiple selection and [2, 5], a tap on 2 leaves [5] and
// stores 5; a tap on 5 then leaves [] and stores -1. With single selection and [2], a tap on 4
// gives [4].
void SelectHelper::cell_selectedHandler(ItemRendererEvent& event)
{
    if (event.isDefaultPrevented())
        return;
    IItemRenderer* cell = event.itemRenderer;
    layout::IVirtualLayoutView* view = _virtualLayoutView.get();
    // A listener before this one may have cleared the layout or replaced the selecter.
    if (!view || !isServedCell(cell))
        return;
    if (!view->selectedIndices())
        view->setSelectedIndices(std::make_shared<QList<qint32>>());
    // Refers to the view's own list, the same object deleteSelectedIndex edits, so isEmpty and
    // first below see the removal.
    QList<qint32>& indices = *view->selectedIndices();
    const qint32 index = cell->index();
    if (deleteSelectedIndex(index)) {
        view->storeSelectedIndex(indices.isEmpty() ? -1 : indices.first());
        cell->setSelected(false);
        _cellSelected.reset();
    } else {
        if (!view->allowMultipleSelection()) {
            if (IItemRenderer* previous = _cellSelected.get())
                previous->setSelected(false);
            indices.clear();
        }
        indices.append(index);
        view->storeSelectedIndex(index);
        cell->setSelected(true);
        _cellSelected.reset(cell);
    }
    // Comes last, when indices, stored index and flags have been updated; after a deselection it
    // passes null.
    view->itemRendererSelected(_cellSelected.get());
}

// Removes a single entry, searching from the end: 3 taken from [3, 7, 3] leaves [3, 7]. The result
// tells the caller whether the tap was a deselection.
bool SelectHelper::deleteSelectedIndex(qint32 index)
{
    layout::IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!view || !view->selectedIndices())
        return false;
    QList<qint32>& indices = *view->selectedIndices();
    for (qsizetype i = indices.size() - 1; i >= 0; --i) {
        if (indices[i] == index) {
            indices.removeAt(i);
            return true;
        }
    }
    return false;
}

void SelectHelper::watchCell(IItemRenderer* cell)
{
    // A cell announced twice must not carry two pairs of listeners, or one tap would toggle its
    // index twice.
    unwatchCell(cell);
    core::UIComponent* component = cell->asComponent();
    Watched w;
    w.cell.reset(cell);
    w.selectedListener = component->addEventListener(
        ItemRendererEvent::SELECTED, _alive,
        EventDispatcher::typed<ItemRendererEvent>([this](ItemRendererEvent& e) { cell_selectedHandler(e); }));
    core::InterfaceRef<IItemRenderer> ref(cell);
    w.clickListener = component->addEventListener(platform::events::MouseEvent::CLICK, _alive,
                                                  [this, ref](platform::events::Event&) {
                                                      if (IItemRenderer* c = ref.get())
                                                          cell_clickHandler(c);
                                                  });
    _watched.push_back(std::move(w));
}

void SelectHelper::unwatchCell(IItemRenderer* cell)
{
    // std::remove_if applies the predicate exactly once per element, so the listeners can be
    // detached inside it.
    auto it = std::remove_if(_watched.begin(), _watched.end(), [&](const Watched& w) {
        IItemRenderer* c = w.cell.get();
        if (c && c != cell)
            return false;
        if (c) {
            c->asComponent()->removeEventListener(w.selectedListener);
            c->asComponent()->removeEventListener(w.clickListener);
        }
        return true; // this cell, or one that is gone
    });
    _watched.erase(it, _watched.end());
}

void SelectHelper::unwatchAllCells()
{
    for (const Watched& w : _watched) {
        if (IItemRenderer* c = w.cell.get()) {
            c->asComponent()->removeEventListener(w.selectedListener);
            c->asComponent()->removeEventListener(w.clickListener);
        }
    }
    _watched.clear();
}

// Asks the view at the moment of the call instead of searching _watched, which can still hold a
// cell that is hidden or no longer a child.
bool SelectHelper::isServedCell(IItemRenderer* cell) const
{
    layout::IVirtualLayoutView* view = _virtualLayoutView.get();
    if (!cell || !view)
        return false;
    core::UIComponent* component = cell->asComponent();
    return component->visible() && view->asComponent()->getChildIndex(component) >= 0;
}

} // namespace pexo::helper
