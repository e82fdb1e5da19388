// The window's side of input: Qt's mouse, key and input-method events become stage input,
// and the input method is told whether the focus takes text and where its caret is.
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/StageWindow.h"
#include "support/EventLoopWait.h"
#include "support/QtPrint.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <gtest/gtest.h>

using namespace platform::display;
using platform::core::FakeClock;
using platform::core::Scheduler;
using platform::events::Event;
using platform::events::Keyboard;
using platform::events::MouseEvent;
using platform::runtime::StageWindow;

namespace {

struct Window : ::testing::Test {
    FakeClock clock;  // the window's frames run on it, not on real time
    StageWindow window{300, 200};
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    int clicks = 0;

    Window()
    {
        field->setType("input");
        field->setX(20);
        field->setY(20);
        field->setWidth(200);
        field->setHeight(24);
        window.stage().addChild(field);
        button->graphics().beginFill(0x808080);
        button->graphics().drawRect(0, 0, 50, 30);
        button->setX(20);
        button->setY(100);
        button->addEventListener(MouseEvent::CLICK, [this](Event&) { ++clicks; });
        window.stage().addChild(button);
    }
    ~Window() override { Scheduler::instance().clear(); }

    void send(QObject* to, QEvent&& e) { QCoreApplication::sendEvent(to, &e); }
    void click(double x, double y)
    {
        const QPointF p(x, y);
        send(&window, QMouseEvent(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        send(&window, QMouseEvent(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    void key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(&window, QKeyEvent(QEvent::KeyPress, qtKey, mods, text));
        send(&window, QKeyEvent(QEvent::KeyRelease, qtKey, mods, text));
    }
    QVariant query(Qt::InputMethodQuery what)
    {
        QInputMethodQueryEvent q(what);
        QCoreApplication::sendEvent(window.focusObject(), &q);
        return q.value(what);
    }
};

} // namespace

TEST_F(Window, MouseKeysAndTheInputMethodReachTheStage)
{
    click(30, 110);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(query(Qt::ImEnabled).toBool());  // no focus: the input method stays off

    click(40, 30);  // onto the field: it takes the focus, and the input method is on
    ASSERT_EQ(window.stage().focus(), field.get());
    EXPECT_TRUE(query(Qt::ImEnabled).toBool());
    const QRectF before = query(Qt::ImCursorRectangle).toRectF();
    EXPECT_NEAR(before.left(), 22, 1);  // the caret, at the start of the text inside the gutter
    EXPECT_NEAR(before.top(), 22, 1);
    EXPECT_GT(before.height(), 10);

    key(Qt::Key_A, "a");
    key(Qt::Key_B, "b");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_GT(query(Qt::ImCursorRectangle).toRectF().left(), before.left() + 8);  // followed the caret

    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(window.focusObject(), &preedit);
    EXPECT_EQ(field->preeditText(), "ni");
    EXPECT_EQ(field->text(), "ab");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("你"));
    QCoreApplication::sendEvent(window.focusObject(), &commit);
    EXPECT_EQ(field->text(), QString::fromUtf8("ab你"));
    EXPECT_EQ(field->preeditText(), "");

    // Control keys edit rather than type.
    key(Qt::Key_Left);
    key(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QString::fromUtf8("a你"));
    key(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    key(Qt::Key_Delete);
    EXPECT_EQ(field->text(), "");

    // The input method is told when typed text is a password, so it keeps none of it.
    EXPECT_FALSE(query(Qt::ImHints).toInt() & Qt::ImhSensitiveData);
    field->setDisplayAsPassword(true);
    const int hints = query(Qt::ImHints).toInt();
    EXPECT_TRUE(hints & Qt::ImhHiddenText);
    EXPECT_TRUE(hints & Qt::ImhSensitiveData);
    EXPECT_TRUE(hints & Qt::ImhNoPredictiveText);
    field->setDisplayAsPassword(false);

    // A read-only field may hold the focus, but takes no composed text.
    field->setType("dynamic");
    EXPECT_FALSE(query(Qt::ImEnabled).toBool());
    field->setType("input");
    click(280, 180);  // the empty stage
    EXPECT_EQ(window.stage().focus(), nullptr);
    EXPECT_FALSE(query(Qt::ImEnabled).toBool());
}

TEST_F(Window, TouchesReachTheStageAndACancelledTouchLeavesNoFingerBehind)
{
    QPointingDevice screen(QStringLiteral("test touch screen"), 7001, QInputDevice::DeviceType::TouchScreen,
                           QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
    auto touch = [&](QEvent::Type type, QList<QEventPoint> points) {
        send(&window, QTouchEvent(type, &screen, Qt::NoModifier, points));
    };
    // A point built here carries only a scene position and reads as the window's origin, so
    // the button is moved there.
    button->setX(0);
    button->setY(0);
    const QPointF onButton(10, 10);
    touch(QEvent::TouchBegin, {QEventPoint(1, QEventPoint::Pressed, onButton, onButton)});
    touch(QEvent::TouchEnd, {QEventPoint(1, QEventPoint::Released, onButton, onButton)});
    EXPECT_EQ(clicks, 1);
    // A cancel names no points: the fingers it ends are the ones still down.
    touch(QEvent::TouchBegin, {QEventPoint(2, QEventPoint::Pressed, onButton, onButton)});
    touch(QEvent::TouchCancel, {});
    EXPECT_EQ(clicks, 1);
    touch(QEvent::TouchBegin, {QEventPoint(3, QEventPoint::Pressed, onButton, onButton)});
    touch(QEvent::TouchEnd, {QEventPoint(3, QEventPoint::Released, onButton, onButton)});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Window, EachFocusMoveOnTheStageIsAFocusChangeForTheInputMethod)
{
    // Qt's input contexts begin and end their sessions when the focus object changes; on the
    // stage that one object stands for whichever field has the focus.
    window.show();
    window.requestActivate();
    ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == &window; }));
    QList<QObject*> announced;
    const auto connection = QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged,
                                             [&](QObject* o) { announced << o; });
    QList<bool> panel;
    struct Unhook { ~Unhook() { StageWindow::showInputPanel = nullptr; } } unhook;
    StageWindow::showInputPanel = [&](bool visible) { panel << visible; };
    click(40, 30);  // into the field
    ASSERT_EQ(window.stage().focus(), field.get());
    EXPECT_EQ(announced, QList<QObject*>{window.focusObject()});
    EXPECT_TRUE(QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool());

    // A composition left open is dropped in the field it was made for, not carried on.
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &preedit);
    EXPECT_EQ(field->preeditText(), "ni");
    click(30, 110);  // the button takes no focus: the field loses it
    EXPECT_EQ(window.stage().focus(), nullptr);
    EXPECT_EQ(field->preeditText(), "");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(announced.size(), 2);
    EXPECT_FALSE(QGuiApplication::inputMethod()->queryFocusObject(Qt::ImEnabled, {}).toBool());
    EXPECT_EQ(panel, (QList<bool>{true, false})) << "the on-screen keyboard comes with the field and goes with it";
    QObject::disconnect(connection);
    window.hide();
}

TEST(StageWindowKeys, QtKeysMapToTheRuntimeCodes)
{
    struct Row { int qt; uint code; };
    const Row rows[] = {
        {Qt::Key_A, 65}, {Qt::Key_Z, 90}, {Qt::Key_5, 53}, {Qt::Key_F1, Keyboard::F1}, {Qt::Key_F12, Keyboard::F1 + 11},
        {Qt::Key_Return, Keyboard::ENTER}, {Qt::Key_Enter, Keyboard::ENTER}, {Qt::Key_Backspace, Keyboard::BACKSPACE},
        {Qt::Key_Delete, Keyboard::DELETE}, {Qt::Key_Left, Keyboard::LEFT}, {Qt::Key_PageDown, Keyboard::PAGE_DOWN},
        {Qt::Key_Escape, Keyboard::ESCAPE}, {Qt::Key_Back, Keyboard::BACK}, {Qt::Key_Launch0, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(StageWindow::keyCodeFor(r.qt), r.code) << r.qt;
}

// An idle screen is not painted at every frame: only a change of what is drawn (the display
// list or a bitmap's pixels) asks for a paint, with one full paint a second at the least.
TEST_F(Window, FramesWithNothingChangedAreNotPaintedAgain)
{
    auto picture = std::make_shared<BitmapData>(20, 20, false, 0xFF0000FF);
    auto shown = std::make_shared<Bitmap>(picture);
    shown->setX(200);
    window.stage().addChild(shown);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    // Qt delivers a requested paint on a timer of its own (real time), so each step lets the
    // event loop run a moment after the frames.
    const auto settle = [&](qint64 ms = 100) {
        clock.advance(ms);  // a few frames
        waitUntil([] { return false; }, 60);
    };
    const auto paintsAfter = [&](auto change) {
        settle();
        const quint64 before = window.paintCount();
        change();
        settle();
        return window.paintCount() - before;
    };
    EXPECT_EQ(paintsAfter([] {}), 0u) << "nothing changed";
    EXPECT_EQ(paintsAfter([&] { button->setX(button->x() + 1); }), 1u) << "a move";
    EXPECT_EQ(paintsAfter([&] { button->graphics().drawRect(0, 0, 5, 5); }), 1u) << "a drawing";
    EXPECT_EQ(paintsAfter([&] { field->setText(QStringLiteral("点菜")); }), 1u) << "a text";
    EXPECT_EQ(paintsAfter([&] { picture->setPixel(1, 1, 0x00FF00); }), 1u) << "a bitmap's pixels";
    EXPECT_EQ(paintsAfter([] {}), 0u);

    // The least: one paint a second while nothing changes.
    const quint64 before = window.paintCount();
    for (int i = 0; i < 10; ++i)
        settle(300);
    EXPECT_GE(window.paintCount() - before, 2u);
    EXPECT_LE(window.paintCount() - before, 4u);
}
