/*
 * Picks an id above those already issued and those in memory.
 */
#include "CartLineIds.h"

#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"

#include <algorithm>

namespace orvalen::view::diancai {

QString CartLineIds::next()
{
    // With getMaxId() 5, last issued 7 and a line holding 9: 8 first, then 10.
    qint64 id = std::max(localdb::LocalPosOrderCrud::getMaxId(), _lastIssued + 1);
    for (const auto& line : localdb::LocalPlu::list()->items()) {
        bool ok = false;
        const qint64 held = line ? line->id().value_or(QString()).toLongLong(&ok) : 0;
        if (ok)
            id = std::max(id, held + 1);
    }
    _lastIssued = id;
    return QString::number(id);
}

} // namespace orvalen::view::diancai
