#pragma once
// The fault codes the remoting client makes itself.
//
// | code                          | when                                                      |
// |-------------------------------|-----------------------------------------------------------|
// | Client.Error.MessageSend      | the channel could not connect (the ping failed), or there |
// |                               | is no channel to send on                                  |
// | Channel.Call.Failed           | a connected channel's request failed: refused, HTTP error |
// |                               | status, an answer that is not AMF, the idle time-out, an  |
// |                               | answer larger than the channel's maxReplyBytes            |
// | Client.Error.RequestTimeout   | no answer within the call's request time-out              |
// | Client.Error.DeliveryInDoubt  | the connection dropped after the request went out (also   |
// |                               | in the middle of a good answer), or the channel set was   |
// |                               | disconnected with the call in flight                      |
// | Server.Acknowledge.Failed     | an answer came, but not an acknowledgement of this call   |
#include <QString>

namespace platform::remoting::FaultCodes {

inline const QString MessageSend = QStringLiteral("Client.Error.MessageSend");
inline const QString ChannelCallFailed = QStringLiteral("Channel.Call.Failed");
inline const QString RequestTimeout = QStringLiteral("Client.Error.RequestTimeout");
inline const QString DeliveryInDoubt = QStringLiteral("Client.Error.DeliveryInDoubt");
inline const QString AcknowledgeFailed = QStringLiteral("Server.Acknowledge.Failed");

} // namespace platform::remoting::FaultCodes
