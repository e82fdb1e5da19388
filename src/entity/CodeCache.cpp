/*
 * Defines the bookkeeping row and decides from it which local table to use and whether to fetch it
 * again.
 */
#include "CodeCache.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(CodeCache, "entity", "com.orvalen.entity.CodeCache", ORVALEN_CODECACHE_FIELDS, .observable = true, .indexes = {{QStringLiteral("index_1"), QStringLiteral("hotelGroupId,hotelId,modifyDatetime")}, {QStringLiteral("index_2"), QStringLiteral("hotelGroupId,hotelId,entityName")}})

QString CodeCache::tableName() const
{
    // "com.orvalen.entity.CodeBase" gives "CodeBase". Without a dot, lastIndexOf returns -1 and
    // the cut starts at 0, keeping the whole name; an absent name gives an empty one.
    const QString name = _entityName.value_or(QString());
    return name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
}

bool CodeCache::needsFetch(const CodeCache* stored, bool rebuild) const
{
    if (rebuild || !stored)
        return true;
    const MaybeDate& mine = modifyDatetime();
    const MaybeDate& theirs = stored->modifyDatetime();
    // A version without a time cannot be compared: reloading keeps the cache right.
    if (!mine || !mine->isValid() || !theirs || !theirs->isValid())
        return true;
    // Strictly older: equal times, or a stored row newer than the server's, cause no fetch.
    return theirs->toMSecsSinceEpoch() < mine->toMSecsSinceEpoch();
}

} // namespace orvalen::entity
