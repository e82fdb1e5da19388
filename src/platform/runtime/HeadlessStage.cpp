/*
 * Simulates user input by calling the StageDriver entry points in the order a real device would,
 * with each press matched by its release.
 */
#include "platform/runtime/HeadlessStage.h"

#include "platform/events/Keyboard.h"

namespace platform::runtime {

HeadlessStage::HeadlessStage(int width, int height, bool startFrames) : StageDriver(width, height)
{
    if (startFrames)
        start();
}

void HeadlessStage::click(double x, double y, KeyModifiers mods)
{
    pointerDown({x, y}, mods);
    pointerUp({x, y}, mods);
}

void HeadlessStage::tap(int id, double x, double y)
{
    touchBegin(id, {x, y});
    touchEnd(id, {x, y});
}

void HeadlessStage::typeText(const QString& text)
{
    for (QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            // A newline becomes an Enter press with character code 0 and sends no text input.
            pressKey(events::Keyboard::ENTER);
            continue;
        }
        const uint code = ch.unicode();
        // ASCII letters use their capital as key code: "a" sends key code 65 with character code
        // 97. Other characters use their own code for both.
        const uint keyCode = ch.isLetter() && code < 128 ? ch.toUpper().unicode() : code;
        keyDown(keyCode, code);
        textInput(QString(ch));
        keyUp(keyCode, code);
    }
}

void HeadlessStage::pressKey(uint keyCode, KeyModifiers mods)
{
    keyDown(keyCode, 0, mods);
    keyUp(keyCode, 0, mods);
}

void HeadlessStage::stepFrames(int n)
{
    for (int i = 0; i < n; ++i)
        runFrame();
}

} // namespace platform::runtime
