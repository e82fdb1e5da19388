#include "FacadeCall.h"

namespace orvalen::service {

void FacadeCall::sendValues(CallFlag flags, const char* operation, SuccessHandler success, FaultHandler fault,
                            std::vector<platform::core::Value> arguments) const
{
    auto call = Service::create(_destination, std::move(success), std::move(fault));
    const int bits = int(flags);
    if (bits & int(CallFlag::NoBusyMask))
        call->showBusyCursor = false;
    if (bits & int(CallFlag::ForceSend))
        call->isForceSend = true;
    call->call(QString::fromLatin1(operation), std::move(arguments));
}

} // namespace orvalen::service
