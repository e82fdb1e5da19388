#pragma once
// What touch scrolling reports on its scroll view: a drag beginning and ending, a pull past
// the top released far enough to ask for a refresh, and a page fling past the first or the
// last page. Sent on the view itself, not bubbling, with no payload.
#include "platform/events/Event.h"

#include <QString>

namespace pexo::event {

class DragEvent : public platform::events::Event {
public:
    static inline const QString DRAG_BEGIN = QStringLiteral("dragBegin");
    static inline const QString DRAG_END = QStringLiteral("dragEnd");
    static inline const QString DRAG_REFRESH = QStringLiteral("dragRefresh");
    static inline const QString PAGE_BEGIN = QStringLiteral("pageBegin");
    static inline const QString PAGE_END = QStringLiteral("pageEnd");

    explicit DragEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
    DragEvent(const DragEvent& other) : Event(other) {}

    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<DragEvent>(*this); }
};

} // namespace pexo::event
