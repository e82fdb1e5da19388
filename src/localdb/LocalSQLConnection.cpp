/*
 * Keeps the opened connections in one map and lends them to the single shared mapper. Both getters
 * finish by pointing that mapper at the connection just found or opened, so the reference they
 * return serves the database named last, even for a caller who obtained it earlier.
 */
#include "LocalSQLConnection.h"

#include "FilePathUtil.h"
#include "LocalEntityManager.h"

#include "platform/sql/Connection.h"

#include <QDir>
#include <QHash>

namespace orvalen::localdb {

namespace {
QHash<QString, platform::sql::Connection>& connections()
{
    static QHash<QString, platform::sql::Connection> map;
    return map;
}
} // namespace

QString LocalSQLConnection::pathOf(const QString& dbName)
{
    if (dbName.contains(QDir::separator()) || dbName.contains(QLatin1Char('/')))
        return dbName;
    // "LocalStore" becomes "LocalStore.db", while a name already holding ".db" stays as given.
    return FilePathUtil::getDBUrl(dbName.contains(QLatin1String(".db")) ? dbName : dbName + QStringLiteral(".db"));
}

LocalEntityManager& LocalSQLConnection::getLocalEntityManager(const QString& dbName)
{
    auto& map = connections();
    auto it = map.find(dbName);
    if (it == map.end() || !it->isOpen()) {
        const QString path = pathOf(dbName);
        // The copy comes before the opening, so that a file carried over is the one opened.
        FilePathUtil::copyDBFromOldVersion(path);
        it = map.insert(dbName, platform::sql::Connection::open(path));
    }
    LocalEntityManager& m = LocalEntityManager::getInstance();
    m.setSqlConnection(*it);
    return m;
}

LocalEntityManager& LocalSQLConnection::getLocalEntityManagerAsync(const QString& dbName)
{
    auto& map = connections();
    if (auto it = map.find(dbName); it != map.end() && it->isOpen())
        it->close();
    const bool isPath = dbName.contains(QLatin1Char('\\')) || dbName.contains(QLatin1Char('/'));
    auto it = map.insert(dbName, platform::sql::Connection::open(isPath ? dbName : pathOf(dbName)));
    LocalEntityManager& m = LocalEntityManager::getInstance();
    m.setSqlConnection(*it);
    return m;
}

void LocalSQLConnection::closeAll()
{
    for (auto& c : connections())
        if (c.isOpen())
            c.close();
    connections().clear();
    // The mapper may still hold one of the connections just closed, with statements prepared on
    // it, so it has to forget them too.
    LocalEntityManager::getInstance().forget();
}

} // namespace orvalen::localdb
