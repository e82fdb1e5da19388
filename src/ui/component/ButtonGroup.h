#pragma once
// A bar of buttons: a one-row list of ButtonGroupButtons that share the width inside the
// paddings equally at the full height and never scroll. Selection is single unless
// allowMultipleSelection is set; tapping the selected button deselects it.
#include "ui/component/List.h"

namespace pexo::component {

class ButtonGroup : public List {
public:
    ButtonGroup();

protected:
    void measure() override;
};

} // namespace pexo::component
