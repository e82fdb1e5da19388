#include "FaultText.h"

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

std::vector<platform::core::Value> answerItems(const platform::core::Value& answer)
{
    if (auto a = answer.asArray())
        return a->dense;
    return {};
}

} // namespace orvalen::view::diancai
