/*
 * Gives the icon card its error picture and creates it through the shared showAlert. The picture
 * is read when the card is constructed, so AssetsBitmapData::initBitmapData must have run before.
 */
#include "component/AlertForError.h"

#include "theme/AssetsBitmapData.h"

namespace orvalen::component {

AlertForError::AlertForError() { setIcon(theme::AssetsBitmapData::alertError); }

std::shared_ptr<AlertForError> AlertForError::show(const QString& text, const QString& title, quint32 flags,
                                           platform::display::DisplayObject* parent, CloseHandler closeHandler,
                                           bool closeWhenMouseClickOutside)
{
    return showAlert(std::make_shared<AlertForError>(), text, title, flags, parent, std::move(closeHandler),
                     closeWhenMouseClickOutside);
}

} // namespace orvalen::component
