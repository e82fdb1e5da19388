#pragma once
// The client's installation settings, read from "config.xml" in the application directory.
// All fields are static and public; load() reads the file anew each time and overwrites what
// its layout names.
//
// Two layouts, told apart by a child of the root:
//   `vostPlatformURL`  the client's own: server contexts, the remote-call time-out, minimum
//                      speed, training mode, catering switches
//   `interfaces`       settings of the interface programs (nothing in the client reads them)
// In either, `path/vostPlatformURL` gives the platform remoting channel its endpoint.
//
// A missing element of the first layout reads as "" (the compiled value is not kept), except
// `requestTimeout` and `minSpeed`, which keep their previous value.
#include "platform/core/MaybeText.h"
#include "platform/sql/Connection.h"
#include "platform/xml/XmlElement.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace orvalen::util {

using platform::core::MaybeText;

class LoadConfig {
public:
    LoadConfig() = delete;

    static inline const QString FILE_NAME = QStringLiteral("config.xml");

    // ---- the first layout
    static inline MaybeText vostContext = QStringLiteral("pos");
    static inline MaybeText vostLoginContext;
    static inline MaybeText vostPlatformContext;
    static inline MaybeText vostFileService;
    static inline MaybeText vostPlatformURL;
    static inline MaybeText vostServerURL;
    static inline MaybeText updateXMLPath;  // "debug" marks a debug build
    static inline MaybeText demo;
    static inline bool isTrain = false;
    static inline MaybeText jvisualvmUrl;
    static inline MaybeText isUseKeyBoard = QStringLiteral("F");
    static inline MaybeText kcPccode = QStringLiteral("100");
    static inline MaybeText isHotel = QStringLiteral("T");
    static inline MaybeText isKc = QStringLiteral("F");
    static inline MaybeText isSC = QStringLiteral("F");
    static inline MaybeText isCloud = QStringLiteral("F");
    static inline MaybeText tableMapRefresh = QStringLiteral("F");
    // KB/s a server address must reach to be chosen; never below 1.
    static inline double defaultMinSpeed = 5;

    // The connection to the server-address database, opened on first use and again by every
    // reading of the first layout; absent when that database cannot be written.
    static std::optional<platform::sql::Connection> serverUrlConn();
    static void setServerUrlConn(std::optional<platform::sql::Connection> connection);
    // Opens the server-address database. The local-data layer installs it (its opener creates
    // the file and table); without one there is no connection.
    using ConnectionOpener = std::function<std::optional<platform::sql::Connection>()>;
    static inline ConnectionOpener serverUrlConnOpener;

    // ---- compiled values no reading sets
    static inline const QString opearaContext = QStringLiteral("dalvex");
    static inline QString doorcardserver = QStringLiteral("127.0.0.1");
    static inline QString printserver = QStringLiteral("127.0.0.1");
    static inline QString cardserver = QStringLiteral("127.0.0.1");
    static inline QString memcardserver = QStringLiteral("127.0.0.1");
    static inline QString fuzhuserver = QStringLiteral("127.0.0.1");
    static inline QString hujiaozhongxinserver = QStringLiteral("127.0.0.1");
    static inline QString ipadSignature = QStringLiteral("127.0.0.1");
    static inline QString pos303 = QStringLiteral("127.0.0.1");
    static inline QString isAutoKc = QStringLiteral("F");
    static inline QString isWM = QStringLiteral("F");
    static inline QString isNotArrowOrder = QStringLiteral("F");
    static inline QString isAutoControlKc = QStringLiteral("F");
    static inline QString isAutoControlHotel = QStringLiteral("F");
    static inline QString isAutoControlPmsInfo = QStringLiteral("F");
    static inline QString isAutoIntervalKc = QStringLiteral("2");
    static inline QString isAutoIntervalHotel = QStringLiteral("2");
    static inline QString isAutoIntervalPmsInfo = QStringLiteral("2");
    static inline MaybeText user;
    static inline MaybeText passwd;
    static inline MaybeText hotelCode;
    static inline MaybeText serverLocation;

    // ---- the second layout (interface programs)
    static inline QString phoneServerHost, phoneServerPort, phoneRoleCode, folderPath, interfaceType, tacodeOTHER;
    static inline std::map<QString, QString> tacodes;  // "tacodeA" .. "tacodeY"
    // The interface programs' key. Never logged or shown.
    static inline QString pwd;
    static inline QString USER_CODE, HOTEL_OR_GROUP_CODE, DIVISION, LEVEL, FOLIO, actionZTE, numZTE;
    static inline QString commPort, commBaud, commByteSize, commParity, commStopBit, FVersion;
    static inline QString foliocomm, levelcomm, needSaveAccnt, intCode, WSDL, WSDL_TCL;

    // Reads the file and spreads its values, then calls `callback`. A missing or unreadable
    // file throws the file system's error, a malformed one a std::runtime_error with the
    // reader's message; then no field of the file changes and the callback is not called.
    static void load(const std::function<void()>& callback = nullptr);

    // The compiled values again, no document, no connection (tests).
    static void resetForTests();

private:
    static void readFirstLayout(const platform::xml::XmlElementPtr& root);
    static void readSecondLayout(const platform::xml::XmlElementPtr& root);
};

} // namespace orvalen::util
