#include "SessionScope.h"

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
    return providers().hotelGroupId ? providers().hotelGroupId() : platform::core::MaybeText(QStringLiteral("1"));
}

platform::core::MaybeText SessionScope::hotelId()
{
    return providers().hotelId ? providers().hotelId() : platform::core::MaybeText(QStringLiteral("1"));
}

platform::core::MaybeText SessionScope::userCode()
{
    return providers().userCode ? providers().userCode() : std::nullopt;
}

std::optional<QDateTime> SessionScope::bizDate()
{
    return providers().bizDate ? providers().bizDate() : std::nullopt;
}

bool SessionScope::isTrain() { return providers().isTrain ? providers().isTrain() : false; }

QString SessionScope::updatePath() { return providers().updatePath ? providers().updatePath() : QString(); }

} // namespace orvalen::localdb
