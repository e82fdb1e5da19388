/*
 * Differs from its base in the icon set by the constructor and in the type that show returns.
 */
#pragma once
// The message card with the error icon.
#include "component/AlertWithIcon.h"

namespace orvalen::component {

class AlertForError : public AlertWithIcon {
public:
    AlertForError();

    // Hides the base's show, so a call through this class creates this card.
    static std::shared_ptr<AlertForError> show(const QString& text = QString(), const QString& title = QString(),
                                          quint32 flags = OK, platform::display::DisplayObject* parent = nullptr,
                                          CloseHandler closeHandler = nullptr, bool closeWhenMouseClickOutside = false);
};

} // namespace orvalen::component
