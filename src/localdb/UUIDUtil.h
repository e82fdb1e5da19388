#pragma once
// The device id: "IOS-" and a unique identifier, made once per installation and user and kept
// in the local object store "com.orvalen.uuid"; it stands in for a hardware address where the
// platform gives none.
#include <QString>

namespace orvalen::localdb {

class UUIDUtil {
public:
    UUIDUtil() = delete;
    static inline const QString STORE_NAME = QStringLiteral("com.orvalen.uuid");
    static inline const QString FIELD = QStringLiteral("comorvalenuuid");
    static QString getUUID();
};

} // namespace orvalen::localdb
