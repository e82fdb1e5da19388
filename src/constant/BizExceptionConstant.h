/*
 * Keeps fault codes as QString constants, so a fault's code can be compared without turning it
 * into a number. Being inline, each is one object for the whole program, however many files
 * include the header.
 */
#pragma once
// The server's login fault codes, compared as texts. The code "491" has no name of its own.
#include <QString>

namespace orvalen::constant {

struct BizExceptionConstant {
    static inline const QString INVALID_PARAM = QStringLiteral("1");
    static inline const QString USER_HALT = QStringLiteral("492");
    static inline const QString USER_LOCK_TIME = QStringLiteral("493");
    // The numbers run against the levels: L2 is 494 and L1 is 495.
    static inline const QString USER_LOCK_L2 = QStringLiteral("494");
    static inline const QString USER_LOCK_L1 = QStringLiteral("495");
    static inline const QString NO_HOTEL_CODE = QStringLiteral("498");
    static inline const QString NO_GROUP_CODE = QStringLiteral("499");
    static inline const QString WRONG_PASSWORD = QStringLiteral("500");
    static inline const QString NO_USER = QStringLiteral("501");
    static inline const QString INVALID_TOKEN = QStringLiteral("502");
    static inline const QString NO_AUTH = QStringLiteral("503");
    static inline const QString INVALID_MACHINE = QStringLiteral("510");
};

} // namespace orvalen::constant
