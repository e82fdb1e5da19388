#include "IntSocketUtil.h"


#include "LoadConfig.h"

#include "service/RemoteConn.h"

#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/json/Json.h"
#include "platform/log/Trace.h"

#include <QStringList>
#include <deque>
#include <map>

namespace orvalen::util {

using event::IntServerEvent;
using net::IntSocket;
using platform::core::Scheduler;
using platform::core::Value;
using platform::events::Event;
using platform::events::EventDispatcher;
using platform::log::Trace;

namespace {

const QString TRACE = QStringLiteral("intsocket");
const QString LOCAL_HOST = QStringLiteral("127.0.0.1");
const QString CONFIG = QStringLiteral("config");

// Codes whose server address is stored under a key; "config" there means the installation's
// fixed address (none for the police registration, whose address then stays "config").
struct AddressRow {
    const QString* code;
    const QString* key;
    const QString* configAddress;  // null: the address stays "config"
};

const std::vector<AddressRow>& addressTable()
{
    static const std::vector<AddressRow> rows = {
        {&IntSocketUtil::SCAN, &IntSocketUtil::SYS_CARD_SERVER, &LoadConfig::cardserver},
        {&IntSocketUtil::HJZX, &IntSocketUtil::SYS_CRS_HJZX, &LoadConfig::hujiaozhongxinserver},
        {&IntSocketUtil::DZFP, &IntSocketUtil::SYS_DZFP, &LoadConfig::pos303},
        {&IntSocketUtil::PRINT, &IntSocketUtil::SYS_PRINT_SERVER, &LoadConfig::printserver},
        {&IntSocketUtil::DOORCARD, &IntSocketUtil::SYS_DOOR_SERVER, &LoadConfig::doorcardserver},
        {&IntSocketUtil::MEMCARD, &IntSocketUtil::SYS_MEMBERCARD_SERVER, &LoadConfig::memcardserver},
        {&IntSocketUtil::POLICE, &IntSocketUtil::SYS_PS_SERVER, nullptr},
        {&IntSocketUtil::FUZHU, &IntSocketUtil::SYS_FUZHU, &LoadConfig::fuzhuserver},
        {&IntSocketUtil::POS303, &IntSocketUtil::SYS_POS303, &LoadConfig::pos303},
    };
    return rows;
}

struct Command {
    QString code;
    QString body;
    QString message() const { return code + IntSocketUtil::SPLIT_CHAR + body; }
};

struct Registration {
    bool hasReceiver = false;
    std::weak_ptr<const void> receiver;
    IntSocketUtil::ReplyHandler func;
};

struct State {
    std::deque<Command> queue;
    bool sending = false;
    std::optional<Command> current;
    std::map<QString, std::unique_ptr<IntSocket>> intMap;  // socket key -> socket
    IntSocket* connecting = nullptr;  // the current command's connection attempt
    std::map<QString, Registration> registrations;
    std::map<QString, QString> buffers;  // service code of the socket -> reply text not yet taken
    bool printRegistered = false;
    quint64 generation = 0;  // bumped by a reset, so timers of an earlier run do nothing
    std::shared_ptr<EventDispatcher> dispatcher = std::make_shared<EventDispatcher>();
};

State& state()
{
    static State s;
    return s;
}

QString fieldText(const Value& v)
{
    if (v.isNullish())
        return QString();
    return v.toString();
}

QString dateText(const QDateTime& d) { return d.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The parameters of a print command as a JSON object text, every date among them as text.
// `inPlace` writes the texts into the caller's map, as the bill print always did; otherwise a
// copy is changed.
QString paramsJson(const Value& params, bool inPlace)
{
    auto object = params.asObject();
    if (!object)
        return platform::json::Json::stringify(params);
    std::shared_ptr<platform::core::Object> target = object;
    if (!inPlace)
        target = std::make_shared<platform::core::Object>(*object);
    for (auto& [name, value] : target->properties) {
        if (value.isDate())
            value = dateText(value.toDate());
    }
    return platform::json::Json::stringify(Value(target));
}

// Dispose of a socket that leaves the map: closed at once, deleted on a later turn of the
// loop, since it may be the very socket whose notice is running.
void scheduleNext();

void discard(std::unique_ptr<IntSocket> socket)
{
    if (!socket)
        return;
    if (state().connecting == socket.get()) {
        // Its connect or failure will never be heard now: the queue moves on without it.
        state().connecting = nullptr;
        scheduleNext();
    }
    socket->onConnect = nullptr;
    socket->onData = nullptr;
    socket->onClose = nullptr;
    socket->onIoError = nullptr;
    socket->onSecurityError = nullptr;
    socket->close();
    socket.release()->deleteLater();
}

IntSocket* connectedSocket(const QString& key)
{
    auto it = state().intMap.find(key);
    if (it == state().intMap.end() || !it->second || !it->second->connected())
        return nullptr;
    return it->second.get();
}

void dispatchSimple(const QString& type)
{
    Event e(type);
    state().dispatcher->dispatchEvent(e);
}

void nextStep();

void scheduleNext()
{
    const quint64 generation = state().generation;
    Scheduler::instance().callLater(IntSocketUtil::SEND_SPACING_MS, [generation] {
        if (generation == state().generation)
            nextStep();
    });
}

// Writes the current command on the connected socket of its key; nothing when there is none.
void writeCurrent(const QString& key)
{
    State& s = state();
    if (!s.current)
        return;
    IntSocket* socket = connectedSocket(key);
    if (!socket)
        return;
    socket->writeUtfBytes(IntSocketUtil::frame(s.current->message()));
    socket->flush();
    const quint64 generation = s.generation;
    Scheduler::instance().callLater(IntSocketUtil::PRINT_SUCCESS_DELAY_MS, [generation] {
        if (generation == state().generation)
            dispatchSimple(IntSocketUtil::DO_PRINT_SUCCESS);
    });
}

void report(const QString& code, const QString& key, bool security)
{
    const QString text = security ? QStringLiteral("访问") + key + QStringLiteral("服务时发生安全错误")
                                  : QStringLiteral("请检查") + key + QStringLiteral("服务是否开启");
    if (IntSocketUtil::showAlert)
        platform::core::guarded([&] { IntSocketUtil::showAlert(security ? text : QStringLiteral("请检查Dravik服务是否开启")); });
    IntServerEvent e(IntServerEvent::ERROR + code, text);
    state().dispatcher->dispatchEvent(e);
    dispatchSimple(IntSocketUtil::DO_PRINT_FAIL);
}

void quietAlert(const QString& text, const QString& title = QString())
{
    if (IntSocketUtil::showCusAlert)
        platform::core::guarded([&] { IntSocketUtil::showCusAlert(text, title); });
}

void takeReply(const QString& socketCode, const QString& message)
{
    const QStringList fields = message.split(IntSocketUtil::SPLIT_CHAR);
    const QString& replyCode = fields.first();
    if (replyCode == IntSocketUtil::PRINT && fields.size() > 2 && fields[1] == QStringLiteral("FAILED")
        && IntSocketUtil::showAlert)
        platform::core::guarded([&] { IntSocketUtil::showAlert(fields[2]); });

    auto it = state().registrations.find(replyCode);
    if (it == state().registrations.end() || socketCode != replyCode || !it->second.func)
        return;
    if (it->second.hasReceiver && it->second.receiver.expired())
        return;
    IntSocketUtil::ReplyHandler func = it->second.func;  // the callback may unregister itself
    platform::core::guarded([&] { func(message); });
}

// The head "C" <decimal> ":" at the start of the buffer: the announced length, or -1 while
// the buffer does not begin with one.
qint64 announcedLength(const QString& buffer, qsizetype* colon)
{
    if (!buffer.startsWith(u'C'))
        return -1;
    const qsizetype at = buffer.indexOf(u':');
    if (at < 2)
        return -1;
    qint64 length = 0;
    for (qsizetype i = 1; i < at; ++i) {
        const QChar c = buffer[i];
        if (c < u'0' || c > u'9')
            return -1;
        length = length * 10 + (c.unicode() - u'0');
        if (length > IntSocketUtil::MAX_REPLY_BUFFER)
            return IntSocketUtil::MAX_REPLY_BUFFER + 1;
    }
    *colon = at;
    return length;
}

void readReplies(IntSocket* socket)
{
    const QString code = socket->handler;
    const QString text = socket->readAvailableText();
    // From here on the socket is not touched: a reply callback may remove it.
    State& s = state();
    QString& buffer = s.buffers[code];
    buffer += text;

    // Every whole frame that is in is taken now: a reply must not wait for unrelated data.
    std::vector<QString> messages;
    for (;;) {
        qsizetype colon = 0;
        const qint64 length = announcedLength(buffer, &colon);
        if (length > IntSocketUtil::MAX_REPLY_BUFFER) {
            Trace::line(TRACE, QStringLiteral("reply of %1 announces %2 characters; dropped").arg(code).arg(length));
            buffer.clear();
            break;
        }
        if (length < 0 || buffer.size() - colon - 1 < length)
            break;
        messages.push_back(buffer.mid(colon + 1, length));
        buffer.remove(0, colon + 1 + length);
    }
    if (buffer.size() > IntSocketUtil::MAX_REPLY_BUFFER) {
        Trace::line(TRACE, QStringLiteral("%1 characters from %2 without a whole frame; dropped").arg(buffer.size()).arg(code));
        buffer.clear();
    }
    for (const QString& message : messages)
        takeReply(code, message);
    dispatchSimple(IntSocketUtil::DO_PRINT_FAIL);
}

void failed(IntSocket* socket, const QString& key, bool security)
{
    State& s = state();
    if (socket == s.connecting) {
        s.connecting = nullptr;
        report(s.current ? s.current->code : QString(), key, security);
        scheduleNext();
        return;
    }
    // A connection that was up and broke later: told under its own code, and it does not
    // move the queue, which is busy with another command or idle.
    report(socket->handler, key, security);
}

void openConnection(const QString& key)
{
    State& s = state();
    const IntSocketUtil::HostPort where = IntSocketUtil::hostPortOf(key);
    std::unique_ptr<IntSocket> socket;
    try {
        socket = std::make_unique<IntSocket>();
        socket->handler = s.current->code;
        socket->setTimeoutMs(IntSocketUtil::CONNECT_TIMEOUT_MS);
    } catch (const std::exception& e) {
        quietAlert(QString::fromUtf8(e.what()));
        scheduleNext();
        return;
    }
    IntSocket* raw = socket.get();
    raw->onConnect = [raw, key] {
        if (state().connecting != raw)
            return;
        state().connecting = nullptr;
        writeCurrent(key);
        scheduleNext();
    };
    raw->onData = [raw](qint64) { readReplies(raw); };
    raw->onIoError = [raw, key](const platform::net::NetError&) { failed(raw, key, false); };
    raw->onSecurityError = [raw, key](const platform::net::NetError&) { failed(raw, key, true); };

    auto it = s.intMap.find(key);
    if (it != s.intMap.end()) {
        discard(std::move(it->second));
        s.intMap.erase(it);
    }
    s.buffers.erase(raw->handler);
    s.intMap[key] = std::move(socket);
    s.connecting = raw;
    raw->connectToHost(where.host, where.port);
}

void nextStep()
{
    State& s = state();
    if (s.queue.empty()) {
        s.sending = false;
        s.current.reset();
        return;
    }
    s.current = s.queue.front();
    s.queue.pop_front();
    const QString key = IntSocketUtil::socketKey(s.current->code);
    if (connectedSocket(key)) {
        writeCurrent(key);
        scheduleNext();
        return;
    }
    openConnection(key);
}

// Joins the fields of a command, or refuses it when one of them holds the separator.
std::optional<QString> joinFields(const std::vector<QString>& fields)
{
    for (const QString& f : fields) {
        if (f.contains(IntSocketUtil::SPLIT_CHAR)) {
            quietAlert(IntSocketUtil::FIELD_REFUSED);
            return std::nullopt;
        }
    }
    QStringList list(fields.begin(), fields.end());
    return list.join(IntSocketUtil::SPLIT_CHAR);
}

void queueFields(const QString& code, const std::vector<QString>& fields)
{
    if (auto body = joinFields(fields))
        IntSocketUtil::sendCmd(code, *body);
}

std::vector<QString> texts(std::initializer_list<Value> values)
{
    std::vector<QString> out;
    out.reserve(values.size());
    for (const Value& v : values)
        out.push_back(fieldText(v));
    return out;
}

// The first print command registers the print reply handler and hears print failures.
void ensurePrintRegistration()
{
    State& s = state();
    if (s.printRegistered)
        return;
    s.printRegistered = true;
    IntSocketUtil::registerHandler(IntSocketUtil::PRINT, [](const QString& message) {
        const QStringList fields = message.split(IntSocketUtil::SPLIT_CHAR);
        if (fields.value(1) != QStringLiteral("SUCCESS"))
            quietAlert(fields.value(2), QStringLiteral("打印出错"));
    });
    s.dispatcher->addEventListener(IntServerEvent::ERROR + IntSocketUtil::PRINT, [](Event& e) {
        if (auto* failure = dynamic_cast<IntServerEvent*>(&e))
            quietAlert(failure->msg);
    });
}

void queuePrint(const std::vector<QString>& fields)
{
    ensurePrintRegistration();
    queueFields(IntSocketUtil::PRINT, fields);
}

QString endpointText() { return service::RemoteConn::endpoint.value_or(QString()); }

// A code that is registered and connected keeps its registration; one registered without a
// connection is removed first.
void registerReply(const QString& handler, Registration r)
{
    State& s = state();
    if (s.registrations.count(handler)) {
        if (IntSocketUtil::getIntSocket(handler))
            return;
        IntSocketUtil::remove(handler);
    }
    s.registrations[handler] = std::move(r);
}

} // namespace

// ---- commands -------------------------------------------------------------------------

void IntSocketUtil::printReport(const Value& hotelGroupId, const Value& hotelId, const Value& workStationId,
                                const Value& userCode, const Value& reportCode, const Value& listMetaCode,
                                const Value& filterSql, const Value& paramMap)
{
    std::vector<QString> fields = texts({QStringLiteral("1"), hotelGroupId, hotelId, workStationId, userCode,
                                         reportCode, listMetaCode, filterSql});
    fields.push_back(paramsJson(paramMap, false));
    fields.push_back(endpointText());
    queuePrint(fields);
}

void IntSocketUtil::printBill(const Value& hotelGroupId, const Value& hotelId, const Value& workStationId,
                              const Value& workStationCode, const Value& userCode, const Value& billDataId,
                              const Value& billCode, const Value& listMetaCode, const Value& filterSql,
                              const Value& params, const Value& laguage, const Value& printCount)
{
    std::vector<QString> fields = texts({QStringLiteral("2"), hotelGroupId, hotelId, workStationId, workStationCode,
                                         userCode, billDataId, billCode, listMetaCode, filterSql});
    fields.push_back(paramsJson(params, true));
    fields.push_back(fieldText(laguage));
    fields.push_back(fieldText(printCount));
    fields.push_back(endpointText());
    queuePrint(fields);
}

void IntSocketUtil::printFile(const QByteArray& data) { queuePrint({QStringLiteral("3"), base64Lines(data)}); }

void IntSocketUtil::printFile2(const Value& primaryPrinterName, const Value& backupPrinterName,
                               const Value& printCount, const QByteArray& data)
{
    std::vector<QString> fields = texts({QStringLiteral("4"), primaryPrinterName, backupPrinterName, printCount});
    fields.push_back(base64Lines(data));
    queuePrint(fields);
}

void IntSocketUtil::scanIdCard(const Value& type, const Value& count, const Value& workstation, const Value& usercode,
                               const Value& groupid, const Value& rmno, const Value& masterid)
{
    queueFields(SCAN, texts({type, count, workstation, usercode, groupid, rmno, masterid}));
}

void IntSocketUtil::scanIdCardPic(const Value& type, const Value& idno) { queueFields(SCAN, texts({type, idno})); }

void IntSocketUtil::policeInfo(const Value& flag, const Value& id, const Value& name, const Value& sex,
                               const Value& race, const Value& birth, const Value& idtype, const Value& idno,
                               const Value& devision, const Value& address, const Value& arr, const Value& dep,
                               const Value& rmno)
{
    queueFields(POLICE, texts({QStringLiteral("A"), flag, id, name, sex, race, birth, idtype, idno, devision, address,
                               arr, dep, rmno}));
}

void IntSocketUtil::memCard(const Value& handerType, const Value& port, const Value& rate, const Value& sector,
                            const Value& pwd, const Value& data, const Value& ksdata)
{
    if (fieldText(handerType) == QStringLiteral("5"))
        queueFields(MEMCARD, texts({handerType, data, ksdata}));
    else if (fieldText(data).isEmpty())
        queueFields(MEMCARD, texts({handerType, port, rate, sector, pwd}));
    else
        queueFields(MEMCARD, texts({handerType, port, rate, sector, pwd, data}));
}

void IntSocketUtil::doorCard(const Value& handerType, const Value& rmno, const Value& lockNo, const Value& card_type,
                             const MaybeDate& arrDate, const MaybeDate& depDate, const Value& guestName)
{
    const QString type = fieldText(handerType);
    if (type == QStringLiteral("10")) {
        const QString cardType = fieldText(card_type) == QStringLiteral("true") ? QStringLiteral("1") : QStringLiteral("2");
        queueFields(DOORCARD, {type, fieldText(rmno), fieldText(lockNo), cardType, doorCardDate(arrDate),
                               doorCardDate(depDate), fieldText(guestName)});
    } else if (type == QStringLiteral("20") || type == QStringLiteral("30")) {
        queueFields(DOORCARD, {type});
    } else {
        queueFields(DOORCARD, {});
    }
}

void IntSocketUtil::helper(const Value& handerType)
{
    const QString type = fieldText(handerType);
    if (type == QStringLiteral("10") || type == QStringLiteral("20"))
        queueFields(FUZHU, {type});
    else
        queueFields(FUZHU, {});
}

void IntSocketUtil::huJiaoZhongXin() { queueFields(HJZX, {}); }

void IntSocketUtil::invoiceHander(const Value& interfaceMode, const Value& handerType, const Value& requestInfo)
{
    queueFields(DZFP, texts({interfaceMode, handerType, requestInfo}));
}

void IntSocketUtil::getDZFP(const Value& company, const Value& accnt, const Value& money, const Value& kind)
{
    // Checked like every other command: a "|" inside a field would shift the fields after it.
    queueFields(DZFP, texts({company, accnt, money, kind}));
}

void IntSocketUtil::posSend(const QString& posType, const QString& msg) { sendCmd(posType, msg); }

// ---- control --------------------------------------------------------------------------

void IntSocketUtil::sendCmd(const QString& handler, const QString& msg)
{
    State& s = state();
    s.queue.push_back({handler, msg});
    if (!s.sending) {
        s.sending = true;
        nextStep();
    }
}

void IntSocketUtil::registerHandler(const QString& handler, std::weak_ptr<const void> objThis, ReplyHandler func)
{
    Registration r;
    r.hasReceiver = true;
    r.receiver = std::move(objThis);
    r.func = std::move(func);
    registerReply(handler, std::move(r));
}

void IntSocketUtil::registerHandler(const QString& handler, ReplyHandler func)
{
    Registration r;
    r.func = std::move(func);
    registerReply(handler, std::move(r));
}

void IntSocketUtil::remove(const QString& handler)
{
    State& s = state();
    const QString key = socketKey(handler);
    if (IntSocket* socket = connectedSocket(key)) {
        socket->writeUtfBytes(frame(QStringLiteral("close")));
        socket->flush();
    }
    auto it = s.intMap.find(key);
    if (it != s.intMap.end()) {
        discard(std::move(it->second));
        s.intMap.erase(it);
    }
    s.buffers.erase(handler);
    s.registrations.erase(handler);
}

net::IntSocket* IntSocketUtil::getIntSocket(const QString& handler) { return connectedSocket(socketKey(handler)); }

QString IntSocketUtil::getUrlFromLocalDB(const QString& key)
{
    if (addressLookup) {
        QString address;
        if (platform::core::guarded([&] { address = addressLookup(key); }))
            return address;
    }
    return LOCAL_HOST;
}

platform::events::EventDispatcher& IntSocketUtil::dispatcher() { return *state().dispatcher; }

bool IntSocketUtil::isSending() { return state().sending; }

int IntSocketUtil::queuedCount() { return int(state().queue.size()); }

// ---- the protocol's pieces ------------------------------------------------------------

QString IntSocketUtil::frame(const QString& message)
{
    return QStringLiteral("C") + QString::number(message.size()) + u':' + message;
}

QString IntSocketUtil::addressOf(const QString& handler)
{
    for (const AddressRow& row : addressTable()) {
        if (*row.code != handler)
            continue;
        const QString address = getUrlFromLocalDB(*row.key);
        if (address == CONFIG && row.configAddress)
            return *row.configAddress;
        return address;
    }
    return CONFIG;
}

QString IntSocketUtil::socketKey(const QString& handler) { return addressOf(handler) + u':' + handler; }

IntSocketUtil::HostPort IntSocketUtil::hostPortOf(const QString& socketKey)
{
    const QStringList parts = socketKey.split(u':');
    HostPort out;
    out.host = parts.first();
    if (parts.size() == 3) {
        bool ok = false;
        const uint port = parts[1].toUInt(&ok);
        out.port = ok && port <= 65535 ? quint16(port) : 0;
    } else {
        out.port = DEFAULT_PORT;
    }
    return out;
}

QString IntSocketUtil::base64Lines(const QByteArray& data)
{
    const QString plain = QString::fromLatin1(data.toBase64());
    QString out;
    out.reserve(plain.size() + plain.size() / 76 + 1);
    for (qsizetype i = 0; i < plain.size(); i += 76) {
        out += QStringView(plain).mid(i, 76);
        if (i + 76 <= plain.size())
            out += u'\n';
    }
    return out;
}

QString IntSocketUtil::doorCardDate(const MaybeDate& date)
{
    if (!date || !date->isValid())
        return QString();
    return date->toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

void IntSocketUtil::resetForTests()
{
    State& s = state();
    ++s.generation;
    s.queue.clear();
    s.sending = false;
    s.current.reset();
    s.connecting = nullptr;
    for (auto& [key, socket] : s.intMap)
        discard(std::move(socket));
    s.intMap.clear();
    s.registrations.clear();
    s.buffers.clear();
    s.printRegistered = false;
    s.dispatcher = std::make_shared<EventDispatcher>();
}

} // namespace orvalen::util
