#pragma once
// The plain container whose children are arranged by a replaceable layout. A scroll view
// with both axes off and without clipping: at each display pass it takes its minima from its
// own size, returns to the start and runs its layout at once; a position change runs the
// layout once from the queue. Adding or removing a child, or a resize of a child that takes
// part in the layout, asks for a display pass. A group measures nothing: its owner sizes it.
#include "ui/component/ScrollView.h"
#include "ui/core/WeakRef.h"
#include "ui/layout/ILayoutView.h"

#include <QHash>

namespace pexo::component {

class Group : public ScrollView, public layout::ILayoutView {
public:
    Group();
    ~Group() override;

    std::shared_ptr<layout::ILayout> layout() const override { return _layout; }
    void setLayout(std::shared_ptr<layout::ILayout> layout) override;

    void setHorizontalScrollPosition(double value) override;
    void setVerticalScrollPosition(double value) override;

    std::shared_ptr<platform::display::DisplayObject> addChild(std::shared_ptr<platform::display::DisplayObject> child) override;
    std::shared_ptr<platform::display::DisplayObject> addChildAt(std::shared_ptr<platform::display::DisplayObject> child, int index) override;
    std::shared_ptr<platform::display::DisplayObject> removeChild(platform::display::DisplayObject* child) override;
    std::shared_ptr<platform::display::DisplayObject> removeChildAt(int index) override;

protected:
    void commitProperties() override;
    void updateDisplayList() override;
    virtual void updateLayout();
    virtual void uicomponent_resizeHandler(platform::events::Event& event);

private:
    void invalidateLayout();
    void validateLayout();
    void watch(platform::display::DisplayObject* child);
    void unwatch(platform::display::DisplayObject* child);

    // A subscription made on one child, and the child it was made on.
    struct ResizeListener {
        core::WeakRef<core::UIComponent> child;
        platform::events::EventDispatcher::ListenerId id = 0;
    };

    bool invalidateLayoutFlag = false;
    std::shared_ptr<layout::ILayout> _layout;
    QHash<const platform::display::DisplayObject*, ResizeListener> _resizeListeners;
};

} // namespace pexo::component
