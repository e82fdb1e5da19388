#include "platform/runtime/StageWindow.h"

#include "platform/core/Clock.h"
#include "platform/core/Uncaught.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/Keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

namespace platform::runtime {

using events::Keyboard;

namespace {
KeyModifiers modifiersOf(Qt::KeyboardModifiers m)
{
    return {bool(m & Qt::ControlModifier), bool(m & Qt::AltModifier), bool(m & Qt::ShiftModifier)};
}
} // namespace

// Receives the input method's queries and compositions on behalf of the stage's focus.
class StageWindow::InputMethodTarget : public QObject {
public:
    explicit InputMethodTarget(StageWindow& window) : _window(window) {}

    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::InputMethodQuery) {
            auto* q = static_cast<QInputMethodQueryEvent*>(e);
            display::InteractiveObject* focus = _window.stage().focus();
            if (q->queries() & Qt::ImEnabled)
                q->setValue(Qt::ImEnabled, focus && focus->acceptsTextInput());
            if (q->queries() & Qt::ImHints) {
                const bool secret = focus && focus->acceptsTextInput() && focus->hidesTextInput();
                q->setValue(Qt::ImHints, int(secret ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                                                          Qt::ImhNoAutoUppercase
                                                    : Qt::ImhNone));
            }
            if (q->queries() & Qt::ImCursorRectangle) {
                QRectF r(0, 0, 1, 16);
                if (focus)
                    core::guarded([&] { r = focus->concatenatedTransform().mapRect(focus->inputCursorRect()); });
                q->setValue(Qt::ImCursorRectangle, r);
            }
            q->accept();
            return true;
        }
        if (e->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(e);
            core::guarded([&] {
                if (!im->commitString().isEmpty())
                    _window.driver().inputMethodCommit(im->commitString());
                int cursor = int(im->preeditString().size());
                for (const auto& a : im->attributes())
                    if (a.type == QInputMethodEvent::Cursor)
                        cursor = a.start;
                _window.driver().inputMethodPreedit(im->preeditString(), cursor);
            });
            im->accept();
            return true;
        }
        return QObject::event(e);
    }

private:
    StageWindow& _window;
};

StageWindow::StageWindow(int width, int height)
    : _driver(std::make_unique<StageDriver>(width, height)), _imeTarget(std::make_unique<InputMethodTarget>(*this))
{
    resize(width, height);
    // The input method asks us whether the focus takes text and where its caret is; it asks
    // again only when told, so tell it when the focus moves and whenever the stage is shown
    // anew while an input field has the focus (its caret may have moved). The object Qt sees
    // stays the same whichever field has the focus, so a move is also announced as a new focus
    // object: input contexts start and end their sessions only on that announcement.
    // A composition still open when its field loses the focus is dropped there (the field
    // clears it), and the input method is reset while that field still holds the focus: what
    // it had composed must not follow into the next field, and a method that commits on a
    // reset commits into the field the text was composed for.
    stage().onFocusLeaving = [] { QGuiApplication::inputMethod()->reset(); };
    // A touch screen types through the desktop's on-screen keyboard: it is asked for whenever a
    // field that takes text gets the focus, and put away when the focus leaves text.
    stage().onFocusChanged = [this] {
        emit focusObjectChanged(_imeTarget.get());
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
        display::InteractiveObject* focus = stage().focus();
        const bool takesText = focus && focus->acceptsTextInput();
        if (showInputPanel)
            showInputPanel(takesText);
        else
            QGuiApplication::inputMethod()->setVisible(takesText);
    };
    // A frame in which nothing that is drawn changed is not painted again: an idle screen
    // costs next to nothing. A full paint at least once a second keeps any change that slipped
    // past the counters from staying on screen.
    _driver->onPresent = [this] {
        const Revisions now = currentRevisions();
        const qint64 at = core::Clock::monotonic();
        if (now == _presented && at - _presentedAt < kFullPaintMs)
            return;
        _presented = now;
        _presentedAt = at;
        update();
        display::InteractiveObject* focus = stage().focus();
        if (focus && focus->acceptsTextInput())
            QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    };
    _driver->start();
}

StageWindow::~StageWindow()
{
    _driver->onPresent = nullptr;
    stage().onFocusLeaving = nullptr;
    stage().onFocusChanged = nullptr;
    _driver->stop();
}

QObject* StageWindow::focusObject() const { return _imeTarget.get(); }

StageWindow::Revisions StageWindow::currentRevisions()
{
    return {display::DisplayObject::displayRevision(), display::BitmapData::changesAnywhere()};
}

void StageWindow::paintEvent(QPaintEvent*)
{
    ++_paints;
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    core::guarded([&] { _driver->paint(painter); });
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    core::guarded([&] { _driver->stage().setStageSize(width(), height()); });
    update();
}

void StageWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        core::guarded([&] { _driver->pointerDown(e->position(), modifiersOf(e->modifiers())); });
}

void StageWindow::mouseMoveEvent(QMouseEvent* e)
{
    core::guarded([&] { _driver->pointerMove(e->position(), modifiersOf(e->modifiers())); });
}

void StageWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        core::guarded([&] { _driver->pointerUp(e->position(), modifiersOf(e->modifiers())); });
}

void StageWindow::wheelEvent(QWheelEvent* e)
{
    // One notch (120) is three lines, as desktop wheels usually scroll.
    const int delta = e->angleDelta().y() / 40;
    if (delta != 0)
        core::guarded([&] { _driver->wheel(e->position(), delta, modifiersOf(e->modifiers())); });
}

void StageWindow::touchEvent(QTouchEvent* e)
{
    core::guarded([&] {
        if (e->type() == QEvent::TouchCancel) {
            // Names no points: it ends every finger still down.
            _driver->touchCancel();
            return;
        }
        for (const QEventPoint& p : e->points()) {
            switch (p.state()) {
            case QEventPoint::Pressed: _driver->touchBegin(p.id(), p.position()); break;
            case QEventPoint::Updated: _driver->touchMove(p.id(), p.position()); break;
            case QEventPoint::Released: _driver->touchEnd(p.id(), p.position()); break;
            default: break;
            }
        }
    });
    e->accept();
}

void StageWindow::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    const uint charCode = text.size() == 1 ? text.at(0).unicode() : 0;
    core::guarded([&] {
        _driver->keyDown(keyCodeFor(e->key()), charCode, modifiersOf(e->modifiers()));
        const bool printable = !text.isEmpty() && text.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
        if (printable)
            _driver->textInput(text);
    });
}

void StageWindow::keyReleaseEvent(QKeyEvent* e)
{
    const QString text = e->text();
    const uint charCode = text.size() == 1 ? text.at(0).unicode() : 0;
    core::guarded([&] { _driver->keyUp(keyCodeFor(e->key()), charCode, modifiersOf(e->modifiers())); });
}

bool StageWindow::event(QEvent* e)
{
    if (e->type() == QEvent::Leave)
        core::guarded([&] { _driver->pointerLeave(); });
    return QRasterWindow::event(e);
}

uint StageWindow::keyCodeFor(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return uint(key);  // same numbering
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return uint(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return Keyboard::F1 + uint(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return Keyboard::BACKSPACE;
    case Qt::Key_Tab: return Keyboard::TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Keyboard::ENTER;
    case Qt::Key_Shift: return Keyboard::SHIFT;
    case Qt::Key_Control: return Keyboard::CONTROL;
    case Qt::Key_Alt: return Keyboard::ALTERNATE;
    case Qt::Key_Escape: return Keyboard::ESCAPE;
    case Qt::Key_Space: return Keyboard::SPACE;
    case Qt::Key_PageUp: return Keyboard::PAGE_UP;
    case Qt::Key_PageDown: return Keyboard::PAGE_DOWN;
    case Qt::Key_End: return Keyboard::END;
    case Qt::Key_Home: return Keyboard::HOME;
    case Qt::Key_Left: return Keyboard::LEFT;
    case Qt::Key_Up: return Keyboard::UP;
    case Qt::Key_Right: return Keyboard::RIGHT;
    case Qt::Key_Down: return Keyboard::DOWN;
    case Qt::Key_Insert: return Keyboard::INSERT;
    case Qt::Key_Delete: return Keyboard::DELETE;
    case Qt::Key_Back: return Keyboard::BACK;
    default: return 0;
    }
}

} // namespace platform::runtime
