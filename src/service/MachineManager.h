#pragma once
// The machine identity the login sends with its token: a static facade over one container,
// made the first time a getter is used.
#include "IGlobelManager.h"
#include "MachineManagerContainer.h"

namespace orvalen::service {

class MachineManager : public IGlobelManager {
public:
    MachineManager() = delete;

    static platform::core::MaybeText getMac();
    static platform::core::MaybeText getIp();
    static platform::core::MaybeText getComputerInfo();
    // Replaces the container by a new one, which gathers everything anew.
    static void setMachineManager(std::function<void()> callback = nullptr);
    // Installs a given container (tests); none makes the next getter build a fresh one.
    static void setContainer(std::shared_ptr<IMachineManagerContainer> container);
};

} // namespace orvalen::service
