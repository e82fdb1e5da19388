#include "CodeCache.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(CodeCache, "entity", "com.orvalen.entity.CodeCache", ORVALEN_CODECACHE_FIELDS, .observable = true, .indexes = {{QStringLiteral("index_1"), QStringLiteral("hotelGroupId,hotelId,modifyDatetime")}, {QStringLiteral("index_2"), QStringLiteral("hotelGroupId,hotelId,entityName")}})

QString CodeCache::tableName() const
{
    const QString name = _entityName.value_or(QString());
    return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

bool CodeCache::needsFetch(const CodeCache* stored, bool rebuild) const
{
    if (rebuild || !stored)
        return true;
    const MaybeDate& mine = modifyDatetime();
    const MaybeDate& theirs = stored->modifyDatetime();
    if (!mine || !mine->isValid())
        return false;
    return !theirs || !theirs->isValid() || *mine > *theirs;
}

} // namespace orvalen::entity
