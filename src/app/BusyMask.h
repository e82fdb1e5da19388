#pragma once
// The busy mask (the one LoadingView) as the shell drives it: opened with a text and a
// progress value on "maskAdd", closed on "maskRemove" and before an uncaught error is shown.
#include <QString>

namespace orvalen::app {

class BusyMask {
public:
    BusyMask() = delete;
    static void open(const QString& text, double value);
    static void close();
    static bool isOpen();
};

} // namespace orvalen::app
