#pragma once
// The holder of one pop-up in the pop-up layer. It covers the area of its parent (taking the
// parent's position and size in its size pass, again whenever the parent sends "ui_resize"),
// can fill that area to dim it and block input beneath (modal), and can keep the pop-up
// centred in it (again whenever the pop-up sends "ui_resize").
#include "ui/core/UIComponent.h"

namespace pexo::core::popup {

class PopUp : public UIComponent {
public:
    PopUp() = default;
    ~PopUp() override;

    bool modal = false;
    bool closeWhenMouseClickOutside = false;
    quint32 backgroundColor = 0;
    double backgroundAlpha = 0.1;

    const std::shared_ptr<platform::display::DisplayObject>& child() const { return _child; }
    void setChild(std::shared_ptr<platform::display::DisplayObject> child);
    // The object whose area the holder covers; held weakly.
    std::shared_ptr<platform::display::DisplayObject> childParent() const { return _childParent.lock(); }
    void setChildParent(const std::shared_ptr<platform::display::DisplayObject>& parent);
    bool center() const { return _center; }
    void setCenter(bool on);

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;
    void drawSkin() override;

private:
    std::shared_ptr<platform::display::DisplayObject> _child;
    platform::events::EventDispatcher::ListenerId _childResizeListener = 0;
    std::weak_ptr<platform::display::DisplayObject> _childParent;
    platform::events::EventDispatcher::ListenerId _parentResizeListener = 0;
    bool _center = false;
};

} // namespace pexo::core::popup
