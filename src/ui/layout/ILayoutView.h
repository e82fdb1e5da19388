#pragma once
// What a layout sees of its view: the scroll model, the layout itself, and the view's
// ordinary children (through the component), which are what the layout arranges.
#include "ui/component/IScrollView.h"

#include <memory>

namespace pexo::layout {

class ILayout;

class ILayoutView : public virtual component::IScrollView {
public:
    virtual std::shared_ptr<ILayout> layout() const = 0;
    virtual void setLayout(std::shared_ptr<ILayout> layout) = 0;
};

} // namespace pexo::layout
