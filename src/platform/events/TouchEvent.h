#pragma once
// A touch-point event (touch input in touch-point mode). Each finger has its own id; the
// first finger down is the primary point, which the runtime also reports as mouse input.
#include "platform/events/Event.h"

namespace platform::events {

class TouchEvent : public Event {
public:
    static inline const QString TOUCH_BEGIN = QStringLiteral("touchBegin");
    static inline const QString TOUCH_MOVE = QStringLiteral("touchMove");
    static inline const QString TOUCH_END = QStringLiteral("touchEnd");
    static inline const QString TOUCH_TAP = QStringLiteral("touchTap");
    static inline const QString TOUCH_OVER = QStringLiteral("touchOver");
    static inline const QString TOUCH_OUT = QStringLiteral("touchOut");

    explicit TouchEvent(QString type, bool bubbles = true, bool cancelable = false, int touchPointID = 0,
                        bool isPrimaryTouchPoint = false, double localX = 0, double localY = 0);

    int touchPointID = 0;
    bool isPrimaryTouchPoint = false;
    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    double pressure = 1;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;

    void updateAfterEvent() { _redrawRequested = true; }
    bool redrawRequested() const { return _redrawRequested; }

    std::unique_ptr<Event> clone() const override;

private:
    bool _redrawRequested = false;
};

} // namespace platform::events
