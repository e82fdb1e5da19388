/*
 * Tells state-changing calls from reads by the operation's name, hashes a message into a key, and
 * stores or looks up an answer under that key in the reply_journal table. An answer is stored as
 * an encoded AMF packet with exactly one body, the shape keep writes and find insists on. Both
 * apply the same age limit.
 */
#include "ReplyJournal.h"

#include "ServerDatabase.h"

#include "platform/amf/AmfPacket.h"
#include "platform/core/Clock.h"

#include <QCryptographicHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJournal, "catering.journal", QtWarningMsg)

namespace catering {

using platform::amf::AmfPacket;

bool ReplyJournal::changesState(const QString& destination, const QString& operation)
{
    if (destination == QLatin1String("ssoAppFacadeService") || operation == QLatin1String("login"))
        return false;
    // The catalogue's naming: reads are get/find/list/check/query..., writes say what they do.
    static const char* const writes[] = {"save", "update", "delete", "set", "cancel", "return", "remove",
                                         "add", "insert", "open", "close", "change", "transfer", "merge",
                                         "split", "upload", "destroy"};
    // The match is a case-sensitive prefix: saveBill counts as a write and so does settle, which
    // begins with set, while checkReturn does not.
    for (const char* w : writes)
        if (operation.startsWith(QLatin1String(w)))
            return true;
    return false;
}

std::optional<QByteArray> ReplyJournal::keyOf(const QString& messageId, const QString& destination, const QString& operation,
                                              const QString& userDto, const std::optional<QString>& secret)
{
    if (messageId.trimmed().isEmpty())
        return std::nullopt;
    // Hashed: the caller's session record and cookie never reach the store.
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Each part goes in behind its UTF-8 byte length, so the borders count: ab followed by c and a
    // followed by bc give different digests although their joined text is the same.
    for (const QString& part : {messageId, destination, operation, userDto, secret.value_or(QString())}) {
        const QByteArray bytes = part.toUtf8();
        const qint64 n = bytes.size();
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
        h.addData(bytes);
    }
    return h.result().toHex();
}

std::optional<ReplyJournal::Entry> ReplyJournal::find(const QByteArray& key)
{
    // Age is tested here too, because expired rows stay until the next keep deletes them. With the
    // clock at 1,000,000 ms, the oldest row that still answers has at_ms 400,000.
    const auto r = _db.exec(QStringLiteral("SELECT answer, failed FROM reply_journal WHERE key = ? AND at_ms >= ?"),
                            {QString::fromLatin1(key), platform::core::Clock::now() - KEEP_MS});
    if (r.empty())
        return std::nullopt;
    const auto stored = r.rows[0].at(0).bytes();
    const auto packet = AmfPacket::decode(stored ? QByteArrayView(*stored) : QByteArrayView());
    if (!packet || packet->bodies.size() != 1) {
        // A damaged entry answers nothing: the call is made as if it came the first time.
        qCWarning(lcJournal) << "a kept answer could not be read back; the call runs again";
        return std::nullopt;
    }
    return Entry{packet->bodies.front().value, r.rows[0].at(1).toInt() != 0};
}

void ReplyJournal::keep(const QByteArray& key, const platform::core::Value& answer, bool failed)
{
    AmfPacket p;
    p.bodies.push_back(AmfPacket::Body{QStringLiteral("null"), QStringLiteral("null"), answer});
    const auto bytes = p.encode();
    if (!bytes)
        return;  // the reply itself meets the same error and says so
    // One clock reading serves both the clear-out and the new row's time. A second answer under
    // the same key replaces the first and starts its time afresh.
    const qint64 now = platform::core::Clock::now();
    _db.exec(QStringLiteral("DELETE FROM reply_journal WHERE at_ms < ?"), {now - KEEP_MS});
    _db.exec(QStringLiteral("INSERT OR REPLACE INTO reply_journal (key, at_ms, failed, answer) VALUES (?, ?, ?, ?)"),
             {QString::fromLatin1(key), now, failed ? 1 : 0, platform::core::Value(*bytes)});
}

} // namespace catering
