#pragma once
// The outlet chosen last and the password of the last login, in memory only: the password
// prompts of the ordering screens compare against it, and it is never written anywhere.
#include <QString>

namespace orvalen::localdb {

class LocalUser {
public:
    LocalUser() = delete;
    static inline QString passWord = QStringLiteral("");
    static inline QString pccode = QStringLiteral("");
    static inline QString pccodeDesc = QStringLiteral("");
};

} // namespace orvalen::localdb
