#pragma once
// Constants of the login and of fault handling.
#include <QString>

namespace orvalen::constant {

struct LoginConstant {
    static inline const QString OVADMIN = QStringLiteral("OVADMIN");
    static inline const QString ADMIN = QStringLiteral("ADMIN");
    static inline const QString LOGIN_TYPE_HOTEL = QStringLiteral("LOGIN_TYPE_HOTEL");
    static inline const QString LOGIN_TYPE_GROUP = QStringLiteral("LOGIN_TYPE_GROUP");
    static inline const QString CLIENT_TYPE_QUOR = QStringLiteral("QUOR");
    static inline const QString CLIENT_TYPE_VELTRA = QStringLiteral("VELTRA");
    // Fault detail of an invalid session: the server's, and the idle lock's own.
    static inline const QString SESSION_INVALID = QStringLiteral("SESSION_INVALID");
    static inline const QString CLIENT_ERROR_MESSAGESEND = QStringLiteral("Client.Error.MessageSend");
    static inline const QString CHANNEL_CALL_FAILED = QStringLiteral("Channel.Call.Failed");
    static inline const QString SESSION_ALREADY_INVALIDATED = QStringLiteral("Session already invalidated");
};

} // namespace orvalen::constant
