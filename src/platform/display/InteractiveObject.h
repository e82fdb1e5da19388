#pragma once
// A display object that can take pointer input and keyboard focus.
#include "platform/display/DisplayObject.h"

namespace platform::display {

class InteractiveObject : public DisplayObject {
public:
    InteractiveObject* asInteractive() override { return this; }

    bool mouseEnabled() const { return _mouseEnabled; }
    virtual void setMouseEnabled(bool on) { _mouseEnabled = on; }
    bool doubleClickEnabled() const { return _doubleClickEnabled; }
    void setDoubleClickEnabled(bool on) { _doubleClickEnabled = on; }
    bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool on) { _tabEnabled = on; }
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int i) { _tabIndex = i; }
    bool focusRect() const { return _focusRect; }
    void setFocusRect(bool on) { _focusRect = on; }
    // Whether a press on this object gives it the keyboard focus (input text fields do).
    virtual bool takesFocusOnPress() const { return false; }
    // Whether typed text goes into this object (an input text field): the window turns the
    // input method on only then.
    virtual bool acceptsTextInput() const { return false; }
    // Whether typed text is secret (a password): the window asks the input method to keep,
    // predict and show none of it.
    virtual bool hidesTextInput() const { return false; }
    // Text typed or composed while this object has the focus. The default ignores it.
    virtual void handleTextInput(const QString& /*text*/) {}
    virtual void handleKeyDown(uint /*keyCode*/, uint /*charCode*/, bool /*ctrl*/, bool /*shift*/) {}
    virtual void handlePreedit(const QString& /*preedit*/, int /*cursor*/) {}
    virtual void handleFocusChange(bool /*focused*/) {}
    // Where typed text goes, in this object's content space: the input method shows its
    // candidates beside it. The default is the whole object.
    virtual QRectF inputCursorRect() const { return localBounds(false); }

private:
    bool _mouseEnabled = true;
    bool _doubleClickEnabled = false;
    bool _tabEnabled = false;
    int _tabIndex = -1;
    bool _focusRect = false;
};

} // namespace platform::display
