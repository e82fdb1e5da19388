#pragma once
// The one implementation of IBaseDao. It holds no state of its own: every instance works on
// the mapper's connection, so all share its one transaction.
#include "IBaseDao.h"

#include <utility>

namespace orvalen::localdb {

class BaseDaoImpl : public IBaseDao {
public:
    using IBaseDao::findShWithClass;

    RecordPtr get(const entity::RecordDescriptor& desc, const QString& id) override;
    RecordListPtr findAll(const entity::RecordDescriptor& desc) override;
    RowListPtr find(const QString& sql, const Values& values = {}) override;
    RowListPtr findByNativeSQL(const QString& sql) override;
    int save(entity::Record& record) override;
    int update(entity::Record& record) override;
    int saveOrupdate(entity::Record& record) override;
    int del(entity::Record& record) override;
    int bulkUpdate(const QString& sql, const Values& values = {}) override;
    int dropTable(const QString& sql, const entity::RecordDescriptor& desc) override;
    int count(const QString& sql, const Values& values = {}) override;
    RowListPtr findSh(const SQLHelper& sh) override;
    int bulkUpdateSh(const SQLHelper& sh) override;
    int countSh(const SQLHelper& sh) override;
    RecordListPtr findShWithClass(const SQLHelper& sh, const entity::RecordDescriptor& desc) override;
    void begin() override;
    void commit() override;
    void rollback() override;

    // The native form's rewrite: each quoted piece ('..' or "..", the other quote allowed
    // inside) becomes a question mark and its inner text a value, in order; then every
    // underscore left in the text is removed, so pos_plu_all and is_halt address PosPluAll and
    // isHalt (the engine ignores letter case in names).
    static std::pair<QString, Values> rewriteNativeSQL(const QString& sql);
};

} // namespace orvalen::localdb
