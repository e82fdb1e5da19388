#pragma once
// The key column of a table.
#include "Column.h"

namespace orvalen::localdb {

struct IdColumn : Column {
    bool autoIncrement = false;
};

} // namespace orvalen::localdb
