/*
 * Answers each question from the installed provider, or from UserManager or LoadConfig when that
 * provider is empty. One provider set serves the whole process, and install replaces all of it, so
 * a provider left out of a second install falls back again. Nothing is cached, so a changed login
 * or business date shows at the next call.
 */
#include "SessionScope.h"

#include "service/UserManager.h"
#include "util/LoadConfig.h"

namespace orvalen::localdb {

namespace {
SessionScope::Providers& providers()
{
    static SessionScope::Providers p;
    return p;
}
} // namespace

void SessionScope::install(Providers p) { providers() = std::move(p); }
void SessionScope::reset() { providers() = Providers{}; }

platform::core::MaybeText SessionScope::hotelGroupId()
{
    return providers().hotelGroupId ? providers().hotelGroupId() : service::UserManager::getHotelGroupId();
}

platform::core::MaybeText SessionScope::hotelId()
{
    return providers().hotelId ? providers().hotelId() : service::UserManager::getHotelId();
}

platform::core::MaybeText SessionScope::userCode()
{
    return providers().userCode ? providers().userCode() : service::UserManager::getUserCode();
}

std::optional<QDateTime> SessionScope::bizDate()
{
    return providers().bizDate ? providers().bizDate() : service::UserManager::bizDate();
}

bool SessionScope::isTrain() { return providers().isTrain ? providers().isTrain() : util::LoadConfig::isTrain; }

QString SessionScope::updatePath()
{
    // With no path configured the result is an empty string.
    return providers().updatePath ? providers().updatePath() : util::LoadConfig::updateXMLPath.value_or(QString());
}

} // namespace orvalen::localdb
