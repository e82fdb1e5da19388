#pragma once
// The base of the scrollable containers (groups, lists): per axis a minimum, a maximum and a
// position (see IScrollView), clipping to its bounds, an overlay scroll bar redrawn once per
// drain after position changes, the mouse wheel, and a touch-scroll helper for drag, throw,
// elastic edges, paging and pull-to-refresh. The view moves nothing itself: subclasses and
// their layouts place the content from the positions.
//
// Raw children: the content view (every ordinary child goes into it), then the over layer
// holding the bar. The skin is drawn fully transparent so the whole rectangle takes presses
// and wheel turns, also where no child lies.
#include "ui/component/IScrollView.h"
#include "ui/core/RawView.h"

namespace platform::events { class MouseEvent; }

namespace pexo::component {

class ScrollView : public core::RawView, public virtual IScrollView {
public:
    ScrollView();
    ~ScrollView() override;

    core::UIComponent* asComponent() override { return this; }

    std::shared_ptr<helper::IScrollHelper> scrollHelper() const override { return _scrollHelper; }
    void setScrollHelper(std::shared_ptr<helper::IScrollHelper> helper) override;
    std::shared_ptr<IScrollBar> scrollBar() const override { return _scrollBar; }
    void setScrollBar(std::shared_ptr<IScrollBar> bar) override;

    double minHorizontalScrollPosition() const override { return _minHorizontalScrollPosition; }
    void setMinHorizontalScrollPosition(double value) override;
    double maxHorizontalScrollPosition() const override;
    void setMaxHorizontalScrollPosition(double value) override;
    double horizontalScrollPosition() const override { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value) override;
    double minVerticalScrollPosition() const override { return _minVerticalScrollPosition; }
    void setMinVerticalScrollPosition(double value) override;
    double maxVerticalScrollPosition() const override;
    void setMaxVerticalScrollPosition(double value) override;
    double verticalScrollPosition() const override { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value) override;
    bool pageScrollEnabled() const override { return _pageScrollEnabled; }
    void setPageScrollEnabled(bool value) override { _pageScrollEnabled = value; }
    bool verticalScrollEnabled() const override { return _verticalScrollEnabled; }
    void setVerticalScrollEnabled(bool value) override;
    bool horizontalScrollEnabled() const override { return _horizontalScrollEnabled; }
    void setHorizontalScrollEnabled(bool value) override;

    // Read at each properties pass / each wheel event.
    bool touchScrollEnabled = true;
    bool mouseScrollEnabled = true;

    // The two positions are tweened by name.
    double getAnimatableProperty(const QString& name) const override;
    void setAnimatableProperty(const QString& name, double value) override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

    // Shows the bar again at the next drain, also without a position change.
    void invalidateScrollBar();
    void validateScrollBar();
    virtual void updateScrollBar();
    virtual void mouseWheelHandler(platform::events::MouseEvent& event);

    std::shared_ptr<helper::IScrollHelper> _scrollHelper;
    std::shared_ptr<IScrollBar> _scrollBar;
    // Subclasses write the positions directly to return to the start without a bar update.
    double _horizontalScrollPosition;
    double _verticalScrollPosition;
    bool _pageScrollEnabled = false;
    bool _horizontalScrollEnabled = true;
    bool _verticalScrollEnabled = true;

private:
    std::shared_ptr<core::UIComponent> overLayer;
    bool invalidateScrollBarFlag = false;
    double _minHorizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    double _minVerticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
};

} // namespace pexo::component
