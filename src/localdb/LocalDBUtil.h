#pragma once
// Connections to the server-address database and to the main cache database. Every
// connection handed out here belongs to the caller.
#include "platform/sql/Connection.h"

#include <QString>
#include <functional>
#include <optional>

namespace orvalen::localdb {

class LocalDBUtil {
public:
    LocalDBUtil() = delete;

    static inline const QString SERVER_URL_DB = QStringLiteral("ServerUrl.db");
    static inline const QString MAIN_DB = QStringLiteral("Orvalen.db");

    // "ServerUrl.db", copied from an older installation when missing; a new file gets the
    // table server_url and its index. None when the file cannot be written (the probe's
    // connection is closed then). A file that is not a database throws SqlError.
    static std::optional<platform::sql::Connection> getServerUrlDBConnection();
    // A new connection to "Orvalen.db".
    static platform::sql::Connection getDBConnection();
    // Runs `sql` on a connection of its own and reports to one of the two callbacks.
    static void execute(const QString& sql, const std::function<void(const platform::sql::Result&)>& result,
                        const std::function<void(const QString&)>& error);
    // Runs `sql`; an engine error reaches the caller as SqlError.
    static platform::sql::Result executeSql(platform::sql::Connection& conn, const QString& sql);

    // Whether the connection's file can be written: a scratch table is created and dropped.
    static bool canWrite(platform::sql::Connection& conn);
};

} // namespace orvalen::localdb
