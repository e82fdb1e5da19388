#pragma once
// The overlay bar of a scroll view: redrawn from the view's scroll values on request.
namespace pexo::core { class UIComponent; }

namespace pexo::component {

class IScrollView;

class IScrollBar {
public:
    virtual ~IScrollBar() = default;
    virtual core::UIComponent* asComponent() = 0;
    virtual IScrollView* scrollView() const = 0;
    virtual void setScrollView(IScrollView* view) = 0;
    virtual void updateScrollBar() = 0;
};

} // namespace pexo::component
