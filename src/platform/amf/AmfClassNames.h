#pragma once
// Wire class names the codec and the remoting client know by themselves, without the
// application registering them.
#include <QString>

namespace platform::amf::AmfClassNames {

inline const QString ArrayCollection = QStringLiteral("flex.messaging.io.ArrayCollection");
inline const QString ObjectProxy = QStringLiteral("flex.messaging.io.ObjectProxy");

inline const QString RemotingMessage = QStringLiteral("flex.messaging.messages.RemotingMessage");
inline const QString AcknowledgeMessage = QStringLiteral("flex.messaging.messages.AcknowledgeMessage");
inline const QString ErrorMessage = QStringLiteral("flex.messaging.messages.ErrorMessage");
inline const QString CommandMessage = QStringLiteral("flex.messaging.messages.CommandMessage");
inline const QString AsyncMessage = QStringLiteral("flex.messaging.messages.AsyncMessage");

// The compact externalizable forms servers use for the same messages.
inline const QString SmallAcknowledge = QStringLiteral("DSK");
inline const QString SmallAsync = QStringLiteral("DSA");
inline const QString SmallCommand = QStringLiteral("DSC");

} // namespace platform::amf::AmfClassNames
