#pragma once
// A pointer event from the mouse, or from the primary touch point (which the runtime also
// reports as mouse input). Coordinates: stage pixels, and the target's local space.
#include "platform/events/Event.h"

namespace platform::events {

class MouseEvent : public Event {
public:
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    static inline const QString MOUSE_OVER = QStringLiteral("mouseOver");
    static inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
    static inline const QString ROLL_OVER = QStringLiteral("rollOver");
    static inline const QString ROLL_OUT = QStringLiteral("rollOut");
    static inline const QString MOUSE_WHEEL = QStringLiteral("mouseWheel");
    static inline const QString RELEASE_OUTSIDE = QStringLiteral("releaseOutside");

    explicit MouseEvent(QString type, bool bubbles = true, bool cancelable = false, double localX = 0,
                        double localY = 0, EventDispatcher* relatedObject = nullptr, bool ctrlKey = false,
                        bool altKey = false, bool shiftKey = false, bool buttonDown = false, int delta = 0);

    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    bool buttonDown = false;
    int delta = 0;  // wheel: lines, positive when turned away from the user

    EventDispatcher* relatedObject() const { return _related.get(); }
    void setRelatedObject(EventDispatcher* object);

    // Asks for the screen to be redrawn as soon as this event has been handled, without
    // waiting for the next frame.
    void updateAfterEvent() { _redrawRequested = true; }
    bool redrawRequested() const { return _redrawRequested; }

    std::unique_ptr<Event> clone() const override;

private:
    struct RelatedRef {
        EventDispatcher* ptr = nullptr;
        std::weak_ptr<const void> alive;
        EventDispatcher* get() const { return alive.expired() ? nullptr : ptr; }
    };
    RelatedRef _related;
    bool _redrawRequested = false;
};

} // namespace platform::events
