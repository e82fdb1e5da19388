/*
 * Turns the event of a failed remote call, which may be null, into a text for the user and a
 * verdict on whether the server can have acted. The texts share one fallback chain, and warn
 * builds on them once central handling is ruled out.
 */
#include "FaultText.h"

#include "component/AlertForWarn.h"
#include "util/ExceptUtil.h"

#include "platform/remoting/FaultCodes.h"

namespace orvalen::view::diancai {

namespace {
QString firstNonBlank(const QString& a, const QString& b)
{
    if (!a.trimmed().isEmpty())
        return a;
    if (!b.trimmed().isEmpty())
        return b;
    return FaultText::SESSION_REFUSED;
}
} // namespace

QString FaultText::of(const platform::remoting::FaultEvent* fault)
{
    return fault ? firstNonBlank(fault->faultString, fault->faultDetail) : SESSION_REFUSED;
}

QString FaultText::detailOf(const platform::remoting::FaultEvent* fault)
{
    return fault ? firstNonBlank(fault->faultDetail, fault->faultString) : SESSION_REFUSED;
}

bool FaultText::handledCentrally(const platform::remoting::FaultEvent* fault) { return util::ExceptUtil::handledCentrally(fault); }

bool FaultText::certainlyNotApplied(const platform::remoting::FaultEvent* fault)
{
    // No event at all means the call never left, so true. An event without a message has no code
    // to judge by, so false.
    if (!fault || !fault->message)
        return !fault;
    const QString& code = fault->message->faultCode;
    // Tested before the prefixes below, so that they cannot turn an unsent call into a doubtful
    // one.
    if (code == platform::remoting::FaultCodes::MessageSend)
        return true;
    return !code.startsWith(QLatin1String("Client.")) && !code.startsWith(QLatin1String("Channel.")) &&
           code != platform::remoting::FaultCodes::AcknowledgeFailed;
}

void FaultText::warn(const platform::remoting::FaultEvent* fault, const QString& title, bool detailFirst)
{
    if (handledCentrally(fault))
        return;
    component::AlertForWarn::show(detailFirst ? detailOf(fault) : of(fault), title);
}

std::vector<platform::core::Value> answerItems(const platform::core::Value& answer)
{
    // A null or non-array answer gives an empty vector, so callers can loop without checking.
    if (auto a = answer.asArray())
        return a->dense;
    return {};
}

} // namespace orvalen::view::diancai
