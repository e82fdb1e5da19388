#pragma once
// A list cell coming into view, leaving it, or being tapped for selection. "added" and
// "removed" are sent on the list; "selected" on the cell itself, cancelable, so a cell (an
// empty one) can refuse the tap. A copy made for a re-dispatch keeps the type and the two
// flags, not the cell.
#include "platform/events/Event.h"

#include <QString>

namespace pexo::component { class IItemRenderer; }

namespace pexo::event {

class ItemRendererEvent : public platform::events::Event {
public:
    static inline const QString ADDED = QStringLiteral("itemRenderer_added");
    static inline const QString REMOVED = QStringLiteral("itemRenderer_removed");
    static inline const QString SELECTED = QStringLiteral("itemRenderer_selected");

    explicit ItemRendererEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    std::unique_ptr<platform::events::Event> clone() const override
    {
        return std::make_unique<ItemRendererEvent>(type(), bubbles(), cancelable());
    }

    // The cell concerned; valid while the event is being dispatched.
    component::IItemRenderer* itemRenderer = nullptr;
};

} // namespace pexo::event
