/*
 * Defines the menu row record and decides from its two optional dates whether the menu counts on a
 * business date.
 */
#include "PosPccodeNote.h"

#include "DUtil.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosPccodeNote, "entity", "com.orvalen.entity.PosPccodeNote", ORVALEN_POSPCCODENOTE_FIELDS, .observable = true)

bool PosPccodeNote::isValidOn(const QDateTime& bizDate) const
{
    // An absent or invalid date sets no limit on its side.
    if (_effectiveDate && _effectiveDate->isValid() && bizDate < *_effectiveDate)
        return false;
    if (_expiryDate && _expiryDate->isValid()) {
        // An expiry of 1 May 00:00 becomes 1 May 23:59:59, and the strict comparison below already
        // refuses that very second.
        const MaybeDate endOfDay = DUtil::addSeconds(_expiryDate, 23 * 3600 + 59 * 60 + 59);
        if (!(bizDate < *endOfDay))
            return false;
    }
    return true;
}

} // namespace orvalen::entity
