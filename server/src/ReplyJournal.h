#pragma once
// The answers of the calls that change what the server holds, kept a while by the message
// that asked. A transport that lost a connection before the answer came sends the same message
// again, also to a server that restarted meanwhile on the same store: that message gets the
// answer it was given the first time, and the call is not made twice.
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/core/Value.h"

namespace catering {

class ServerDatabase;

class ReplyJournal {
public:
    // How long an answer is kept (transports send a message again at once, never minutes later).
    static constexpr qint64 KEEP_MS = 10 * 60 * 1000;

    explicit ReplyJournal(ServerDatabase& db) : _db(db) {}

    // Whether calls of this operation change what the server holds (sessions excepted: their
    // answers carry secrets, which are never stored).
    static bool changesState(const QString& destination, const QString& operation);
    // The key of one message from one caller; none for a message without an id.
    static std::optional<QByteArray> keyOf(const QString& messageId, const QString& destination, const QString& operation,
                                           const QString& userDto, const std::optional<QString>& secret);

    struct Entry {
        platform::core::Value answer;
        bool failed = false;
    };
    std::optional<Entry> find(const QByteArray& key);
    void keep(const QByteArray& key, const platform::core::Value& answer, bool failed);

private:
    ServerDatabase& _db;
};

} // namespace catering
