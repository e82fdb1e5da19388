#pragma once
// Runs one remote call: finds the session the call names, checks the business date, then runs
// the operation's handler in one transaction. A ServiceFault (or any other failure) rolls the
// transaction back, so a refused call changes nothing.
#include "CallScope.h"
#include "FaultInjector.h"
#include "Records.h"
#include "ServerContext.h"
#include "SessionRegistry.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace catering {

// A password check an operation asked for while checks are deferred: the call is undone, the
// check runs on a worker, and the call runs again with the answer among its verdicts.
struct PasswordCheckNeeded {
    QString hash;
    QString password;
};
// Answers of checks already made, by verdictKey.
using PasswordVerdicts = QHash<QString, bool>;
inline QString verdictKey(const QString& hash, const QString& password) { return hash + QChar(0) + password; }

struct CallContext {
    const std::vector<Value>& args;
    CallScope scope;
    std::optional<Session> session;
    QString userDtoJson;  // the caller's session record as it sent it
    std::optional<QString> secret;        // the session secret its request carried
    std::optional<QString> issuedSecret;  // set by a login: the new session's secret for the cookie
    QString peer;                         // the client's address
    std::function<bool(const QString& hash, const QString& password)> passwordCheck;

    // Whether `password` matches `hash`; may throw PasswordCheckNeeded (see there).
    bool passwordMatches(const QString& hash, const QString& password) const { return passwordCheck(hash, password); }

    Value arg(size_t i) const { return i < args.size() ? args[i] : Value(); }
    // Text of an argument; absent for none, numbers in their shortest form.
    MaybeText text(size_t i) const;
    QString textOr(size_t i, const QString& fallback = QString()) const { return text(i).value_or(fallback); }
};

class OperationDispatcher {
public:
    using Handler = std::function<Value(CallContext&)>;
    enum class Gate { Session, NoSession };

    explicit OperationDispatcher(ServerContext& ctx) : _ctx(ctx) {}

    void add(const QString& destination, const QString& operation, Handler handler, Gate gate = Gate::Session);

    // What a call brings besides its arguments, and what it leaves for the HTTP answer.
    struct Origin {
        QString userDtoJson;            // the "userDto" header
        std::optional<QString> secret;  // the session cookie
        QString peer;                   // the client's address
        // Password checks: answered from `verdicts` when there, else deferred (thrown as
        // PasswordCheckNeeded) when `deferChecks`, else made here.
        const PasswordVerdicts* verdicts = nullptr;
        bool deferChecks = false;
    };
    // The operation's result; throws ServiceFault. A gated operation needs the session the
    // header names and that session's secret. An injected fault fails the call after it ran
    // (undoing it); an injected drop ends the caller's session first. `issuedSecret` receives
    // the secret of a session the call started.
    Value call(const QString& destination, const QString& operation, const std::vector<Value>& args, const Origin& origin,
               const Injection* injection = nullptr, std::optional<QString>* issuedSecret = nullptr);

    // The identity a "userDto" header names: user id, hotel id and login time in seconds.
    struct Identity {
        QString userId;
        QString hotelId;
        qint64 loginSeconds = 0;
    };
    static std::optional<Identity> identityOf(const QString& userDtoJson);

private:
    struct Entry {
        Handler handler;
        Gate gate;
    };
    ServerContext& _ctx;
    QHash<QString, Entry> _entries;  // "destination.operation"
};

} // namespace catering
