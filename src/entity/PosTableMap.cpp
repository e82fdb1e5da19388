#include "PosTableMap.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosTableMap, "entity", "com.orvalen.entity.PosTableMap", ORVALEN_POSTABLEMAP_FIELDS, .observable = true)

PosTableMap::TableState PosTableMap::tableState() const
{
    return tableStateOf(_sta);
}

PosTableMap::TableState PosTableMap::tableStateOf(const MaybeText& sta)
{
    // Loose comparison of a text with a number: surrounding blanks do not count, the empty
    // text reads as 0 and hexadecimal is allowed. An absent state equals no number.
    if (!sta)
        return TableState::Occupied;
    const QString s = sta->trimmed();
    double n = 0;
    bool ok = true;
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        n = double(s.mid(2).toULongLong(&ok, 16));
    else if (!s.isEmpty())
        n = s.toDouble(&ok);
    if (ok && n == 0)
        return TableState::Free;
    if (ok && n == 1)
        return TableState::Reserved;
    return TableState::Occupied;
}

} // namespace orvalen::entity
