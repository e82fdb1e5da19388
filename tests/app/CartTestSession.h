#pragma once
// The session the cart tests order in: hotel "H1" of group "G1", user "U1" (the rows the
// local-data fixtures write), and a fresh run of cart line ids.
#include "view/diancai/CartLineIds.h"

#include "localdb/SessionScope.h"

namespace apptest {

inline void orderInHotelH1()
{
    orvalen::localdb::SessionScope::install({[] { return QStringLiteral("G1"); }, [] { return QStringLiteral("H1"); },
                                             [] { return QStringLiteral("U1"); }, {}, {}, {}});
    orvalen::view::diancai::CartLineIds::resetForTests();
}

} // namespace apptest
