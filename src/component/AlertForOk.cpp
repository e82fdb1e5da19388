/*
 * Gives the icon card its success picture and creates it through the shared showAlert. A card
 * built before AssetsBitmapData::initBitmapData has run takes whatever alertOk holds at that
 * moment.
 */
#include "component/AlertForOk.h"

#include "theme/AssetsBitmapData.h"

namespace orvalen::component {

AlertForOk::AlertForOk() { setIcon(theme::AssetsBitmapData::alertOk); }

std::shared_ptr<AlertForOk> AlertForOk::show(const QString& text, const QString& title, quint32 flags,
                                           platform::display::DisplayObject* parent, CloseHandler closeHandler,
                                           bool closeWhenMouseClickOutside)
{
    return showAlert(std::make_shared<AlertForOk>(), text, title, flags, parent, std::move(closeHandler),
                     closeWhenMouseClickOutside);
}

} // namespace orvalen::component
