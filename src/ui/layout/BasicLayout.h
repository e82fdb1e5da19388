#pragma once
// The default layout: it arranges nothing, so children stay where their owner puts them.
#include "ui/core/InterfaceRef.h"
#include "ui/layout/ILayout.h"
#include "ui/layout/ILayoutView.h"

namespace pexo::layout {

class BasicLayout : public ILayout {
public:
    ILayoutView* layoutView() const override { return _layoutView.get(); }
    void setLayoutView(ILayoutView* view) override { _layoutView.reset(view); }
    void initLayout() override {}
    void clearLayout() override {}
    void updateLayout() override {}

protected:
    core::InterfaceRef<ILayoutView> _layoutView;
};

} // namespace pexo::layout
