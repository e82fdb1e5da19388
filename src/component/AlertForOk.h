/*
 * Adds to its base a constructor that sets the icon and a show that returns this type.
 */
#pragma once
// The message card with the success icon.
#include "component/AlertWithIcon.h"

namespace orvalen::component {

class AlertForOk : public AlertWithIcon {
public:
    AlertForOk();

    // Hides the base's show; the flags default to a single OK button.
    static std::shared_ptr<AlertForOk> show(const QString& text = QString(), const QString& title = QString(),
                                          quint32 flags = OK, platform::display::DisplayObject* parent = nullptr,
                                          CloseHandler closeHandler = nullptr, bool closeWhenMouseClickOutside = false);
};

} // namespace orvalen::component
