/*
 * Passes record and SQL operations to the entity manager of the database named by the caller,
 * looked up afresh at each call. The dated name methods supply such names, and save first fills in
 * the session's hotel ids. No state is kept here.
 */
#include "SrcDataUtil.h"

#include "LocalEntityManager.h"
#include "LocalSQLConnection.h"
#include "SessionScope.h"

#include "entity/Record.h"

#include "platform/core/Clock.h"

#include <QDateTime>

namespace orvalen::localdb {

using platform::core::Value;

namespace {
QString dated(const QString& prefix)
{
    // The date is read at each call, so the name changes at local midnight: on 5 March 2024 the
    // prefix "OV_Phone_" gives "OV_Phone_20240305".
    return prefix + QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now()).toString(QStringLiteral("yyyyMMdd"));
}

// Classes without the field pass through untouched, and an id other than "0" is kept. If the
// session has no id, the "0" becomes null.
void scope(entity::Record& record, const QString& field, const platform::core::MaybeText& session)
{
    if (!record.recordDescriptor().field(field))
        return;
    if (record.getProperty(field) == Value(QStringLiteral("0")))
        record.setProperty(field, session ? Value(*session) : Value::null());
}
} // namespace

QString SrcDataUtil::OV_PHONE() { return dated(QStringLiteral("OV_Phone_")); }
QString SrcDataUtil::OV_GONGAN() { return dated(QStringLiteral("OV_GongAn_")); }
QString SrcDataUtil::OV_FangKong() { return dated(QStringLiteral("OV_FangKong_")); }
QString SrcDataUtil::OV_TCL() { return dated(QStringLiteral("OV_TCL_")); }
// This prefix and OV_INT's have no underscore before the date, as in "OV_WasuTV20240305".
QString SrcDataUtil::OV_WASUTV() { return dated(QStringLiteral("OV_WasuTV")); }
QString SrcDataUtil::OV_INT() { return dated(QStringLiteral("OV_INT")); }

qint64 SrcDataUtil::save(entity::Record& record, const QString& dbName)
{
    // The ids are written into the caller's own record, which keeps them after the save.
    scope(record, QStringLiteral("hotelGroupId"), SessionScope::hotelGroupId());
    scope(record, QStringLiteral("hotelId"), SessionScope::hotelId());
    return LocalSQLConnection::getLocalEntityManager(dbName).save(record);
}

RecordListPtr SrcDataUtil::findAll(const entity::RecordDescriptor& desc, const QString& dbName)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).findAll(desc);
}

int SrcDataUtil::remove(entity::Record& record, const QString& dbName)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).remove(record);
}

RecordListPtr SrcDataUtil::findNativeSQL(const QString& sql, const entity::RecordDescriptor& desc, const QString& dbName,
                                         const Values& values)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).findByNativeSQL(sql, desc, values);
}

RowListPtr SrcDataUtil::execNativeSQL(const QString& sql, const entity::RecordDescriptor& desc, const QString& dbName,
                                      const Values& values)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).execByNativeSQL(sql, desc, values);
}

} // namespace orvalen::localdb
