/*
 * Turns one AMF request packet into one reply packet, answering the bodies in the order they came.
 * A remoting call passes the reply journal first, then the fault injector, then the dispatcher,
 * and its outcome goes back to the journal; in that order a repeated message skips both the
 * injection and the call. A ServiceFault becomes an error message inside the packet, so the HTTP
 * status stays 200 unless the packet can't be read or the reply can't be written. A deferred
 * password check leaves the loop at once, and the caller hands the same packet in again.
 */
#include "AmfGateway.h"

#include "FaultInjector.h"
#include "OperationDispatcher.h"
#include "ReplyJournal.h"
#include "ServiceFault.h"

#include "platform/amf/AmfClassNames.h"
#include "platform/amf/AmfPacket.h"
#include "platform/core/Clock.h"

#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcAmf, "catering.amf", QtWarningMsg)

namespace catering {

using platform::amf::AmfPacket;
namespace Names = platform::amf::AmfClassNames;

namespace {

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

Value headersOf(const Value& message) { return fieldOf(message, QStringLiteral("headers")); }

// Builds the envelope for results and faults alike; errorMessage() calls it with another class
// name and more fields. The request's messageId comes back as correlationId, which ties the answer
// to its call. The extra fields are set after the defaults, which is how the ping's answer brings
// its own clientId and headers.
Value acknowledge(const Value& request, const Value& body, const QString& className = Names::AcknowledgeMessage,
                  Properties extra = {})
{
    const QString clientId = textOf(request, QStringLiteral("clientId")).value_or(QString());
    Properties p{{QStringLiteral("body"), body},
                 {QStringLiteral("clientId"), clientId.isEmpty() ? Value::null() : Value(clientId)},
                 {QStringLiteral("correlationId"), textOf(request, QStringLiteral("messageId")).value_or(QString())},
                 {QStringLiteral("destination"), textOf(request, QStringLiteral("destination")).value_or(QString())},
                 {QStringLiteral("headers"), Value::object()},
                 {QStringLiteral("messageId"), newId()},
                 {QStringLiteral("timestamp"), platform::core::Clock::now()},
                 {QStringLiteral("timeToLive"), 0}};
    for (auto& e : extra)
        setProperty(p, e.first, e.second);
    // Sorting by name keeps the field order the same whichever extra fields were added.
    std::sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return Value::object(std::move(p), className);
}

Value errorMessage(const Value& request, const ServiceFault& f)
{
    Value extended = Value::null();
    // A fault that isn't for the business still has the extendedData field, but null.
    if (f.businessFault)
        extended = Value::object({{QStringLiteral("from"), QStringLiteral("OV")}, {QStringLiteral("bizType"), f.bizType}});
    return acknowledge(request, Value::null(), Names::ErrorMessage,
                       {{QStringLiteral("faultCode"), f.faultCode},
                        {QStringLiteral("faultString"), f.faultString},
                        {QStringLiteral("faultDetail"), f.faultDetail},
                        {QStringLiteral("rootCause"), Value::null()},
                        {QStringLiteral("extendedData"), extended}});
}

// The caller's session record: a header of the message, of the packet, or of the request.
QString userDtoOf(const Value& message, const AmfPacket& packet, const QString& httpUserDto)
{
    // The nearest source wins: the message's own headers under either name, then the packet's
    // headers, then the HTTP header. An empty string in a message header is passed over.
    for (const char* name : {"userDto", "userInfo"}) {
        const Value v = fieldOf(headersOf(message), QString::fromLatin1(name));
        if (const QString* s = v.asString(); s && !s->isEmpty())
            return *s;
    }
    for (const auto& h : packet.headers)
        if (h.name == QLatin1String("userDto"))
            if (const QString* s = h.value.asString())
                return *s;
    return httpUserDto;
}

} // namespace

// A body adds one answer to out, unless a deferred check ends the whole call. What has no place in
// the packet gathers in reply: the longest delay, and the session secret, where a later login
// replaces an earlier one.
AmfGateway::Reply AmfGateway::handle(const Request& request)
{
    Reply reply;
    auto packet = AmfPacket::decode(request.packet);
    if (!packet) {
        // Without a readable envelope there is no body to address an answer to.
        reply.httpStatus = 400;
        reply.contentType = "text/plain; charset=utf-8";
        reply.body = QStringLiteral("malformed AMF packet: %1 (at byte %2)").arg(packet.error).arg(packet.offset).toUtf8();
        return reply;
    }

    AmfPacket out;
    out.version = packet->version;
    for (const AmfPacket::Body& body : packet->bodies) {
        Value message = body.value;
        // A message may come wrapped in an array, and then its first element is the message. The
        // isArray() test leaves other values whole even if itemsOf() finds items in them.
        if (const auto items = itemsOf(message); !items.empty() && message.isArray())
            message = items.front();
        const QString className = classNameOf(message);
        // A body without a response URI is answered as if it had sent /1.
        const QString responseUri = body.responseUri.isEmpty() ? QStringLiteral("/1") : body.responseUri;
        Value answer;
        bool failed = false;
        if (className == Names::CommandMessage) {
            // The channel's ping (and any other command): acknowledged, with the client id the
            // channel keeps for this client.
            QString clientId = textOf(message, QStringLiteral("clientId")).value_or(QString());
            // A client that has no id yet gets a new one, and the same id goes out twice, as
            // clientId and in the DSId header.
            if (clientId.isEmpty())
                clientId = newId();
            answer = acknowledge(message, Value::null(), Names::AcknowledgeMessage,
                                 {{QStringLiteral("clientId"), clientId},
                                  {QStringLiteral("headers"), Value::object({{QStringLiteral("DSId"), clientId}})}});
        } else if (className == Names::RemotingMessage) {
            const QString destination = textOf(message, QStringLiteral("destination")).value_or(QString());
            const QString operation = textOf(message, QStringLiteral("operation")).value_or(QString());
            const std::vector<Value> args = itemsOf(fieldOf(message, QStringLiteral("body")));
            const QString callerDto = userDtoOf(message, *packet, request.httpUserDto);
            // Stays empty for calls that change nothing and when there is no journal; such a call
            // is neither looked up nor kept, and a repeat simply runs again. The caller's record
            // and the session secret go into the key, so the message id alone doesn't select a
            // kept answer.
            std::optional<QByteArray> key;
            if (_journal && ReplyJournal::changesState(destination, operation))
                key = ReplyJournal::keyOf(textOf(message, QStringLiteral("messageId")).value_or(QString()), destination, operation,
                                          callerDto, request.secret);
            if (key) {
                // The failed flag is kept with the answer, so a repeated refusal goes out under
                // /onStatus again.
                if (auto kept = _journal->find(*key)) {
                    // The same message once more: the answer it had, and the call not made again.
                    out.bodies.push_back(AmfPacket::Body{responseUri + (kept->failed ? QStringLiteral("/onStatus") : QStringLiteral("/onResult")),
                                                         QStringLiteral("null"), kept->answer});
                    continue;
                }
            }
            // Taken only after the journal lookup, so a repeated message doesn't use up an armed
            // injection.
            const auto injection = _faults.take(destination, operation);
            // Nothing sleeps here. The packet is delayed by its longest injection: 200 ms and 500
            // ms give 500, not 700.
            if (injection && injection->kind == Injection::Kind::Delay)
                reply.delayMs = std::max(reply.delayMs, injection->delayMs);
            bool businessFault = false;
            try {
                std::optional<QString> issued;
                const OperationDispatcher::Origin origin{callerDto, request.secret, request.peer,
                                                         request.verdicts, request.deferChecks && packet->bodies.size() == 1};
                answer = acknowledge(message, _dispatcher.call(destination, operation, args, origin, injection ? &*injection : nullptr, &issued));
                if (issued)
                    reply.issuedSecret = issued;
            } catch (const PasswordCheckNeeded& check) {
                if (injection)
                    _faults.arm(*injection);  // the call runs again, and meets it then
                // A fresh reply, so no delay from the abandoned attempt goes out with it; the
                // injection armed again brings the delay on the second run.
                Reply deferred;
                deferred.check = check;
                return deferred;
            } catch (const ServiceFault& f) {
                answer = errorMessage(message, f);
                failed = true;
                businessFault = f.businessFault;
            }
            // A refusal for the business is the answer too; a session or server fault changed
            // nothing, and the message may be sent again to a server that can answer it.
            if (key && (!failed || businessFault))
                _journal->keep(*key, answer, failed);
        } else {
            // An unknown message gets a fault of its own, and the other bodies in the packet are
            // still answered.
            answer = errorMessage(message, ServiceFault(QStringLiteral("Server.Processing"), QStringLiteral("无法识别的消息"),
                                                        QStringLiteral("the body holds no remoting message (%1)").arg(className), false));
            failed = true;
        }
        // The suffix tells the client how its call ended: /7 is answered at /7/onResult or
        // /7/onStatus.
        out.bodies.push_back(AmfPacket::Body{responseUri + (failed ? QStringLiteral("/onStatus") : QStringLiteral("/onResult")),
                                             QStringLiteral("null"), answer});
    }
    // All answers are encoded together, so one value that can't be written turns the whole reply
    // into a 500, not just its own body.
    auto bytes = out.encode();
    if (!bytes) {
        qCWarning(lcAmf) << "reply could not be encoded:" << bytes.error;
        reply.httpStatus = 500;
        reply.contentType = "text/plain; charset=utf-8";
        reply.body = QByteArrayLiteral("the reply could not be encoded");
        return reply;
    }
    reply.body = *bytes;
    return reply;
}

} // namespace catering
