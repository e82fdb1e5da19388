#pragma once
// Runs a Stage: its frames on the runtime clock and the pointer, touch, key, text and
// input-method input at stage coordinates. The window and the headless test driver are both
// thin shells around this one class, so what tests see is what the window does.
//
// One frame (runFrame), in this order:
//   1. "enterFrame" to every listening object on the stage (the stage first);
//   2. "exitFrame" likewise;
//   3. "render" likewise, only when stage.invalidate() was called since the last render;
//   4. present: the shell paints the stage (the window schedules a paint; the headless
//      driver counts it and calls its hook).
// Frames are spaced 1000 / frameRate ms apart on platform::core::Clock through the Scheduler,
// so a FakeClock steps them. An input event whose listener asked for updateAfterEvent() is
// followed at once by step 3 (if invalidated) and step 4, without waiting for the frame.
//
// Pointer input (mouse, or the primary touch point):
//   down  -> focus moves to the pressed object if it takes focus on press, else is cleared;
//            then "mouseDown" on the target under the point;
//   move  -> "mouseOut"/"rollOut" and "rollOver"/"mouseOver" when the object under the point
//            changes, then "mouseMove" on it;
//   up    -> "mouseUp" on the object under the point, then "click" when it is the object
//            the press went to;
//   wheel -> "mouseWheel" on the object under the point.
// In touch-point mode each finger also sends "touchBegin"/"touchMove"/"touchEnd" and
// "touchTap" (end on the object it began on); the first finger down is the primary point and
// also drives the mouse events above. A cancelled sequence ends each finger with "touchEnd"
// (and the primary one with "mouseUp"), never with a tap or a click.
#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace platform::runtime {

struct KeyModifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

class StageDriver {
public:
    StageDriver(int width, int height);
    virtual ~StageDriver();
    StageDriver(const StageDriver&) = delete;
    StageDriver& operator=(const StageDriver&) = delete;

    display::Stage& stage() const { return *_stage; }
    const std::shared_ptr<display::Stage>& stageRef() const { return _stage; }

    // --- frames
    void start();  // schedules frames at the stage's frame rate
    void stop();
    bool isRunning() const { return _running; }
    void runFrame();
    quint64 frameCount() const { return _frames; }
    quint64 presentCount() const { return _presents; }
    // Called at every present (after the render step); the window repaints from it.
    std::function<void()> onPresent;

    // --- painting
    void paint(QPainter& painter) const;
    // The stage drawn on a background of `background` (0xAARRGGBB).
    QImage renderImage(quint32 background = 0xFFFFFFFF) const;

    // --- input, stage coordinates
    void pointerDown(const QPointF& p, KeyModifiers mods = {});
    void pointerMove(const QPointF& p, KeyModifiers mods = {});
    void pointerUp(const QPointF& p, KeyModifiers mods = {});
    void pointerLeave();
    void wheel(const QPointF& p, int delta, KeyModifiers mods = {});
    void touchBegin(int id, const QPointF& p);
    void touchMove(int id, const QPointF& p);
    void touchEnd(int id, const QPointF& p);
    // The system took the touch sequence back: every finger still down ends where it was last
    // seen, without a tap or a click.
    void touchCancel();
    void keyDown(uint keyCode, uint charCode = 0, KeyModifiers mods = {});
    void keyUp(uint keyCode, uint charCode = 0, KeyModifiers mods = {});
    // Text typed (after key down): "textInput" to the focus, then into it unless prevented.
    void textInput(const QString& text);
    // Input-method composition shown at the caret, then the committed text.
    void inputMethodPreedit(const QString& preedit, int cursor = -1);
    void inputMethodCommit(const QString& text);

    // "touchPoint" (the default here) or "none" (touches act as the mouse only).
    const QString& inputMode() const { return _inputMode; }
    void setInputMode(const QString& mode) { _inputMode = mode; }

    // Shows the stage now: render step when invalidated, then present.
    void redrawNow();

private:
    void scheduleNextFrame();
    void present();
    void finishInput();
    display::InteractiveObject* targetAt(const QPointF& p);
    void updateHover(display::InteractiveObject* target, const QPointF& p, KeyModifiers mods);
    void sendMouse(display::InteractiveObject* target, const QString& type, const QPointF& p, KeyModifiers mods,
                   display::InteractiveObject* related = nullptr, int delta = 0, bool bubbles = true);
    void sendTouch(display::InteractiveObject* target, const QString& type, int id, bool primary, const QPointF& p);
    void focusOnPress(display::InteractiveObject* target);

    std::shared_ptr<display::Stage> _stage;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _running = false;
    core::Scheduler::TaskId _frameTask = 0;
    double _nextFrameAt = 0;
    quint64 _frames = 0;
    quint64 _presents = 0;
    bool _redrawWanted = false;
    bool _inFrame = false;
    QString _inputMode = QStringLiteral("touchPoint");

    bool _buttonDown = false;
    std::weak_ptr<display::DisplayObject> _down;
    std::weak_ptr<display::DisplayObject> _over;
    // The objects rolled over with it, innermost first, as they stood then: an ancestor still
    // on the stage is rolled out even after the object under the pointer was taken away.
    std::vector<std::weak_ptr<display::DisplayObject>> _overChain;
    struct TouchPoint {
        std::weak_ptr<display::DisplayObject> begin;
        bool primary = false;
        QPointF last;
    };
    QHash<int, TouchPoint> _touches;
    int _primaryTouch = -1;
};

} // namespace platform::runtime
