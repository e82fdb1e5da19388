/*
 * Looks up the client's texts in a fixed table, through a hash index built on the first call.
 * Chinese is the default language, and English is chosen by the locale's prefix.
 */
#include "RemotingTexts.h"

#include <QHash>

namespace platform::remoting {

namespace {

struct Entry {
    const char* key;
    const char* zh;
    const char* en;
};

// The index keeps pointers to these entries, so the table must outlive it. Keys must be unique,
// since a later duplicate would replace the earlier one in the index.
const Entry entries[] = {
    {"sendFailed", "发送失败", "Send failed"},
    {"cannotConnectToDestination", "无法连接到服务器上的目标。", "Cannot connect to the destination on the server."},
    {"noErrorForMessage", "服务器没有确认收到该消息。", "The server did not acknowledge the message."},
    {"requestTimedOut", "请求超时", "Request timed out"},
    {"requestTimedOut.details", "在请求超时时间内没有收到服务器的响应。", "No response from the server arrived within the request time-out."},
    {"deliveryInDoubt", "通道已断开", "Channel disconnected"},
    {"deliveryInDoubt.details", "通道在收到确认之前已断开，消息可能已送达，也可能未送达。", "The channel disconnected before an acknowledgement arrived; the message may or may not have been delivered."},
    {"connectTimedOut", "连接超时", "Connect attempt timed out"},
    {"ackFailed", "确认失败", "Acknowledgement failed"},
    {"ackFailed.details", "服务器的响应不是对该消息的确认。", "The server's answer is not an acknowledgement of this message."},
    {"channelCallFailed", "通道调用失败", "Channel call failed"},
    {"noChannel", "没有可用于发送消息的通道。", "No channel is available to send the message."},
};

} // namespace

QString RemotingTexts::text(const QString& key, const QString& locale)
{
    // Built once, as a function-local static, and only read afterwards.
    static const QHash<QString, const Entry*> index = [] {
        QHash<QString, const Entry*> h;
        for (const Entry& e : entries)
            h.insert(QString::fromLatin1(e.key), &e);
        return h;
    }();
    const Entry* e = index.value(key);
    if (!e)
        return key;
    // "en_US" and "en" both choose English; any other locale, such as "fr_FR" or an empty one,
    // gets Chinese.
    return QString::fromUtf8(locale.startsWith(QLatin1String("en")) ? e->en : e->zh);
}

} // namespace platform::remoting
