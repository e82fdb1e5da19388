#pragma once
// The toolkit's own event. All of its types are sent on the component itself and do not
// bubble; `detail` carries the pressed button of an alert.
#include "platform/events/Event.h"

#include <QString>
#include <QtGlobal>

namespace pexo::event {

class UIEvent : public platform::events::Event {
public:
    static inline const QString PREINITIALIZE = QStringLiteral("ui_preinitialize");
    static inline const QString CREATION_COMPLETE = QStringLiteral("ui_creationComplete");
    static inline const QString RESIZE = QStringLiteral("ui_resize");
    static inline const QString CLOSE = QStringLiteral("ui_close");
    static inline const QString CHANGE = QStringLiteral("ui_change");

    explicit UIEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
    UIEvent(const UIEvent& other) : Event(other), detail(other.detail) {}

    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<UIEvent>(*this); }

    qint32 detail = 0;
};

} // namespace pexo::event
