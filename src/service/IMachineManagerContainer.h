#pragma once
// What the machine identity keeps behind its static facade.
#include "platform/core/MaybeText.h"

namespace orvalen::service {

class IMachineManagerContainer {
public:
    virtual ~IMachineManagerContainer() = default;
    // Gathers everything anew.
    virtual void setMachineManager() = 0;
    // A value not gathered (yet) is absent.
    virtual platform::core::MaybeText getMac() const = 0;
    virtual platform::core::MaybeText getIp() const = 0;
    virtual platform::core::MaybeText getComputerInfo() const = 0;
};

} // namespace orvalen::service
