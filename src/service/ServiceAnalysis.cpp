/*
 * Counts the AMF3 bytes and timings of remote calls and writes them to the trace. A send passes
 * through invokeHandler, which updates the operation's record and notes the send time under the
 * call handle. The reply or fault then goes through countReply, which takes that time out again
 * and turns it into an elapsed time. Records are keyed by address, destination and operation, so a
 * reply must be reported with the address used for its send to land in the same record. The
 * handlers do nothing outside statistics mode or for an event without a handle.
 */
#include "ServiceAnalysis.h"

#include "platform/amf/Amf3Encoder.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/log/Redaction.h"
#include "platform/log/Trace.h"
#include "platform/runtime/ApplicationRuntime.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvalen::service {

using platform::core::Value;
using platform::log::Trace;

namespace {
// Points at the registered instance without owning it. The constructor sets it and the destructor
// clears it, so it is null whenever no instance exists.
ServiceAnalysis* g_instance = nullptr;
const QString kArea = QStringLiteral("remoting");

// The address is part of the key, so one operation called through two addresses gets two records.
// Address "a", destination "d" and operation "o" give "a?d#o".
QString key(const QString& address, const QString& destination, const QString& operation)
{
    return address + QLatin1Char('?') + destination + QLatin1Char('#') + operation;
}

// Fifteen significant digits keep whole byte totals below 10^15 free of an exponent: 1234567
// prints as "1234567", where the default of six digits would give "1.23457e+06".
QString number(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return QString::number(v, 'g', 15);
}
} // namespace

ServiceAnalysis::ServiceAnalysis()
{
    // Throwing before g_instance is assigned leaves the first instance registered.
    if (g_instance)
        throw std::runtime_error("SINGLETON_EXCEPTION");
    g_instance = this;
    const QString description = platform::runtime::ApplicationRuntime::descriptor().description;
    // The emptiness test must come first, because at(0) needs at least one character.
    _debug = !description.isEmpty() && description.at(0) == QLatin1Char('@');
    _beginDate = platform::core::Clock::now();
}

// Clears the pointer only when it refers to this object, after which another instance may be
// constructed.
ServiceAnalysis::~ServiceAnalysis()
{
    if (g_instance == this)
        g_instance = nullptr;
}

ServiceAnalysis& ServiceAnalysis::getInstance()
{
    // An instance that someone constructed directly is returned as it is. The static one is built
    // only when none is registered, and from then on constructing another throws.
    if (!g_instance) {
        static ServiceAnalysis instance;  // registers itself
    }
    return *g_instance;
}

// Statistics mode stays as it was. A call still open at this point loses its send time, so its
// reply counts bytes in a new record but has an elapsed time of NaN.
void ServiceAnalysis::reset()
{
    _request = _response = 0;
    _operations.clear();
    _pending.clear();
    _beginDate = platform::core::Clock::now();
}

// Works on its own copy of the vector, so the masks never reach the arguments that are sent.
std::vector<Value> ServiceAnalysis::argumentsForTrace(const QString& operation, std::vector<Value> arguments)
{
    // Positions count from 0: for "login" the second argument is masked, for "updateUserPassword"
    // the second and third. An operation that takes a secret as plain text needs an entry here,
    // and an entry must follow any change in the argument order.
    static const QHash<QString, QList<int>> secretPositions = {
        {QStringLiteral("login"), {1}},
        {QStringLiteral("updateUserPassword"), {1, 2}},
        {QStringLiteral("getPassWordCheck"), {2}},
        {QStringLiteral("getCardQuiloList"), {1}},
        {QStringLiteral("getCardQuiloListForVip"), {1}},
    };
    // An operation without an entry yields an empty list and passes unchanged. A call with fewer
    // arguments than expected is covered by the bounds test, and a null argument stays visible as
    // null.
    for (int i : secretPositions.value(operation))
        if (i < int(arguments.size()) && !arguments[size_t(i)].isNullish())
            arguments[size_t(i)] = Value(platform::log::Redaction::mask());
    return arguments;
}

// A message that cannot be encoded counts as 0 bytes, so statistics never make a call fail on that
// account.
qint64 ServiceAnalysis::messageSize(const Value& message)
{
    auto encoded = platform::amf::Amf3Encoder::encode(message);
    return encoded.ok() ? encoded.value->size() : 0;
}

std::shared_ptr<vo::OperationVO> ServiceAnalysis::recordFor(const QString& address, const QString& destination,
                                                            const QString& operation)
{
    // The map's operator[] inserts an empty pointer for a new key, which the next test fills. The
    // reference therefore also stores the new record in the map.
    auto& slot = _operations[key(address, destination, operation)];
    if (!slot) {
        slot = vo::OperationVO::create();
        slot->setEndpoint(address);
        slot->setDestination(destination);
        slot->setOperation(operation);
    }
    return slot;
}

std::shared_ptr<vo::OperationVO> ServiceAnalysis::operation(const QString& address, const QString& destination,
                                                            const QString& op) const
{
    // Uses find rather than operator[], so asking about an operation never called leaves no empty
    // record behind.
    auto it = _operations.find(key(address, destination, op));
    return it == _operations.end() ? nullptr : it->second;
}

void ServiceAnalysis::invokeHandler(const platform::remoting::InvokeEvent& event, const QString& address)
{
    if (!_debug || !event.token)
        return;
    const auto& m = event.token->message;
    const qint64 size = messageSize(m.toValue());
    _request += double(size);
    auto record = recordFor(address, m.destination, m.operation);
    // The count rises here and again in countReply, so one answered call adds 2.
    record->setCount(record->count() + 1);
    record->setRequest(record->request() + double(size));
    const auto* handle = event.token.get();
    // A handle whose call was never answered and is gone may share its address with this one.
    auto known = _pending.find(handle);
    // Without this removal the new call would inherit the old send time, since the insertion below
    // leaves an existing entry alone.
    if (known != _pending.end() && known->second.first.expired())
        _pending.erase(known);
    // A repeated invoke event for the same handle keeps the first send time. The monotonic clock
    // keeps the difference right when the wall clock is changed.
    if (!_pending.count(handle))
        _pending[handle] = {event.token, platform::core::Clock::monotonic()};

    // Masking comes before the JSON text is made, because afterwards the secrets could no longer
    // be found by position.
    const auto json = platform::json::Json::write(Value::array(argumentsForTrace(m.operation, m.arguments())));
    Trace::line(kArea, QStringLiteral("发送  请求:") + number(record->request()) + QStringLiteral(" messageId:")
                           + m.messageId + QStringLiteral("目录:") + m.destination + QStringLiteral("方法:") + m.operation
                           + QStringLiteral("参数:") + (json.ok() ? json.text : QStringLiteral("to JSON Failed")));
}

// Hands the record back through `record` so that the caller can print its totals. A call sent at
// 1000 ms and answered at 1250 ms gives 250 and adds that to the record's reply times.
double ServiceAnalysis::countReply(const std::shared_ptr<platform::remoting::AsyncToken>& token, const QString& address,
                                   qint64 size, std::shared_ptr<vo::OperationVO>& record)
{
    _response += double(size);
    const auto& m = token->message;
    record = recordFor(address, m.destination, m.operation);
    record->setCount(record->count() + 1);
    record->setResponse(record->response() + double(size));
    // Stays NaN when no send time is known, and in that case no reply time is added that could
    // distort the average.
    double elapsed = std::numeric_limits<double>::quiet_NaN();
    auto it = _pending.find(token.get());
    if (it != _pending.end()) {
        elapsed = double(platform::core::Clock::monotonic() - it->second.second);
        // Removing the entry means a second reply for the same handle is counted in bytes but not
        // timed again.
        _pending.erase(it);
        record->addReplyTime(elapsed);
    }
    return elapsed;
}

void ServiceAnalysis::resultHandler(const platform::remoting::ResultEvent& event, const QString& address)
{
    if (!_debug || !event.token)
        return;
    std::shared_ptr<vo::OperationVO> record;
    const double elapsed = countReply(event.token, address, messageSize(event.message.toValue()), record);
    Trace::line(kArea, QStringLiteral("接受数据  请求:") + number(record->request()) + QStringLiteral(" 响应:")
                           + number(record->response()) + QStringLiteral(" messageId:") + event.token->message.messageId
                           + QStringLiteral(" 本次耗时:") + number(elapsed) + QStringLiteral(" 平均耗时:")
                           + number(record->average()) + QStringLiteral("统计:") + number(record->count()));
}

void ServiceAnalysis::faultHandler(const platform::remoting::FaultEvent& event, const QString& address)
{
    // The idle lock's own fault has no call handle and is not counted.
    if (!_debug || !event.token)
        return;
    std::shared_ptr<vo::OperationVO> record;
    // A fault may come without a message. It then adds 0 bytes but still counts as a reply and
    // ends the pending entry.
    const qint64 size = event.message ? messageSize(event.message->toValue()) : 0;
    const double elapsed = countReply(event.token, address, size, record);
    Trace::line(kArea, QStringLiteral("失败  请求:") + number(record->request()) + QStringLiteral(" 响应:")
                           + number(record->response()) + QStringLiteral(" messageId:") + event.token->message.messageId
                           + QStringLiteral(" 本次耗时:") + number(elapsed) + QStringLiteral(" 平均耗时:")
                           + number(record->average()) + QStringLiteral("统计:") + number(record->count())
                           + QStringLiteral(" fault:[") + event.faultCode + QStringLiteral("] ") + event.faultString
                           + QStringLiteral(" , ") + event.faultDetail);
}

// Does not test statistics mode. With nothing counted it prints just the two headings.
void ServiceAnalysis::printTraffic() const
{
    Trace::line(kArea, QStringLiteral("操作统计"));
    for (const auto& [k, r] : _operations) {
        Trace::line(kArea, platform::core::textOr(r->endpoint()) + QLatin1Char('?') + platform::core::textOr(r->destination())
                               + QLatin1Char('#') + platform::core::textOr(r->operation()) + QStringLiteral(" count:")
                               + number(r->count()) + QStringLiteral(" request:") + number(r->request())
                               + QStringLiteral(" response:") + number(r->response()));
    }
    Trace::line(kArea, QStringLiteral("处理中Token统计"));
    for (const auto& [handle, entry] : _pending) {
        // The map holds weak pointers, so statistics do not keep a call alive. An entry whose call
        // is gone is skipped here, though it stays in the map.
        if (auto token = entry.first.lock())
            Trace::line(kArea, token->message.destination + QLatin1Char('.') + token->message.operation
                                   + QStringLiteral(" messageId:") + token->message.messageId);
    }
}

} // namespace orvalen::service
