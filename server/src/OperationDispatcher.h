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

struct CallContext {
    const std::vector<Value>& args;
    CallScope scope;
    std::optional<Session> session;
    QString userDtoJson;  // the caller's session record as it sent it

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

    // The operation's result; throws ServiceFault. `userDtoJson` is the "userDto" header. An
    // injected fault fails the call after it ran (undoing it); an injected drop ends the
    // caller's session first.
    Value call(const QString& destination, const QString& operation, const std::vector<Value>& args, const QString& userDtoJson,
               const Injection* injection = nullptr);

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
