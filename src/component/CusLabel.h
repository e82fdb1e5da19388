#pragma once
// The application's text label: the toolkit label (text, colour, font settings, `selectable`,
// measuring to its text) under the application's own name, so that its labels share one base
// that can grow without touching the toolkit.
#include "ui/component/Label.h"

namespace orvalen::component {

class CusLabel : public pexo::component::Label {
public:
    CusLabel() = default;
};

} // namespace orvalen::component
