#pragma once
// Turns taps on a list's cells into a selection and keeps the cells' marks in line with the
// list's selected indices.
namespace pexo::layout { class IVirtualLayoutView; }

namespace pexo::helper {

class ISelectHelper {
public:
    virtual ~ISelectHelper() = default;
    virtual layout::IVirtualLayoutView* virtualLayoutView() const = 0;
    virtual void setVirtualLayoutView(layout::IVirtualLayoutView* view) = 0;
    // Every visible cell shows itself selected exactly when its index is selected.
    virtual void updateSelect() = 0;
};

} // namespace pexo::helper
