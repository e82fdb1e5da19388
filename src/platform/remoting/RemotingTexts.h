#pragma once
// The remoting client's own message texts, by key, in its message table "messaging". The
// application runs in "zh_CN"; "en_US" is there for traces. An unknown key gives the key.
//
// Keys: sendFailed, cannotConnectToDestination, noErrorForMessage, requestTimedOut,
// requestTimedOut.details, deliveryInDoubt, deliveryInDoubt.details, connectTimedOut,
// ackFailed, ackFailed.details, channelCallFailed, noChannel.
#include <QString>

namespace platform::remoting {

class RemotingTexts {
public:
    static QString text(const QString& key, const QString& locale = QStringLiteral("zh_CN"));
    static QString bundleName() { return QStringLiteral("messaging"); }
};

} // namespace platform::remoting
