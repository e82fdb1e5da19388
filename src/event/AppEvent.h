#pragma once
// Application-wide notices, sent through the one AppEventDispatcher: the busy mask opens on
// "maskAdd" (with its text and progress value) and closes on "maskRemove".
#include "platform/events/Event.h"

namespace orvalen::event {

class AppEvent : public platform::events::Event {
public:
    static inline const QString APP_LOGOUT = QStringLiteral("appLogout");
    static inline const QString APP_LOGIN = QStringLiteral("appLogin");
    static inline const QString MASK_ADD = QStringLiteral("maskAdd");
    static inline const QString MASK_REMOVE = QStringLiteral("maskRemove");
    static inline const QString CLOSING = QStringLiteral("closing");

    explicit AppEvent(const QString& type, const QString& text = QString(), double value = -1,
                      bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), text(text), value(value) {}

    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<AppEvent>(*this); }

    QString text;   // the busy mask's text
    double value;   // its progress value; -1 means none
};

} // namespace orvalen::event
