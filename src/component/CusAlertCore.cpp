/*
 * Passes the message and title on unchanged to the AlertForWarn card.
 */
#include "component/CusAlertCore.h"

#include "component/AlertForWarn.h"

namespace orvalen::component {

void CusAlertCore::show(const QString& msg, const QString& title) { AlertForWarn::show(msg, title); }

} // namespace orvalen::component
