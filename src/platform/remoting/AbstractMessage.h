#pragma once
// The fields every remoting message carries. Messages travel as objects of their wire class
// (see AmfClassNames); `toValue` writes them in that form and `read` takes them from either
// the full form or the small externalizable one, which the decoder turns into the same shape.
#include "platform/core/MaybeText.h"
#include "platform/core/Value.h"

#include <QString>
#include <utility>
#include <vector>

namespace platform::remoting {

struct AbstractMessage {
    core::Value body;
    core::MaybeText clientId;
    QString destination;
    std::vector<std::pair<QString, core::Value>> headers;
    QString messageId;
    qint64 timestamp = 0;   // ms since the epoch
    qint64 timeToLive = 0;  // ms, 0 = forever

    core::Value header(const QString& name) const;  // undefined when missing
    void setHeader(const QString& name, core::Value value);

    // Sets `name` in an ordered header list, replacing an earlier value of that name.
    static void setNamed(std::vector<std::pair<QString, core::Value>>& list, const QString& name, core::Value value);

    // Upper-case UUID text, as message ids are written.
    static QString createMessageId();

protected:
    // Writes the common members (alphabetical, as the wire classes list them) around the
    // subclass's own: `extra` is merged in and the whole is sorted by name.
    core::Value toObject(const QString& className, std::vector<std::pair<QString, core::Value>> extra) const;
    // False when `v` is not an object of a message shape.
    bool readCommon(const core::Value& v);
};

} // namespace platform::remoting
