#pragma once
// A skinned component whose ordinary child operations act on an inner content view
// (`realView`), while the raw operations reach the view's own children: the content view
// itself and whatever the subclass places beside it (a title, a scroll bar, an overlay).
// Without a content view the ordinary operations do nothing.
//
// Subclasses create the content view in their constructor, store it in realView and add it
// with addRawChild; they place and size it in their own updateDisplayList.
#include "ui/core/ForwardedChildren.h"
#include "ui/core/SkinComponent.h"

namespace pexo::core {

class RawView : public ForwardedChildren<SkinComponent> {
public:
    RawView();

    std::shared_ptr<platform::display::DisplayObject> addRawChild(std::shared_ptr<platform::display::DisplayObject> child);
    std::shared_ptr<platform::display::DisplayObject> addRawChildAt(std::shared_ptr<platform::display::DisplayObject> child, int index);
    std::shared_ptr<platform::display::DisplayObject> removeRawChild(platform::display::DisplayObject* child);
    std::shared_ptr<platform::display::DisplayObject> removeRawChildAt(int index);
    int numRawChildren() const;
    std::shared_ptr<platform::display::DisplayObject> getRawChildAt(int index) const;
    std::shared_ptr<platform::display::DisplayObject> getRawChildByName(const QString& name) const;
    int getRawChildIndex(const platform::display::DisplayObject* child) const;
    // Every raw child, the content view included, from the last down to the first.
    void removeAllRawChild();


protected:
    UIComponent* childrenTarget() const override { return realView.get(); }
    // Raw children get the view's application; the content view hands it on.
    void setChildrenApplication() override;

    std::shared_ptr<UIComponent> realView;
};

} // namespace pexo::core
