#pragma once
// The data access object of the main cache database: record operations through the mapper,
// free SQL with positional values on the mapper's one connection, and its one transaction.
// Nothing is caught: engine errors reach the caller as platform::sql::SqlError.
#include "RecordLists.h"
#include "SQLHelper.h"

#include "entity/RecordDescriptor.h"

#include <QString>

namespace orvalen::localdb {

class IBaseDao {
public:
    using Values = SQLHelper::Values;
    virtual ~IBaseDao() = default;

    virtual RecordPtr get(const entity::RecordDescriptor& desc, const QString& id) = 0;
    virtual RecordListPtr findAll(const entity::RecordDescriptor& desc) = 0;
    virtual RowListPtr find(const QString& sql, const Values& values = {}) = 0;
    // Quoted pieces become values, underscores go: see BaseDaoImpl::rewriteNativeSQL.
    virtual RowListPtr findByNativeSQL(const QString& sql) = 0;
    virtual int save(entity::Record& record) = 0;
    virtual int update(entity::Record& record) = 0;
    virtual int saveOrupdate(entity::Record& record) = 0;
    virtual int del(entity::Record& record) = 0;
    virtual int bulkUpdate(const QString& sql, const Values& values = {}) = 0;
    // Runs the text (a DROP TABLE of the class's table), then has the mapper forget the class.
    virtual int dropTable(const QString& sql, const entity::RecordDescriptor& desc) = 0;
    virtual int count(const QString& sql, const Values& values = {}) = 0;
    virtual RowListPtr findSh(const SQLHelper& sh) = 0;
    virtual int bulkUpdateSh(const SQLHelper& sh) = 0;
    virtual int countSh(const SQLHelper& sh) = 0;
    // Describes the class first (its table is created when missing), then maps each row onto
    // a new record: a column sets the property of exactly its name; other columns are dropped.
    virtual RecordListPtr findShWithClass(const SQLHelper& sh, const entity::RecordDescriptor& desc) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    template <class T>
    TypedListPtr<T> findShWithClass(const SQLHelper& sh)
    {
        return castList<T>(findShWithClass(sh, T::descriptor()));
    }
};

} // namespace orvalen::localdb
