#pragma once
// The application's named colours (0xRRGGBB). Plain values that nothing changes at run time.
#include <QtGlobal>

namespace orvalen::theme {

class Theme {
public:
    // The divider lines of the price-variant chooser.
    static constexpr quint32 TABLE_STATUS_TABLE_BOOK_BLUE = 0xD2A2CC;
};

} // namespace orvalen::theme
