#pragma once
// The client of the interface servers: companion programs that drive the workstation's
// devices (printers, ID-card scanners, door-card encoders, member cards, invoices...).
//
// Sections: 1. service codes and keys  2. commands  3. control  4. the protocol's pieces
//           5. hooks the upper layers fill
//
// Protocol. A command is the service code, "|" and its fields joined by "|", framed as
//     "C" <length> ":" <message>
// where the length counts the message in UTF-16 code units (a character outside the basic
// plane counts two), not in UTF-8 bytes. Replies use the same framing; a reply's message
// begins with the code it answers. "close" framed with the length 5 asks a server to hang up.
//
// Queue. Commands wait in one queue and leave one at a time, 100 ms apart, each on a
// connection kept per socket key (the server address, ":" and the service code). A command
// whose connection fails is reported and dropped, never retried; no failure stops the queue.
//
//   step                          then
//   connected socket for the key  write the frame, next step 100 ms later
//   none: connect (5 s time-out)  connected: write, next 100 ms later
//                                 I/O or security error: report, next 100 ms later
//   queue empty                   the sending flag goes off; the next command starts it again
//
// 1,000 ms after each frame written from the queue "doPrintSuccess" is raised; "doPrintFail"
// follows each failure and each arrival of reply data, whatever the reply says.
#include "event/IntServerEvent.h"
#include "net/IntSocket.h"

#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace orvalen::util {

class IntSocketUtil {
public:
    IntSocketUtil() = delete;

    using Value = platform::core::Value;
    using MaybeDate = std::optional<QDateTime>;
    // The reply callback gets the whole reply message: its code and its fields.
    using ReplyHandler = std::function<void(const QString& message)>;

    // ---- 1. service codes and keys ------------------------------------------------------
    static inline const QString SCAN = QStringLiteral("101");      // ID-card scanner
    static inline const QString HJZX = QStringLiteral("105");      // call centre
    static inline const QString DZFP = QStringLiteral("106");      // electronic invoices
    static inline const QString INVOICE = DZFP;
    static inline const QString PRINT = QStringLiteral("107");
    static inline const QString PORT_PS = QStringLiteral("110");   // no sender, no address
    static inline const QString DOORCARD = QStringLiteral("206");
    static inline const QString MEMCARD = QStringLiteral("208");
    static inline const QString POLICE = QStringLiteral("210");    // police registration of guests
    static inline const QString FUZHU = QStringLiteral("212");     // auxiliary device
    static inline const QString POS303 = QStringLiteral("303");

    // Settings keys (and system-option items) of the servers' addresses.
    static inline const QString SYS_CARD_SERVER = QStringLiteral("fserver_scan");
    static inline const QString SYS_CRS_HJZX = QStringLiteral("fserver_hjzx");
    static inline const QString SYS_DZFP = QStringLiteral("fserver_dzfp");
    static inline const QString SYS_PRINT_SERVER = QStringLiteral("fserver_print");
    static inline const QString SYS_DOOR_SERVER = QStringLiteral("fserver_doorcard");
    static inline const QString SYS_MEMBERCARD_SERVER = QStringLiteral("fserver_membercard");
    static inline const QString SYS_PS_SERVER = QStringLiteral("fserver_ps");
    static inline const QString SYS_FUZHU = QStringLiteral("fserver_fuzhu");
    static inline const QString SYS_POS303 = QStringLiteral("pos_ip_303");

    static inline const QString SYS_CATALOG = QStringLiteral("interface");
    static inline const QString POS_URL = QStringLiteral("pos_url");
    static inline const QString POS_ASSETS_URL = QStringLiteral("pos_assets_url");
    static inline const QString SPLIT_CHAR = QStringLiteral("|");

    static inline const QString INVOICE_MODE_1 = QStringLiteral("1");
    static inline const QString INVOICE_MODE_2 = QStringLiteral("2");
    static inline const QString INVOICE_MODE_3 = QStringLiteral("3");
    static inline const QString INVOICE_HANDER_0 = QStringLiteral("0");
    static inline const QString INVOICE_HANDER_1 = QStringLiteral("1");
    static inline const QString INVOICE_HANDER_2 = QStringLiteral("2");
    static inline const QString INVOICE_HANDER_3 = QStringLiteral("3");
    static inline const QString INVOICE_HANDER_4 = QStringLiteral("4");

    static inline const QString DO_PRINT_FAIL = QStringLiteral("doPrintFail");
    static inline const QString DO_PRINT_SUCCESS = QStringLiteral("doPrintSuccess");

    static constexpr quint16 DEFAULT_PORT = 20189;
    static constexpr qint64 CONNECT_TIMEOUT_MS = 5000;
    static constexpr qint64 SEND_SPACING_MS = 100;
    static constexpr qint64 PRINT_SUCCESS_DELAY_MS = 1000;
    // Reply text kept per service code while no whole frame is in. Replies are short status
    // texts; a server that floods or announces more than this is not speaking the protocol,
    // and what it sent is dropped rather than held without end.
    static constexpr qsizetype MAX_REPLY_BUFFER = 1 << 20;

    static inline const QString FIELD_REFUSED = QStringLiteral("数据中禁止使用\"|\"符号，请先检查，或联系系统管理员!");

    // ---- 2. commands --------------------------------------------------------------------
    // Fields are texts: a number goes as its decimal text, a flag as "true" or "false", null
    // as an empty field. A command one of whose fields holds "|" is refused: the refusal goes
    // to the quiet alert hook and nothing is queued.
    static void printReport(const Value& hotelGroupId, const Value& hotelId, const Value& workStationId,
                            const Value& userCode, const Value& reportCode, const Value& listMetaCode,
                            const Value& filterSql, const Value& paramMap);
    static void printBill(const Value& hotelGroupId, const Value& hotelId, const Value& workStationId,
                          const Value& workStationCode, const Value& userCode, const Value& billDataId,
                          const Value& billCode, const Value& listMetaCode, const Value& filterSql,
                          const Value& params, const Value& laguage, const Value& printCount);
    static void printFile(const QByteArray& data);
    static void printFile2(const Value& primaryPrinterName, const Value& backupPrinterName, const Value& printCount,
                           const QByteArray& data);
    static void scanIdCard(const Value& type, const Value& count, const Value& workstation, const Value& usercode,
                           const Value& groupid, const Value& rmno, const Value& masterid);
    static void scanIdCardPic(const Value& type, const Value& idno);
    static void policeInfo(const Value& flag, const Value& id, const Value& name, const Value& sex, const Value& race,
                           const Value& birth, const Value& idtype, const Value& idno, const Value& devision,
                           const Value& address, const Value& arr, const Value& dep, const Value& rmno);
    static void memCard(const Value& handerType, const Value& port, const Value& rate, const Value& sector,
                        const Value& pwd, const Value& data, const Value& ksdata = Value::null());
    static void doorCard(const Value& handerType, const Value& rmno, const Value& lockNo, const Value& card_type,
                         const MaybeDate& arrDate, const MaybeDate& depDate, const Value& guestName);
    static void helper(const Value& handerType);
    static void huJiaoZhongXin();
    static void invoiceHander(const Value& interfaceMode, const Value& handerType, const Value& requestInfo);
    static void getDZFP(const Value& company, const Value& accnt, const Value& money, const Value& kind);
    // `msg` is a body the caller joined itself, so it may hold "|" and goes as it stands.
    static void posSend(const QString& posType, const QString& msg);

    // ---- 3. control ---------------------------------------------------------------------
    // Queues a command and starts the queue when it is idle.
    static void sendCmd(const QString& handler, const QString& msg);
    // Registers the reply callback of a service code; opens no connection. A code that is
    // registered and connected keeps its callback. With a receiver, the callback is skipped
    // once the receiver is gone.
    static void registerHandler(const QString& handler, std::weak_ptr<const void> objThis, ReplyHandler func);
    static void registerHandler(const QString& handler, ReplyHandler func);
    // Asks the code's server to close, closes the socket and forgets the code's registration.
    static void remove(const QString& handler);
    // The connected socket of the code's current socket key, or null.
    static net::IntSocket* getIntSocket(const QString& handler);
    // A server address by key, through addressLookup; looked up afresh at every call.
    static QString getUrlFromLocalDB(const QString& key);
    // Raises IntServerEvent "INTSERVER_ERROR" + code, "doPrintFail" and "doPrintSuccess".
    static platform::events::EventDispatcher& dispatcher();
    static bool isSending();
    static int queuedCount();

    // ---- 4. the protocol's pieces -------------------------------------------------------
    static QString frame(const QString& message);
    // The address of a service code's server, and its socket key (address ":" code).
    static QString addressOf(const QString& handler);
    static QString socketKey(const QString& handler);
    struct HostPort {
        QString host;
        quint16 port = 0;
    };
    // "host:port:code" connects to that port; any other form to DEFAULT_PORT.
    static HostPort hostPortOf(const QString& socketKey);
    // Standard Base64 with a line feed after every 76 characters of output.
    static QString base64Lines(const QByteArray& data);
    // 14 digits, year to second, in local time; "" for no date.
    static QString doorCardDate(const MaybeDate& date);

    // ---- 5. hooks -----------------------------------------------------------------------
    // The layers above fill these; until they do, nothing is stored and nothing is shown.
    // The address lookup by key (the local settings, then the system option of catalogue
    // "interface" for the session's hotel, then "127.0.0.1"), which lives with the local
    // data; without it every address is the local host.
    static inline std::function<QString(const QString& key)> addressLookup;
    // The toolkit's modal alert with an OK button and no title.
    static inline std::function<void(const QString& text)> showAlert;
    // The application's quiet alert, which shows nothing in this system.
    static inline std::function<void(const QString& text, const QString& title)> showCusAlert;

    // Closes every socket and forgets queue, registrations and buffers (tests).
    static void resetForTests();
};

} // namespace orvalen::util
