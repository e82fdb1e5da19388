/*
 * Keeps a diagnostic log as a file of length-prefixed UTF-8 records and shows it as an HTML table.
 * logSet redacts and stamps a message, and encodeRecords cuts it into records that recordsOf can
 * split again. logGet can fill a snapshot with the size and digest of the bytes it showed;
 * logClean uses it to remove just those bytes and keep what was appended since.
 */
#include "PexoLog.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/fs/Files.h"
#include "platform/log/Redaction.h"
#include "platform/util/DateFormatter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

namespace orvalen::app {

namespace {

Q_LOGGING_CATEGORY(pexoLogTrace, "talvero.pexolog", QtWarningMsg)

const QByteArray kLineBreak = QByteArrayLiteral("\r\n");

// Two bytes, high byte first: 300 is 0x012C and becomes 01 2C. The length must lie within 0 to
// 65535, as higher bits are cut off.
QByteArray lengthPrefix(qsizetype n)
{
    QByteArray out(2, '\0');
    out[0] = char((n >> 8) & 0xFF);
    out[1] = char(n & 0xFF);
    return out;
}

// The longest prefix of `utf8` from `from` that fits `room` bytes without splitting a character.
qsizetype pieceEnd(const QByteArray& utf8, qsizetype from, qsizetype room)
{
    // Bytes of the form 10xxxxxx continue a character, so the end moves back to a lead byte. With
    // two characters of three bytes and room for 4, the end goes from 4 to 3 and the second
    // character opens the next piece.
    qsizetype end = std::min(utf8.size(), from + room);
    if (end < utf8.size())
        while (end > from && (uchar(utf8[end]) & 0xC0) == 0x80)
            --end;
    return end;
}

QByteArray digestOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and swaps it in on commit, so a failure leaves the old
    // log intact. A failed write also makes commit return false, which is why its result is not
    // checked separately.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

QString htmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // A single pass over the source characters, so the ampersands of the inserted entities are not
    // escaped again.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QString PexoLog::filePath() { return platform::core::AppPaths::storageDirectory() + QLatin1Char('/') + FILE_NAME; }

QByteArray PexoLog::encodeRecords(const QString& text, bool first)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    qsizetype at = 0;
    bool isFirst = first;
    // The body runs at least once, so an empty text still yields a record.
    do {
        // The line break is part of the record and counts toward its length, which is why the room
        // for text shrinks by its size. The very first record of a new file goes without it.
        const QByteArray lead = isFirst ? QByteArray() : kLineBreak;
        const qsizetype end = pieceEnd(utf8, at, MAX_RECORD_BYTES - lead.size());
        const QByteArray piece = lead + utf8.mid(at, end - at);
        out += lengthPrefix(piece.size());
        out += piece;
        at = end;
        isFirst = false;
    } while (at < utf8.size());
    return out;
}

void PexoLog::logSet(const QString& message)
{
    const QString stamp = platform::util::DateFormatter::localeString(QDateTime::fromMSecsSinceEpoch(platform::core::Clock::now()));
    const QString text = QLatin1Char('[') + stamp + QLatin1Char(']') + platform::log::Redaction::redactText(message);
    const QString path = filePath();
    QFile f(path);
    // Asked before the open, which creates the file; the answer picks the mode and tells
    // encodeRecords whether this is the first record.
    const bool exists = f.exists();
    if (!f.open(exists ? QIODevice::Append : QIODevice::WriteOnly)) {
        qCWarning(pexoLogTrace).noquote() << "the diagnostic log cannot be written:" << f.errorString();
        return;
    }
    f.write(encodeRecords(text, !exists));
    f.close();
    qCDebug(pexoLogTrace).noquote() << text;
}

void PexoLog::logClean()
{
    // The emptied log holds one record of length 0 rather than no bytes. The file still exists, so
    // the next logSet appends with a leading line break.
    if (!replaceFile(filePath(), lengthPrefix(0)))
        qCWarning(pexoLogTrace) << "the diagnostic log cannot be emptied";
}

void PexoLog::logClean(const Snapshot& sent)
{
    const QByteArray now = readAll(filePath());
    // A file that is shorter or begins differently was emptied or replaced since the snapshot, and
    // nothing is removed then.
    if (sent.size > now.size() || digestOf(now.left(sent.size)) != sent.digest)
        return;
    // With a snapshot of 100 bytes and a file of 130, the new file has 32: the empty record and
    // the 30 bytes added later. The cut falls between records as long as the snapshot ended on
    // one.
    if (!replaceFile(filePath(), lengthPrefix(0) + now.mid(sent.size)))
        qCWarning(pexoLogTrace) << "the diagnostic log cannot be emptied";
}

namespace {

QStringList recordsOf(const QByteArray& bytes)
{
    QStringList out;
    qsizetype at = 0;
    while (at + 2 <= bytes.size()) {
        // The casts to uchar keep bytes above 0x7F from turning negative where char is signed.
        const qsizetype n = (qsizetype(uchar(bytes[at])) << 8) | uchar(bytes[at + 1]);
        // A last record whose announced length runs past the end is dropped, and the complete ones
        // before it are still returned.
        if (at + 2 + n > bytes.size())
            break;
        out << QString::fromUtf8(bytes.constData() + at + 2, n);
        at += 2 + n;
    }
    return out;
}

} // namespace

QStringList PexoLog::records() { return recordsOf(readAll(filePath())); }

QString PexoLog::logGet(Snapshot* read)
{
    // Read once, so the digest and the table describe the same bytes even if a message is logged
    // in between.
    const QByteArray bytes = readAll(filePath());
    if (read) {
        read->size = bytes.size();
        read->digest = digestOf(bytes);
    }
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\"><th>日志内容</th>");
    // Skips the empty record that logClean leaves at the start.
    for (const QString& r : recordsOf(bytes))
        if (!r.isEmpty())
            html += QStringLiteral("<tr><td>") + htmlEscaped(r) + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table>");
    return html;
}

} // namespace orvalen::app
