#pragma once
// A single-line entry field: a label in a white box whose text field the user edits. Every
// change the user makes sends "ui_change" from the input; text set in code sends nothing.
// Line breaks in a text set in code show as the escapes "\n" and "\r".
#include "ui/component/Label.h"

namespace platform::events { class Event; }

namespace pexo::component {

class TextInput : public Label {
public:
    TextInput();

    bool editable() const { return _editable; }
    void setEditable(bool value);
    // The characters the user may type, in the field's range notation ("0-9."); absent: any.
    const platform::core::MaybeText& restrict() const { return _restrict; }
    void setRestrict(const platform::core::MaybeText& value);

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

    // Called on every change of the field; sends "ui_change". Entry fields that rewrite what
    // was typed replace it.
    virtual void textField_changeHandler(platform::events::Event& event);

private:
    void mouseDownHandler();

    bool _editable = true;
    platform::core::MaybeText _restrict;
};

} // namespace pexo::component
