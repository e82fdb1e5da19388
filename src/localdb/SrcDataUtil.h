#pragma once
// The static front of the side databases: every operation names its database.
#include "RecordLists.h"

#include "entity/RecordDescriptor.h"

#include <QString>
#include <vector>

namespace orvalen::localdb {

class SrcDataUtil {
public:
    SrcDataUtil() = delete;
    using Values = std::vector<platform::core::Value>;

    static inline const QString ORVALEN = QStringLiteral("Orvalen");
    // Dated database names: a prefix and today's local date as yyyyMMdd.
    static QString OV_PHONE();
    static QString OV_GONGAN();
    static QString OV_FangKong();
    static QString OV_TCL();
    static QString OV_WASUTV();
    static QString OV_INT();

    // A record whose hotelGroupId or hotelId is "0" takes the session's; then the mapper's save.
    static qint64 save(entity::Record& record, const QString& dbName);
    static RecordListPtr findAll(const entity::RecordDescriptor& desc, const QString& dbName);
    static int remove(entity::Record& record, const QString& dbName);
    static RecordListPtr findNativeSQL(const QString& sql, const entity::RecordDescriptor& desc, const QString& dbName,
                                       const Values& values = {});
    static RowListPtr execNativeSQL(const QString& sql, const entity::RecordDescriptor& desc, const QString& dbName,
                                    const Values& values = {});
};

} // namespace orvalen::localdb
