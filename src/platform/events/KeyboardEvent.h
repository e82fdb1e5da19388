#pragma once
// A key press or release, sent to the object that has the stage's focus (or the stage).
// keyCode uses the codes of Keyboard.h; charCode is the character's code, 0 for keys
// that type nothing.
#include "platform/events/Event.h"

namespace platform::events {

class KeyboardEvent : public Event {
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    explicit KeyboardEvent(QString type, bool bubbles = true, bool cancelable = false, uint charCode = 0,
                           uint keyCode = 0, bool ctrlKey = false, bool altKey = false, bool shiftKey = false);

    uint charCode = 0;
    uint keyCode = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;

    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }
};

} // namespace platform::events
