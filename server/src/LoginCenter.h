#pragma once
// The central login: checks a user's credentials and hands out a one-time token, which the
// application login redeems within a few minutes. Tokens live in memory only.
#include "ServiceFault.h"

#include <QHash>
#include <QString>
#include <optional>

namespace catering {

class Organisation;
class PasswordHasher;

class LoginCenter {
public:
    struct Grant {
        QString userId;
        QString hotelId;
        QString loginType;
        qint64 expiresMs = 0;
    };
    static constexpr qint64 kTokenLifetimeMs = 5 * 60 * 1000;

    LoginCenter(Organisation& org, const PasswordHasher& hasher) : _org(org), _hasher(hasher) {}

    // A token, or throws ServiceFault with a login code.
    QString login(const QString& userName, const QString& password, const QString& typeCode, const QString& type);
    // The grant of a token, once; none for an unknown, used or expired token.
    std::optional<Grant> redeem(const QString& token);
    // Checks a user's password without handing out anything (authorisations).
    bool checkPassword(const QString& hotelId, const QString& userCode, const QString& password);

    // The refusal of an account whose state bars it from acting (locked, halted, under
    // maintenance, expired), with its login code; none for an account in good standing.
    static std::optional<ServiceFault> stateRefusal(const QString& state);
    // Whether `state` is one of the states above or "normal"; nothing else may be stored, so a
    // misspelt state can never let a barred user in as one in good standing.
    static bool isKnownState(const QString& state);

    // The login form's reply text of a fault: "faultCode=...;faultString=...;faultDetail=...".
    static QString faultReply(const ServiceFault& fault);

private:
    Organisation& _org;
    const PasswordHasher& _hasher;
    QHash<QString, Grant> _tokens;
};

} // namespace catering
