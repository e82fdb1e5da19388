/*
 * Sends a failed call to one of two displays: a null event gives a fixed warning over the given
 * parent, while a real one goes to the shared unhandled-error display. The null branch must
 * return, since the last line dereferences the pointer.
 */
#include "FaultNotice.h"

#include "component/AlertForWarn.h"
#include "util/ExceptUtil.h"
#include "view/diancai/FaultText.h"

namespace orvalen::view::other {

void FaultNotice::show(const service::Service::FaultEvent* fault, platform::display::DisplayObject* parent)
{
    if (!fault) {
        component::AlertForWarn::show(diancai::FaultText::SESSION_REFUSED, TITLE, component::AlertForWarn::OK, parent);
        return;
    }
    util::ExceptUtil::showAsUnhandled(*fault);
}

} // namespace orvalen::view::other
