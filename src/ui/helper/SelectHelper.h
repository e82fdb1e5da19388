#pragma once
// The default selecter: follows the list's cells through "itemRenderer_added" and
// "itemRenderer_removed", turns a click on a cell into a cancelable "itemRenderer_selected" on
// that cell and, unless the cell refused it, into a single or multiple selection that the list
// announces with "ui_change". A tap on a selected cell deselects it.
//
// The selecter never acts for a list it no longer serves, nor for a cell that is no longer
// a visible cell of that list (one removed by a cleared layout, or hidden and cached): such
// a cell's taps are ignored, and detaching the selecter drops its listeners from every cell.
// Cells are held weakly, so a cell that is gone is never touched.
#include "ui/core/InterfaceRef.h"
#include "ui/helper/ISelectHelper.h"
#include "ui/layout/IVirtualLayoutView.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <vector>

namespace pexo::component { class IItemRenderer; }
namespace pexo::event { class ItemRendererEvent; }
namespace platform::events { class Event; }

namespace pexo::helper {

class SelectHelper : public ISelectHelper {
public:
    SelectHelper();
    ~SelectHelper() override;

    layout::IVirtualLayoutView* virtualLayoutView() const override { return _virtualLayoutView.get(); }
    void setVirtualLayoutView(layout::IVirtualLayoutView* view) override;
    void updateSelect() override;

    // The cell this selecter last marked selected, or null.
    component::IItemRenderer* cellSelected() const { return _cellSelected.get(); }

private:
    struct Watched {
        core::InterfaceRef<component::IItemRenderer> cell;
        platform::events::EventDispatcher::ListenerId selectedListener = 0;
        platform::events::EventDispatcher::ListenerId clickListener = 0;
    };

    void installListener();
    void uninstallListener();
    void cell_addedHandler(event::ItemRendererEvent& event);
    void cell_removedHandler(event::ItemRendererEvent& event);
    void cell_clickHandler(component::IItemRenderer* cell);
    void cell_selectedHandler(event::ItemRendererEvent& event);
    bool deleteSelectedIndex(qint32 index);

    void watchCell(component::IItemRenderer* cell);
    void unwatchCell(component::IItemRenderer* cell);
    void unwatchAllCells();
    // A visible cell of the list served now.
    bool isServedCell(component::IItemRenderer* cell) const;

    core::InterfaceRef<layout::IVirtualLayoutView> _virtualLayoutView;
    core::InterfaceRef<component::IItemRenderer> _cellSelected;
    platform::events::EventDispatcher::ListenerId _addedListener = 0;
    platform::events::EventDispatcher::ListenerId _removedListener = 0;
    std::vector<Watched> _watched;
    // The life of this selecter, for the listeners it leaves on the list and the cells.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace pexo::helper
