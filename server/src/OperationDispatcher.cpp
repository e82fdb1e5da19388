/*
 * Looks up a handler by destination and operation and runs it in a database transaction, with the
 * session gate as the first step of that same transaction. The caller's header is turned into an
 * identity, the identity and secret into a session, and the session into the scope the handler
 * reads from its CallContext. Store errors and standard exceptions leave as ServiceFault, while a
 * deferred password check passes through as its own type.
 */
#include "OperationDispatcher.h"

#include "FaultInjector.h"
#include "HotelTime.h"
#include "OperationCatalog.h"
#include "PasswordHasher.h"
#include "Organisation.h"
#include "ServerDatabase.h"
#include "ServiceFault.h"

#include "platform/sql/SqlError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDispatch, "catering.dispatch", QtWarningMsg)

namespace catering {

MaybeText CallContext::text(size_t i) const
{
    const Value v = arg(i);
    if (v.isNullish())
        return std::nullopt;
    if (const QString* s = v.asString())
        return *s;
    if (v.isInt())
        return QString::number(v.toInt());
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3, not
    // 0.30000000000000004.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The day is taken at UTC+8 whatever zone the value carries: 17:00 UTC on 1 March counts as 2
    // March.
    if (v.isDate())
        return HotelTime::dayText(v.toDate().toTimeZone(QTimeZone(8 * 3600)).date());
    return std::nullopt;
}

void OperationDispatcher::add(const QString& destination, const QString& operation, Handler handler, Gate gate)
{
    // A second add under the same key replaces the first entry. call() builds its lookup key the
    // same way, so the two must stay alike.
    _entries.insert(destination + QLatin1Char('.') + operation, Entry{std::move(handler), gate});
}

std::optional<OperationDispatcher::Identity> OperationDispatcher::identityOf(const QString& userDtoJson)
{
    if (userDtoJson.isEmpty())
        return std::nullopt;
    // Text that is not a JSON object parses to an empty one, so it ends at the check for empty ids
    // below instead of failing here.
    const QJsonObject o = QJsonDocument::fromJson(userDtoJson.toUtf8()).object();
    const QJsonObject user = o.value(QStringLiteral("user")).toObject();
    const QJsonObject hotel = o.value(QStringLiteral("hotel")).toObject();
    // Ids arrive as strings or numbers; a number loses any fraction, so 12.0 becomes 12, and other
    // types give empty text.
    auto text = [](const QJsonValue& v) {
        return v.isString() ? v.toString() : v.isDouble() ? QString::number(qint64(v.toDouble())) : QString();
    };
    Identity id;
    id.userId = text(user.value(QStringLiteral("id")));
    id.hotelId = text(hotel.value(QStringLiteral("id")));
    const QDateTime login = HotelTime::parseStamp(o.value(QStringLiteral("loginTimeAppServer")).toString());
    if (id.userId.isEmpty() || id.hotelId.isEmpty() || !login.isValid())
        return std::nullopt;
    id.loginSeconds = login.toSecsSinceEpoch();
    return id;
}

Value OperationDispatcher::call(const QString& destination, const QString& operation, const std::vector<Value>& args,
                                const Origin& origin, const Injection* injection, std::optional<QString>* issuedSecret)
{
    const auto it = _entries.find(destination + QLatin1Char('.') + operation);
    // An unknown operation counts as gated, so a caller without a valid session gets the session
    // fault before learning whether the name exists.
    const bool gated = it == _entries.end() || it->gate == Gate::Session;
    const QString& userDtoJson = origin.userDtoJson;
    CallContext call{args, {}, std::nullopt, userDtoJson, origin.secret, std::nullopt, origin.peer, {}};
    call.passwordCheck = [this, &origin](const QString& hash, const QString& password) {
        if (origin.verdicts) {
            const auto known = origin.verdicts->constFind(verdictKey(hash, password));
            if (known != origin.verdicts->cend())
                return *known;
        }
        // PasswordCheckNeeded has no std::exception base, so it slips past the catch clauses below
        // and reaches the caller unwrapped.
        if (origin.deferChecks)
            throw PasswordCheckNeeded{hash, password};
        return _ctx.hasher.verify(hash, password);
    };

    if (injection && injection->kind == Injection::Kind::DropSession) {
        if (const auto identity = identityOf(userDtoJson)) {
            // The drop has its own transaction, so it stays in force when the call after it is
            // refused and rolled back.
            _ctx.db.inTransaction([&] {
                if (const auto s = _ctx.sessions.find(identity->userId, identity->hotelId, identity->loginSeconds))
                    _ctx.sessions.drop(s->id);
            });
        }
    }

    Value result;
    try {
        _ctx.db.inTransaction([&] {
            if (gated) {
                const auto identity = identityOf(userDtoJson);
                if (!identity)
                    throw ServiceFault::sessionInvalid();
                call.session = _ctx.sessions.resolve(identity->userId, identity->hotelId, identity->loginSeconds, origin.secret);
                const auto user = _ctx.org.userById(call.session->userId);
                const auto hotel = _ctx.org.hotelById(call.session->hotelId);
                if (!user || !hotel)
                    throw ServiceFault::sessionInvalid();
                // This may move the stored date on. A session from 5 March used on 6 March is then
                // refused, and the throw undoes the move as well; the next gated call works it out
                // again.
                const QDate today = _ctx.org.businessDate(hotel->id);
                if (call.session->bizDate != today)
                    throw ServiceFault::bizDateChanged();
                call.scope = CallScope{hotel->groupId, hotel->id, user->id, user->code, call.session->cashier,
                                       call.session->workStationId, today};
            }
            if (it == _entries.end()) {
                if (OperationCatalog::knows(destination, operation))
                    throw ServiceFault::business(QStringLiteral("操作[%1.%2]在本服务器上未实现").arg(destination, operation));
                throw ServiceFault::business(QStringLiteral("未知的操作[%1.%2]").arg(destination, operation));
            }
            result = it->handler(call);
            if (injection && injection->kind == Injection::Kind::Fault)
                throw ServiceFault(injection->faultCode, injection->faultString, injection->faultDetail, injection->business);
        });
    } catch (const ServiceFault&) {
        throw;
    } catch (const platform::sql::SqlError& e) {
        qCWarning(lcDispatch) << destination << operation << "store error:" << e.message();
        throw ServiceFault(QStringLiteral("Server.Processing"), QStringLiteral("服务器数据错误"), e.message(), false);
    } catch (const std::exception& e) {
        qCWarning(lcDispatch) << destination << operation << "failed:" << e.what();
        throw ServiceFault(QStringLiteral("Server.Processing"), QStringLiteral("服务器内部错误"), QString::fromUtf8(e.what()), false);
    }
    // Reached only once the transaction has succeeded, so the secret of a login that was rolled
    // back is never handed out.
    if (issuedSecret && call.issuedSecret)
        *issuedSecret = call.issuedSecret;
    return result;
}

} // namespace catering
