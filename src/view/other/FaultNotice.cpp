#include "FaultNotice.h"

#include "component/AlertForWarn.h"
#include "util/ExceptUtil.h"

namespace orvalen::view::other {

void FaultNotice::show(const service::Service::FaultEvent* fault, platform::display::DisplayObject* parent)
{
    if (!fault) {
        component::AlertForWarn::show(SESSION_REFUSED, TITLE, component::AlertForWarn::OK, parent);
        return;
    }
    util::ExceptUtil::showAsUnhandled(*fault);
}

} // namespace orvalen::view::other
