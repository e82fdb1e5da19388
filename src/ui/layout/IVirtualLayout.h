#pragma once
// Arranges a list's items in a grid of equal cells, keeping cells only for what overlaps the
// list's window. The list attaches it at its properties pass; at each display pass with data
// it calls initVirtualLayout() then updateVirtualLayout(), and after scrolling
// updateVirtualLayout() alone, deferred.
namespace pexo::layout {

class IVirtualLayoutView;

class IVirtualLayout {
public:
    virtual ~IVirtualLayout() = default;
    virtual IVirtualLayoutView* virtualLayoutView() const = 0;
    virtual void setVirtualLayoutView(IVirtualLayoutView* view) = 0;
    // The grid and the content size.
    virtual void initVirtualLayout() = 0;
    // The cells brought into line with the scroll position.
    virtual void updateVirtualLayout() = 0;
    // Every cell dropped.
    virtual void clearVirtualLayout() = 0;
};

} // namespace pexo::layout
