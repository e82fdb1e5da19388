#pragma once
// The message sink of the input checks and the interface link: each stops its operation after
// the call, so the message is put in front of the user as a warning card rather than dropped.
#include <QString>

namespace orvalen::component {

class CusAlertCore {
public:
    CusAlertCore() = delete;

    // Shows `msg` under `title` (no title band when empty) with an OK button, and returns at once.
    static void show(const QString& msg, const QString& title = QString());
};

} // namespace orvalen::component
