#pragma once
// Text typed into the focused object (TEXT_INPUT, cancelable: preventing it keeps the text
// out of a text field), and links clicked in HTML text (LINK).
#include "platform/events/Event.h"

namespace platform::events {

class TextEvent : public Event {
public:
    static inline const QString TEXT_INPUT = QStringLiteral("textInput");
    static inline const QString LINK = QStringLiteral("link");

    explicit TextEvent(QString type, bool bubbles = false, bool cancelable = false, QString text = QString())
        : Event(std::move(type), bubbles, cancelable), text(std::move(text))
    {
    }

    QString text;

    std::unique_ptr<Event> clone() const override { return std::make_unique<TextEvent>(*this); }
};

} // namespace platform::events
