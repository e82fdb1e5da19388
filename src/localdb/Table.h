#pragma once
// How one record class is kept in the main cache database: the table, its key and columns and
// the statement texts, built once when the class is first used.
#include "Column.h"
#include "IdColumn.h"

#include "platform/sql/Statement.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace orvalen::entity { class RecordDescriptor; struct FieldDescriptor; }

namespace orvalen::localdb {

struct Table {
    QString name;
    QString entity;  // left empty
    IdColumn idColumn;
    bool hasId = false;
    std::vector<Column> columns;  // the key excluded, in property order
    QString createSQL;
    QString getSQL, findAllSQL, insertSQL, updateSQL, deleteSQL;
    // One statement for "update the row of this key, or insert it": the key and the columns
    // as positional values in `keyedFields` order.
    QString saveOrUpdateSQL;
    std::vector<const entity::FieldDescriptor*> keyedFields;
    QStringList indexSQLs;  // the index statements run
    QStringList alterSQLs;  // the added-column statements run
    QStringList queryIndexSQLs;  // the indexes queries asked for beside the descriptor's (ensureIndex)
    const entity::RecordDescriptor* descriptor = nullptr;

    // Prepared on first use and kept with the description: a class is described again (and
    // these prepared again) only after drop or on another connection.
    platform::sql::Statement getStmt, insertStmt, updateStmt, deleteStmt, saveOrUpdateStmt;
};

} // namespace orvalen::localdb
