#pragma once
// A text entry that code can focus, insert into and select in. Each of these waits for the
// next deferred-call turn, so a screen can call it right after building the entry.
#include "ui/component/TextInput.h"

namespace orvalen::component {

class TextInputWithFocus : public pexo::component::TextInput {
public:
    // Gives the entry the keyboard focus with the caret after the last character, when it is
    // on the stage by then.
    void setFocus();
    // Replaces the selection with `value`, focusing the entry.
    void insert(const QString& value);
    // Selects the whole text, when there is any.
    void selectAll();
};

} // namespace orvalen::component
