#pragma once
// The scroll model shared by scroll views, groups, lists and virtual layouts. Per axis:
// a minimum (the view's extent), a maximum (the content's extent; it reads as the minimum
// while stored below it) and a position, the content coordinate of the visible window's far
// edge. The content coordinate showing at the view's near edge is position - minimum.
// Positions are not clamped: beyond a limit the content shows pulled past its edge.
#include <memory>

namespace pexo::core { class UIComponent; }
namespace pexo::helper { class IScrollHelper; }

namespace pexo::component {

class IScrollBar;

class IScrollView {
public:
    virtual ~IScrollView() = default;

    // The component that is this view (its display tree, events and passes).
    virtual core::UIComponent* asComponent() = 0;

    virtual std::shared_ptr<helper::IScrollHelper> scrollHelper() const = 0;
    virtual void setScrollHelper(std::shared_ptr<helper::IScrollHelper> helper) = 0;
    virtual std::shared_ptr<IScrollBar> scrollBar() const = 0;
    virtual void setScrollBar(std::shared_ptr<IScrollBar> bar) = 0;
    virtual double minHorizontalScrollPosition() const = 0;
    virtual void setMinHorizontalScrollPosition(double value) = 0;
    virtual double maxHorizontalScrollPosition() const = 0;
    virtual void setMaxHorizontalScrollPosition(double value) = 0;
    virtual double horizontalScrollPosition() const = 0;
    virtual void setHorizontalScrollPosition(double value) = 0;
    virtual double minVerticalScrollPosition() const = 0;
    virtual void setMinVerticalScrollPosition(double value) = 0;
    virtual double maxVerticalScrollPosition() const = 0;
    virtual void setMaxVerticalScrollPosition(double value) = 0;
    virtual double verticalScrollPosition() const = 0;
    virtual void setVerticalScrollPosition(double value) = 0;
    virtual bool pageScrollEnabled() const = 0;
    virtual void setPageScrollEnabled(bool value) = 0;
    virtual bool horizontalScrollEnabled() const = 0;
    virtual void setHorizontalScrollEnabled(bool value) = 0;
    virtual bool verticalScrollEnabled() const = 0;
    virtual void setVerticalScrollEnabled(bool value) = 0;
};

} // namespace pexo::component
