#pragma once
// A multi-line, wrapping entry field: line breaks show as breaks and the text starts at the
// top of the area, 5 pixels in from every side.
#include "ui/component/TextInput.h"

namespace pexo::component {

class TextArea : public TextInput {
public:
    TextArea();

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;
};

} // namespace pexo::component
