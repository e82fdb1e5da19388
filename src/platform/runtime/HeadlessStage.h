#pragma once
// A stage without a window for tests and benchmarks: any size, frames stepped on the clock
// (a FakeClock in tests), input injected at stage coordinates, the picture read back as an
// image. Everything goes through the same StageDriver the window uses.
#include "platform/runtime/StageDriver.h"

namespace platform::runtime {

class HeadlessStage : public StageDriver {
public:
    // Starts the frame loop at once unless told otherwise.
    HeadlessStage(int width = 1024, int height = 768, bool startFrames = true);

    // Presses and releases at one point.
    void click(double x, double y, KeyModifiers mods = {});
    void press(double x, double y) { pointerDown({x, y}); }
    void move(double x, double y) { pointerMove({x, y}); }
    void release(double x, double y) { pointerUp({x, y}); }
    // A finger tap in touch-point mode.
    void tap(int id, double x, double y);
    // Key down, the typed text for printable keys, key up: as a keyboard would.
    void typeText(const QString& text);
    void pressKey(uint keyCode, KeyModifiers mods = {});
    // Runs `n` frames directly, without moving the clock.
    void stepFrames(int n = 1);
    QImage render(quint32 background = 0xFFFFFFFF) const { return renderImage(background); }
};

} // namespace platform::runtime
