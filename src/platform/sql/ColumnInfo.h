#pragma once
// One column of a table as the schema describes it.
#include "platform/core/MaybeText.h"

#include <QString>

namespace platform::sql {

struct ColumnInfo {
    QString name;
    QString type;  // the declared type as written ("TEXT", "INTEGER", "" when none)
    bool notNull = false;
    bool primaryKey = false;
    platform::core::MaybeText defaultValue;  // the default's SQL text; absent when none
};

} // namespace platform::sql
