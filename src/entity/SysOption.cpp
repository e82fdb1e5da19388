/*
 * Defines the SysOption record and reads options from a list the caller supplies: read relies on
 * find, and requiresStatisticsCode on openItemLimit.
 */
#include "SysOption.h"

#include "DishFlag.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(SysOption, "entity", "com.orvalen.entity.SysOption", ORVALEN_SYSOPTION_FIELDS, .indexes = {{QStringLiteral("index_1"), QStringLiteral("hotelGroupId,hotelId,catalog,item")}})

std::shared_ptr<SysOption> SysOption::find(const std::vector<std::shared_ptr<SysOption>>& rows,
                                           const QString& hotelGroupId, const QString& hotelId,
                                           const QString& catalog, const QString& item)
{
    // Null rows are skipped, and the first of several duplicates wins.
    for (const auto& o : rows)
        if (o && o->hotelGroupId() == hotelGroupId && o->hotelId() == hotelId && o->catalog() == catalog
            && o->item() == item)
            return o;
    return nullptr;
}

QString SysOption::read(const std::vector<std::shared_ptr<SysOption>>& rows, const QString& hotelGroupId,
                        const QString& hotelId, const QString& catalog, const QString& item)
{
    const auto o = find(rows, hotelGroupId, hotelId, catalog, item);
    // defValue is not consulted, and a missing option looks the same as an empty value.
    return o ? o->setValue().value_or(QString()) : QString();
}

QString SysOption::openItemLimit(const QString& value)
{
    // "0001" becomes "00000", while "000100" is returned unchanged.
    return value.size() < 5 ? QStringLiteral("00000") : value;
}

bool SysOption::requiresStatisticsCode(const QString& openItemLimitValue)
{
    // Normalising first guarantees five characters, so position 3 exists even for an empty value.
    return DishFlag::isSet(openItemLimit(openItemLimitValue), 3);
}

// Exact match: "t" and an empty value give false.
bool SysOption::forbidsSetMainDishReturn(const QString& value) { return value == QLatin1String("T"); }

} // namespace orvalen::entity
