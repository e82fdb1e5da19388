#pragma once
// Local ids of new cart lines. The table alone would give an id again once its line is gone
// (the last line deleted, or the cart cleared), and a line sent or cached on a bill under an
// id must never meet a later line of the same id; so the ids handed out in this run are
// remembered and the next one is above them all, above the held ones and above those of the
// lines in memory.
#include <QString>
#include <QtGlobal>

namespace orvalen::view::diancai {

class CartLineIds {
public:
    CartLineIds() = delete;
    static QString next();
    // Forgets the ids handed out (tests start a fresh run).
    static void resetForTests() { _lastIssued = 0; }

private:
    static inline qint64 _lastIssued = 0;
};

} // namespace orvalen::view::diancai
