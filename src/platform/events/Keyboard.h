#pragma once
// Key codes carried by KeyboardEvent::keyCode (the usual desktop virtual-key numbering;
// letters and digits are their upper-case character codes).
namespace platform::events {

struct Keyboard {
    static constexpr unsigned BACKSPACE = 8;
    static constexpr unsigned TAB = 9;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned SHIFT = 16;
    static constexpr unsigned CONTROL = 17;
    static constexpr unsigned ALTERNATE = 18;
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned SPACE = 32;
    static constexpr unsigned PAGE_UP = 33;
    static constexpr unsigned PAGE_DOWN = 34;
    static constexpr unsigned END = 35;
    static constexpr unsigned HOME = 36;
    static constexpr unsigned LEFT = 37;
    static constexpr unsigned UP = 38;
    static constexpr unsigned RIGHT = 39;
    static constexpr unsigned DOWN = 40;
    static constexpr unsigned INSERT = 45;
    static constexpr unsigned DELETE = 46;
    static constexpr unsigned A = 65;
    static constexpr unsigned C = 67;
    static constexpr unsigned V = 86;
    static constexpr unsigned X = 88;
    static constexpr unsigned Z = 90;
    static constexpr unsigned F1 = 112;
    static constexpr unsigned BACK = 0x01000016;  // the device's back key
};

} // namespace platform::events
