/*
 * Takes layout, scrolling and drawing from its base and changes just the icon and the type show
 * returns.
 */
#pragma once
// The message card with the warning icon.
#include "component/AlertWithIcon.h"

namespace orvalen::component {

class AlertForWarn : public AlertWithIcon {
public:
    AlertForWarn();

    // Hides the base's show, which would create a card without this icon.
    static std::shared_ptr<AlertForWarn> show(const QString& text = QString(), const QString& title = QString(),
                                          quint32 flags = OK, platform::display::DisplayObject* parent = nullptr,
                                          CloseHandler closeHandler = nullptr, bool closeWhenMouseClickOutside = false);
};

} // namespace orvalen::component
