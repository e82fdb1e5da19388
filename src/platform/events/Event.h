#pragma once
// An event sent through an EventDispatcher: its type, whether it bubbles and can be
// cancelled, where it stands in its dispatch (target, current target, phase) and the flags
// listeners set to stop it or prevent its default action.
//
// Targets are not owned: target() and currentTarget() return null once the dispatcher that
// was the target has been destroyed, so an event kept after its dispatch never points at freed
// memory.
#include <QString>
#include <memory>

namespace platform::events {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // Types the runtime itself sends.
    static inline const QString ADDED = QStringLiteral("added");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED = QStringLiteral("removed");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");
    static inline const QString EXIT_FRAME = QStringLiteral("exitFrame");
    static inline const QString RENDER = QStringLiteral("render");
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString CANCEL = QStringLiteral("cancel");
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString CLOSING = QStringLiteral("closing");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString SELECT = QStringLiteral("select");
    static inline const QString SCROLL = QStringLiteral("scroll");
    static inline const QString INIT = QStringLiteral("init");
    static inline const QString ACTIVATE = QStringLiteral("activate");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString FULLSCREEN = QStringLiteral("fullScreen");
    static inline const QString MOUSE_LEAVE = QStringLiteral("mouseLeave");

    explicit Event(QString type, bool bubbles = false, bool cancelable = false);
    virtual ~Event();
    Event(const Event& other);
    Event& operator=(const Event&) = delete;

    const QString& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    // The dispatcher the event was sent to, or null (not dispatched yet, or gone).
    EventDispatcher* target() const;
    // The dispatcher whose listeners are running now, or null.
    EventDispatcher* currentTarget() const;
    template <class T> T* targetAs() const { return dynamic_cast<T*>(target()); }
    template <class T> T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget()); }
    EventPhase eventPhase() const { return _phase; }

    // Lets the listeners of the current node finish, then stops.
    void stopPropagation() { _stopped = true; }
    // Stops at once, skipping the remaining listeners of the current node too.
    void stopImmediatePropagation() { _stopped = _stoppedImmediate = true; }
    // Only cancelable events can be prevented.
    void preventDefault() { if (_cancelable) _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    // A fresh copy for sending again: same type, flags and payload, no dispatch state.
    // Subclasses with a payload override it.
    virtual std::unique_ptr<Event> clone() const;

    QString toString() const;

    bool isPropagationStopped() const { return _stopped; }
    bool isImmediatePropagationStopped() const { return _stoppedImmediate; }

private:
    friend class EventDispatcher;
    struct Ref {
        EventDispatcher* ptr = nullptr;
        std::weak_ptr<const void> alive;
        EventDispatcher* get() const { return alive.expired() ? nullptr : ptr; }
    };
    QString _type;
    bool _bubbles;
    bool _cancelable;
    bool _stopped = false;
    bool _stoppedImmediate = false;
    bool _defaultPrevented = false;
    bool _dispatched = false;
    EventPhase _phase = EventPhase::None;
    Ref _target;
    Ref _currentTarget;
};

} // namespace platform::events
