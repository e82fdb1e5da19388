#pragma once
// The root of the display tree shown in a window or by the headless driver. Its size is the
// window's (no scaling: content is anchored at the top-left); it holds the keyboard focus,
// the frame rate, and the render request of invalidate().
//
// The stage itself does not run frames or read input: a StageDriver does (window or
// headless), calling back through the hooks below.
#include "platform/display/DisplayObjectContainer.h"

#include <functional>

namespace platform::display {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);
    ~Stage() override;

    Stage* asStage() override { return this; }
    const Stage* asStage() const override { return this; }

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // Driver side: a new window size; sends "resize" when it changed.
    void setStageSize(int width, int height);
    int fullScreenWidth() const { return _fullScreenWidth; }
    int fullScreenHeight() const { return _fullScreenHeight; }
    void setFullScreenSize(int width, int height) { _fullScreenWidth = width; _fullScreenHeight = height; }

    // "noScale", "showAll", "exactFit", "noBorder"; only noScale is honoured by the window.
    const QString& scaleMode() const { return _scaleMode; }
    void setScaleMode(const QString& mode) { _scaleMode = mode; }
    // "TL", "T", "" (centre) ...; content is always drawn from the top-left.
    const QString& align() const { return _align; }
    void setAlign(const QString& align) { _align = align; }
    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps);
    const QString& quality() const { return _quality; }
    void setQuality(const QString& q) { _quality = q; }
    const QString& displayState() const { return _displayState; }
    void setDisplayState(const QString& s) { _displayState = s; }

    // The object that receives key and text input, or null. Moving it sends "focusOut" to
    // the old holder and "focusIn" to the new one.
    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* object);

    // Asks for a "render" event before the next screen update.
    void invalidate() { _invalidated = true; }
    bool isInvalidated() const { return _invalidated; }
    bool takeInvalidation() { bool was = _invalidated; _invalidated = false; return was; }
    // Asks the driver to update the screen now rather than at the next frame.
    void requestRedraw();

    // The last pointer position (stage pixels).
    QPointF pointerPosition() const { return _pointer; }
    void setPointerPosition(const QPointF& p) { _pointer = p; }

    // The object pointer input at `stagePoint` goes to: the topmost hit interactive object,
    // with the pointer rules (filled areas count at any alpha, invisible or disabled objects
    // do not, a container whose mouseChildren is off takes its children's hits); the stage
    // itself when nothing else is hit.
    InteractiveObject* pointerTargetAt(const QPointF& stagePoint);
    // Sends `event` to every object on the stage listening for its type (the stage first,
    // then the tree in order), each with its own copy. Used for frame and render events.
    void broadcast(const events::Event& event);

    // Driver hooks.
    std::function<void()> onFrameRateChanged;
    std::function<void()> onRedrawRequested;
    // Before the focus leaves an object, while it still holds it: the window lets the input
    // method end its composition there, so that nothing of it follows into the next object.
    std::function<void()> onFocusLeaving;
    // After the focus moved (the window tells the input method).
    std::function<void()> onFocusChanged;

    // The stage takes no transform of its own.
    void setX(double) override {}
    void setY(double) override {}
    void setScaleX(double) override {}
    void setScaleY(double) override {}
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setWidth(double) override {}
    void setHeight(double) override {}

private:
    int _width, _height;
    int _fullScreenWidth, _fullScreenHeight;
    QString _scaleMode = QStringLiteral("noScale");
    QString _align = QStringLiteral("TL");
    QString _quality = QStringLiteral("high");
    QString _displayState = QStringLiteral("normal");
    double _frameRate = 24;
    bool _invalidated = false;
    QPointF _pointer;
    std::weak_ptr<DisplayObject> _focus;
};

} // namespace platform::display
