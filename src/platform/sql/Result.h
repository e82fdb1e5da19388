#pragma once
// What running one statement gives: its rows (empty for a changing statement), the column
// names of the result, the rows a changing statement affected and the last inserted row id.
#include "Row.h"

#include <QStringList>
#include <vector>

namespace platform::sql {

struct Result {
    QStringList columnNames;
    std::vector<Row> rows;
    int rowsAffected = 0;       // 0 for a statement that only reads
    qint64 lastInsertRowId = 0; // the connection's last inserted row id after the statement

    bool empty() const { return rows.empty(); }
};

} // namespace platform::sql
