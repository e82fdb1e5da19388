#include "MachineManager.h"

namespace orvalen::service {

namespace {
std::shared_ptr<IMachineManagerContainer>& container()
{
    static std::shared_ptr<IMachineManagerContainer> c;
    return c;
}
IMachineManagerContainer& box()
{
    if (!container())
        container() = std::make_shared<MachineManagerContainer>();
    return *container();
}
} // namespace

platform::core::MaybeText MachineManager::getMac() { return box().getMac(); }
platform::core::MaybeText MachineManager::getIp() { return box().getIp(); }
platform::core::MaybeText MachineManager::getComputerInfo() { return box().getComputerInfo(); }

void MachineManager::setMachineManager(std::function<void()> callback)
{
    container() = std::make_shared<MachineManagerContainer>(std::move(callback));
}

void MachineManager::setContainer(std::shared_ptr<IMachineManagerContainer> c) { container() = std::move(c); }

} // namespace orvalen::service
