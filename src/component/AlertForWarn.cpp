/*
 * Gives the icon card its warning picture and creates it through the shared showAlert. The
 * constructor sets the icon, so it is in place before showAlert receives the card.
 */
#include "component/AlertForWarn.h"

#include "theme/AssetsBitmapData.h"

namespace orvalen::component {

AlertForWarn::AlertForWarn() { setIcon(theme::AssetsBitmapData::alertWarn); }

std::shared_ptr<AlertForWarn> AlertForWarn::show(const QString& text, const QString& title, quint32 flags,
                                           platform::display::DisplayObject* parent, CloseHandler closeHandler,
                                           bool closeWhenMouseClickOutside)
{
    return showAlert(std::make_shared<AlertForWarn>(), text, title, flags, parent, std::move(closeHandler),
                     closeWhenMouseClickOutside);
}

} // namespace orvalen::component
