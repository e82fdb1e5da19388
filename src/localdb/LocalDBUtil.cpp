#include "LocalDBUtil.h"

#include "FilePathUtil.h"

#include "platform/fs/Files.h"
#include "platform/sql/SqlError.h"

namespace orvalen::localdb {

using platform::sql::Connection;

std::optional<Connection> LocalDBUtil::getServerUrlDBConnection()
{
    const QString path = FilePathUtil::getDBUrl(SERVER_URL_DB);
    FilePathUtil::copyDBFromOldVersion(path);
    const bool existed = platform::fs::Files::exists(path);
    Connection conn = Connection::open(path);
    if (!canWrite(conn)) {
        conn.close();
        return std::nullopt;
    }
    // Only a new file is given the table: a file of an older installation is used as it is.
    if (!existed) {
        executeSql(conn, QStringLiteral("CREATE TABLE IF NOT EXISTS server_url (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                        "code TEXT, url TEXT, urlName TEXT, isSys TEXT, isSelected TEXT, speed NUMERIC)"));
        executeSql(conn, QStringLiteral("CREATE INDEX IF NOT EXISTS SERVER_URL_CODE ON server_url(code)"));
    }
    return conn;
}

Connection LocalDBUtil::getDBConnection() { return Connection::open(FilePathUtil::getDBUrl(MAIN_DB)); }

void LocalDBUtil::execute(const QString& sql, const std::function<void(const platform::sql::Result&)>& result,
                          const std::function<void(const QString&)>& error)
{
    try {
        Connection conn = getDBConnection();
        platform::sql::Result r = conn.execute(sql);
        conn.close();
        if (result)
            result(r);
    } catch (const platform::sql::SqlError& e) {
        if (error)
            error(e.message());
    }
}

platform::sql::Result LocalDBUtil::executeSql(Connection& conn, const QString& sql) { return conn.execute(sql); }

bool LocalDBUtil::canWrite(Connection& conn)
{
    try {
        conn.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS test (id INTEGER PRIMARY KEY AUTOINCREMENT)"));
        conn.execute(QStringLiteral("DROP TABLE test"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace orvalen::localdb
