#pragma once
// A table description of the local mapper as it travels in the AMF encodings: the table's
// name, its key and columns and the statement texts built for it.
#include "Column.h"
#include "IdColumn.h"

#define ORVALEN_UTIL_TABLE_FIELDS(F)             \
    F(MaybeText, name, Name)                     \
    F(MaybeText, entity, Entity)                 \
    F(RecordRef<IdColumn>, idColumn, IdColumn)   \
    F(RecordList<Column>, columns, Columns)      \
    F(MaybeText, getSQL, GetSQL)                 \
    F(MaybeText, findAllSQL, FindAllSQL)         \
    F(MaybeText, insertSQL, InsertSQL)           \
    F(MaybeText, updateSQL, UpdateSQL)           \
    F(MaybeText, deleteSQL, DeleteSQL)           \
    F(ValueList, indexSQLs, IndexSQLs)

namespace orvalen::util {

using ::orvalen::entity::RecordList;
using ::orvalen::entity::RecordRef;
using ::orvalen::entity::ValueList;

class Table : public entity::Record {
    ORVALEN_RECORD(Table, entity::Record, ORVALEN_UTIL_TABLE_FIELDS)
};

} // namespace orvalen::util
