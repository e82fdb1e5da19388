#pragma once
// The remoting endpoint: one AMF packet in, one out. Each body holds one message: the
// channel's ping is answered with a client id, a RemotingMessage goes to its destination and
// operation, and the answer is an AcknowledgeMessage with the result or an ErrorMessage with
// the fault (business faults carry extended data `from` "OV" and `bizType`).
#include <QByteArray>
#include <QString>
#include <optional>

namespace catering {

class OperationDispatcher;
class FaultInjector;

class AmfGateway {
public:
    struct Reply {
        int httpStatus = 200;
        QByteArray body;
        QByteArray contentType = "application/x-amf";
        qint64 delayMs = 0;  // an injected delay: send the reply this much later
        std::optional<QString> issuedSecret;  // a login's new session secret, for the cookie
    };

    AmfGateway(OperationDispatcher& dispatcher, FaultInjector& faults) : _dispatcher(dispatcher), _faults(faults) {}

    // `httpUserDto` is the HTTP request's "userDto" header, used when the message has none;
    // `secret` the session cookie the request carried.
    Reply handle(const QByteArray& request, const QString& httpUserDto, const std::optional<QString>& secret);

private:
    OperationDispatcher& _dispatcher;
    FaultInjector& _faults;
};

} // namespace catering
