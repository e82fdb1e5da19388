#pragma once
// The default overlay bar: thin black thumbs at half opacity, 2 pixels inside the view's
// right and bottom edges, at least 10 pixels long, shrinking while the content is pulled past
// an edge. Each redraw restarts a 1500 ms timer that clears the drawing again.
#include "ui/component/IScrollBar.h"
#include "ui/core/InterfaceRef.h"
#include "ui/core/UIComponent.h"
#include "platform/core/Scheduler.h"

namespace pexo::component {

class SimpleScrollBar : public core::UIComponent, public IScrollBar {
public:
    static constexpr int HIDE_DELAY_MS = 1500;

    SimpleScrollBar() = default;
    ~SimpleScrollBar() override;

    core::UIComponent* asComponent() override { return this; }
    IScrollView* scrollView() const override { return _scrollView.get(); }
    void setScrollView(IScrollView* view) override { _scrollView.reset(view); }
    void updateScrollBar() override;

private:
    void hideScrollBar();

    core::InterfaceRef<IScrollView> _scrollView;
    platform::core::Scheduler::TaskId delayHideTime = 0;
    bool horizontalScrollBarWasDrawed = false;
};

} // namespace pexo::component
