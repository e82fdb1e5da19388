#pragma once
// The remoting endpoint: one AMF packet in, one out. Each body holds one message: the
// channel's ping is answered with a client id, a RemotingMessage goes to its destination and
// operation, and the answer is an AcknowledgeMessage with the result or an ErrorMessage with
// the fault (business faults carry extended data `from` "OV" and `bizType`).
#include "OperationDispatcher.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace catering {

class FaultInjector;
class ReplyJournal;

class AmfGateway {
public:
    struct Reply {
        int httpStatus = 200;
        QByteArray body;
        QByteArray contentType = "application/x-amf";
        qint64 delayMs = 0;  // an injected delay: send the reply this much later
        std::optional<QString> issuedSecret;  // a login's new session secret, for the cookie
        // A deferred password check the packet's call needs: nothing was done; handle the
        // packet again with the check's answer.
        std::optional<PasswordCheckNeeded> check;
    };
    struct Request {
        QByteArray packet;
        QString httpUserDto;            // the HTTP "userDto" header, used when a message has none
        std::optional<QString> secret;  // the session cookie
        QString peer;
        const PasswordVerdicts* verdicts = nullptr;
        // Defer a password check rather than make it on this thread. Only a packet of one call
        // is deferred: calls before it in the packet would otherwise run twice.
        bool deferChecks = false;
    };

    AmfGateway(OperationDispatcher& dispatcher, FaultInjector& faults, ReplyJournal* journal = nullptr)
        : _dispatcher(dispatcher), _faults(faults), _journal(journal) {}

    Reply handle(const Request& request);

private:
    OperationDispatcher& _dispatcher;
    FaultInjector& _faults;
    ReplyJournal* _journal;
};

} // namespace catering
