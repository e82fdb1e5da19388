#pragma once
// The window that shows a stage: a resizable raster window whose size is the stage's size,
// painting the stage with the same code as the headless driver and turning Qt's mouse,
// touch, wheel, key and input-method events into stage input.
#include "platform/runtime/StageDriver.h"

#include <QRasterWindow>
#include <functional>
#include <memory>
#include <utility>

namespace platform::runtime {

class StageWindow : public QRasterWindow {
public:
    StageWindow(int width = 1024, int height = 768);
    ~StageWindow() override;

    StageDriver& driver() { return *_driver; }
    display::Stage& stage() { return _driver->stage(); }

    // Qt key -> the runtime's key code (Keyboard.h); 0 when it has none.
    static uint keyCodeFor(int qtKey);
    // What receives the input method's queries and compositions.
    QObject* focusObject() const override;
    // Shows or hides the on-screen keyboard; the desktop's input method when unset (tests set it).
    static inline std::function<void(bool visible)> showInputPanel;
    // Paints made so far (tests).
    quint64 paintCount() const { return _paints; }
    // The longest a frame goes without a paint while nothing drawn changes.
    static constexpr qint64 kFullPaintMs = 1000;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    class InputMethodTarget;
    std::unique_ptr<StageDriver> _driver;
    std::unique_ptr<InputMethodTarget> _imeTarget;
    // What was drawn at the last paint asked for: the display list's and the bitmaps' change counts.
    using Revisions = std::pair<quint64, quint64>;
    static Revisions currentRevisions();
    Revisions _presented{~0ull, ~0ull};
    qint64 _presentedAt = 0;
    quint64 _paints = 0;
};

} // namespace platform::runtime
