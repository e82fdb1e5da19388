#pragma once
// The root's pop-up layer, above its content layer and as large as the root. Its children are
// the holders (PopUp), oldest first; the last is the topmost pop-up. A display object is the
// child of at most one holder.
//
// While on a stage it watches every click before the click reaches its target: when the
// topmost holder closes on outside clicks and the click lands outside its pop-up, the pop-up is
// removed. The click goes on unchanged, and no event reports such a close.
#include "ui/core/UIComponent.h"

namespace pexo::core::popup {

class PopUp;

class ApplicationPopUp : public UIComponent {
public:
    ApplicationPopUp();
    ~ApplicationPopUp() override;

    std::shared_ptr<platform::display::DisplayObject> addPopUp(const std::shared_ptr<platform::display::DisplayObject>& child,
                                                               const std::shared_ptr<platform::display::DisplayObject>& childParent,
                                                               bool modal, bool closeWhenMouseClickOutside,
                                                               quint32 backgroundColor, double backgroundAlpha);
    std::shared_ptr<platform::display::DisplayObject> centerPopUp(const std::shared_ptr<platform::display::DisplayObject>& child);
    std::shared_ptr<platform::display::DisplayObject> removePopUp(const std::shared_ptr<platform::display::DisplayObject>& child);

    // The holder of a pop-up, searching from the bottom up; null when it is not shown.
    std::shared_ptr<PopUp> holderOf(const platform::display::DisplayObject* child) const;

private:
    void subscribeClicks();
    void unsubscribeClicks();
    void onStageClick(platform::events::Event& event);

    WeakRef<platform::display::Stage> _clickStage;
    platform::events::EventDispatcher::ListenerId _captureListener = 0;
    platform::events::EventDispatcher::ListenerId _stageTargetListener = 0;
};

} // namespace pexo::core::popup
