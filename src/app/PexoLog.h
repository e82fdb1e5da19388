#pragma once
// The diagnostic log the user can mail: "pexolog.txt" in the storage folder, a sequence of
// records, each a 16-bit big-endian byte length and that many bytes of UTF-8 text. Every record
// after the first in a file begins with CR LF inside its own text; an emptied log is one
// record of length 0.
//
//   [00 1C]"[Thu Dec 31 2026 08:49:47 AM]程序启动..."  [00 22]"\r\n[Thu Dec 31 ...]开始登录 TLV01 WAITER"
//
// A message too long for one record is split into several records at character boundaries,
// never cut or wrapped around the 16-bit length; each piece after the first begins with
// CR LF like any later record. Each call opens and closes the file; nothing is buffered.
//
// Secrets never reach the file: the text is masked (password, token and session pairs) before
// it is written, whatever the caller passes.
#include <QByteArray>
#include <QString>
#include <optional>

namespace orvalen::app {

class PexoLog {
public:
    PexoLog() = delete;

    static inline const QString FILE_NAME = QStringLiteral("pexolog.txt");
    static constexpr qsizetype MAX_RECORD_BYTES = 65535;

    // What logGet read: the bytes of the file at that moment, so that a clean after the mail
    // removes exactly those and keeps what was written meanwhile.
    struct Snapshot {
        qint64 size = 0;
        QByteArray digest;
    };

    static QString filePath();
    // Appends one record (or more for a very long message) and prints it to the debug output.
    static void logSet(const QString& message);
    // The file becomes one empty record.
    static void logClean();
    // Removes the records a mail took (those read into `sent`) and keeps the ones written
    // since. When the file no longer starts with those bytes (cleaned or replaced meanwhile),
    // nothing is removed: keeping a record beats losing one.
    static void logClean(const Snapshot& sent);
    // The log as an HTML table, the record texts escaped; `read` gets what was read.
    static QString logGet(Snapshot* read = nullptr);
    // The record texts from the start of the file; a record cut short ends the reading.
    static QStringList records();

    // The record bytes for `text` (tests).
    static QByteArray encodeRecords(const QString& text, bool first);
};

} // namespace orvalen::app
