#pragma once
// The address lookup of the interface-server link, which asks it through its hook: a server
// address by key, from the local settings store, then from the system options of catalogue
// "interface" for the session's hotel, then the local host. Looked up afresh at every call. The login, the server test and
// the settings screen take the catering server's address from it ("pos_url"), the picture and
// resource downloads the resource address ("pos_assets_url").
#include <QString>

namespace orvalen::localdb {

class LocalAddressLookup {
public:
    LocalAddressLookup() = delete;

    static inline const QString SYS_CATALOG = QStringLiteral("interface");
    static inline const QString POS_URL = QStringLiteral("pos_url");
    static inline const QString POS_ASSETS_URL = QStringLiteral("pos_assets_url");
    static inline const QString LOCAL_HOST = QStringLiteral("127.0.0.1");

    static QString getUrlFromLocalDB(const QString& key);
};

} // namespace orvalen::localdb
