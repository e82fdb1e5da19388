#pragma once
// The central login: checks a user's credentials and hands out a one-time token, which the
// application login redeems within a few minutes. Tokens live in memory only.
#include "LoginThrottle.h"
#include "Organisation.h"
#include "ServiceFault.h"

#include <QHash>
#include <QString>
#include <optional>

namespace catering {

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

    LoginCenter(Organisation& org, const PasswordHasher& hasher);

    // A login in two halves around the password check, so that the slow check can run off the
    // application thread. `begin` throws ServiceFault for what needs no check (missing fields,
    // an unknown hotel, an attempt the throttle holds back); otherwise it names the hash to
    // check the password against: the user's, or for an unknown user a stand-in of the same
    // cost, so both take the same time. `finish` gives the token or throws the refusal, and
    // counts the attempt for the throttle.
    struct Attempt {
        QString account;  // the throttle's name of the account
        QString address;  // the client's address
        std::optional<UserAccount> user;
        QString hash;
        QString loginType;
    };
    Attempt begin(const QString& userName, const QString& password, const QString& typeCode, const QString& type,
                  const QString& address = QString());
    QString finish(const Attempt& attempt, bool passwordMatches);
    // Both halves with the check in between, on this thread. A token, or throws ServiceFault.
    QString login(const QString& userName, const QString& password, const QString& typeCode, const QString& type,
                  const QString& address = QString());

    // An authorisation's check in the same two halves and under the same throttle: `hash` to
    // check against (a stand-in for an unknown user), or the wait the throttle asks for.
    struct Check {
        QString account;
        QString address;
        std::optional<UserAccount> user;
        QString hash;
        std::optional<qint64> waitMs;  // held back: nothing to check
    };
    Check beginCheck(const QString& hotelId, const QString& userCode, const QString& address);
    // Whether the user exists and the password matched; counts a failure.
    bool finishCheck(const Check& check, bool passwordMatches);
    // The grant of a token, once; none for an unknown, used or expired token.
    std::optional<Grant> redeem(const QString& token);
    // Checks a user's password without handing out anything (authorisations), on this thread.
    bool checkPassword(const QString& hotelId, const QString& userCode, const QString& password, const QString& address = QString());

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
    QString _standIn;  // the hash an unknown user's password is checked against
    LoginThrottle _throttle;
    QHash<QString, Grant> _tokens;
};

} // namespace catering
