#pragma once
// Arranges the children of a layout view. The view attaches it at its next properties pass
// and detaches it at once when it takes another layout; at each display pass it calls
// initLayout() then updateLayout(), and after a scroll-position change updateLayout() alone,
// deferred.
namespace pexo::layout {

class ILayoutView;

class ILayout {
public:
    virtual ~ILayout() = default;
    virtual ILayoutView* layoutView() const = 0;
    virtual void setLayoutView(ILayoutView* view) = 0;
    virtual void initLayout() = 0;
    virtual void clearLayout() = 0;
    virtual void updateLayout() = 0;
};

} // namespace pexo::layout
