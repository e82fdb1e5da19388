#include "PosAccess.h"

#include "platform/core/Decimal.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosAccess, "entity", "com.orvalen.entity.PosAccess", ORVALEN_POSACCESS_FIELDS, .observable = true)

namespace {
std::optional<platform::core::Decimal> countOf(const MaybeText& t)
{
    if (!t || t->trimmed().isEmpty())
        return platform::core::Decimal(0);
    return platform::core::Decimal::parse(*t);
}
} // namespace

bool PosAccess::marksSoldOut() const
{
    const auto a = countOf(_number), b = countOf(_number1);
    return a && b && (*a - *b).isZero();
}

} // namespace orvalen::entity
