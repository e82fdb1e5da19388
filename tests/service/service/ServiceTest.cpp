// The remoting core against a loopback AMF endpoint: the three gates of call(), the busy
// mask, the headers as the server decodes them, the shared channel set and the order of the
// error events and the caller's fault callback.
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/ServiceAnalysis.h"
#include "service/UserManager.h"

#include "dto/UserDto.h"
#include "entity/User.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "event/ServiceErrorEvent.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/json/Json.h"
#include "platform/log/Trace.h"
#include "dto/LoginAppDto.h"
#include "support/AmfTestEndpoint.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen;
using platform::core::Value;
using service::RemoteConn;
using service::Service;
using Reply = AmfTestEndpoint::Reply;
using Request = AmfTestEndpoint::Request;

namespace {

// Listeners and callbacks append to the one `log`, so comparing that list checks the order between
// mask events, error events and a caller's own callback, not just that they happened. The fake
// clock lets a test pass thirty minutes without waiting.
class ServiceTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    std::unique_ptr<AmfTestEndpoint> server;
    QStringList log;  // what happened, in order
    // The dispatchers are shared by the process and outlive the fixture, so the ids are kept for
    // the destructor to take the listeners out again.
    std::vector<platform::events::EventDispatcher::ListenerId> maskIds, errorIds;

    // The static state is reset before the server exists, so a set of channels left from an
    // earlier test cannot be reused with its old address. The endpoint has to be in place before a
    // test's first call, because the shared channel set takes its address when it is built.
    ServiceTest()
    {
        Service::resetForTests();
        service::UserManager::resetForTests();
        server = std::make_unique<AmfTestEndpoint>([](const Request& r) { return answer(r); });
        RemoteConn::endpoint = server->url().toString();
        auto& app = event::AppEventDispatcher::getInstance();
        maskIds.push_back(app.addEventListener(event::AppEvent::MASK_ADD, [this](platform::events::Event&) { log << "maskAdd"; }));
        maskIds.push_back(app.addEventListener(event::AppEvent::MASK_REMOVE, [this](platform::events::Event&) { log << "maskRemove"; }));
        for (const QString& type : {event::ServiceErrorEvent::SERVICE_ERROR, event::ServiceErrorEvent::SERVICE_ERROR_LOG})
            errorIds.push_back(Service::dispatcher().addEventListener(type, [this](platform::events::Event& e) {
                // An entry is the event type plus flags: "service_error:alert" when the event asks
                // for an alert, and a ":nomessage" ending when it carries no error message. The
                // cast relies on these two types being dispatched with a ServiceErrorEvent.
                auto& se = static_cast<event::ServiceErrorEvent&>(e);
                log << e.type() + (se.showAlert ? ":alert" : "") + (se.errorMessage ? "" : ":nomessage");
            }));
    }
    // The listeners go first because their lambdas hold `this` and would write to a destroyed
    // `log`. The fake clock is a member, so it stays in place until this body has finished.
    ~ServiceTest() override
    {
        for (auto id : maskIds)
            event::AppEventDispatcher::getInstance().removeEventListener(id);
        for (auto id : errorIds)
            Service::dispatcher().removeEventListener(id);
        server.reset();
        platform::core::Scheduler::instance().clear();
        Service::resetForTests();
        service::UserManager::resetForTests();
        // The statistics object is one per process. Left switched on by a test, it would add the
        // debug header to the requests of the tests after it.
        service::ServiceAnalysis::getInstance().setDebuger(false);
        service::ServiceAnalysis::getInstance().reset();
    }

    // The operation name picks the reply. "hold" stays open until the test answers it by request
    // number, "fail" gives a fault whose detail is "detail", and other names come back as their
    // own result, so `op` called on "first" logs "first:result:op".
    static Reply answer(const Request& r)
    {
        // Pings are acknowledged before the operation is looked at, since the client's channel
        // sends one ahead of its first call.
        if (r.isPing())
            return AmfTestEndpoint::pingAck(r);
        if (r.operation() == QLatin1String("hold"))
            return Reply::hold();
        if (r.operation() == QLatin1String("fail"))
            return AmfTestEndpoint::fault(r, QStringLiteral("Server.Biz"), QStringLiteral("bad"), QStringLiteral("detail"));
        return AmfTestEndpoint::result(r, Value(r.operation()));
    }

    // `name` only labels the log entries. Tests often drop the returned pointer right after
    // call(), so the callbacks capture the name by value, and the pending call has to get its
    // answer without the test holding the object.
    std::shared_ptr<Service> make(const QString& name, bool withFault = true)
    {
        Service::FaultHandler onFault;
        // A null event is how a refused call is told from a failed one: "x:refused" against
        // "x:fault:detail". With `withFault` false the handler stays empty, which is the case of a
        // caller without a fault callback.
        if (withFault)
            onFault = [this, name](const Service::FaultEvent* e) { log << name + (e ? ":fault:" + e->faultDetail : ":refused"); };
        return Service::create(QStringLiteral("posTableFacade"),
                               [this, name](const Service::ResultEvent& e) { log << name + ":result:" + e.result.toString(); },
                               onFault);
    }

    // The match is on a whole entry, and an entry logged earlier satisfies it at once. Use a new
    // name for each wait in a test, or clear `log` before reusing one.
    bool waitFor(const QString& entry) { return AmfTestEndpoint::spinUntil([&] { return log.contains(entry); }); }
    // Leaves out the pings, so index 0 is the first service call the server received. The pointers
    // refer to the server's own records, so fetch the list afresh after new traffic instead of
    // keeping it.
    std::vector<const Request*> calls() const
    {
        std::vector<const Request*> out;
        for (const auto& r : server->requests())
            if (!r.isPing())
                out.push_back(&r);
        return out;
    }

    // The user's cashier is fixed at "2" while the session's own is the argument, so a test can
    // tell which of the two was sent. The user object is shared: tests pass the same one to
    // UserManager.
    static std::shared_ptr<dto::UserDto> session(const QString& cashier)
    {
        auto dto = dto::UserDto::create();
        auto user = entity::User::create();
        user->setCode(QStringLiteral("W1"));
        user->setCashier(QStringLiteral("2"));
        dto->setUser(user);
        dto->setCashier(cashier);
        dto->setAuthCode(QStringLiteral("pos!a,pos!b"));
        return dto;
    }
};

// Gives a default Value when `v` is not an object, so nested lookups need no checks between them.
// An absent field and an unreadable record look alike here, so check a field that must be present
// in the same record too.
Value field(const Value& v, const QString& name)
{
    auto o = v.asObject();
    return o ? o->get(name) : Value();
}

// These headers hold a record as JSON text, so the string is parsed before its fields can be read.
// A missing or malformed header ends as a default Value and then fails the field comparisons.
platform::core::Value jsonOf(const Value& header)
{
    auto parsed = platform::json::Json::parse(header.toString());
    return parsed.ok() ? parsed.value : Value();
}

} // namespace

// The limit is strict: an idle time of LOCK_MS passes and LOCK_MS + 1 is locked. The first call
// must be answered before the clock moves, because it is a successful result that starts the lock
// time.
TEST_F(ServiceTest, IdleLockStartsOneMillisecondAfterThirtyMinutesForcedOrNot)
{
    Service::session_invalid = false;
    make("first")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("first:result:op"));

    clock.advance(Service::LOCK_MS);  // exactly 30 minutes: still goes out
    make("exact")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("exact:result:op"));

    clock.advance(Service::LOCK_MS + 1);
    log.clear();
    auto forced = make("forced");
    // Forcing a call gets it past the session gate, as SessionGateRefusesSilently shows, but not
    // past the idle lock.
    forced->isForceSend = true;
    EXPECT_EQ(forced->call(QStringLiteral("op")), nullptr);
    // The lock fault: both error events, then the callback with the bare "SESSION_INVALID".
    EXPECT_EQ(log, QStringList({"service_error", "service_error_log", "forced:fault:SESSION_INVALID"}));
    // Only "first" and "exact" reached the server. The locked call was answered on the client.
    EXPECT_EQ(calls().size(), 2u);

    // Calls keep failing, also with the session marked valid, until clearChannelSet.
    log.clear();
    make("again")->call(QStringLiteral("op"));
    EXPECT_EQ(log.last(), QStringLiteral("again:fault:SESSION_INVALID"));
    // Dropping the channel set also drops the lock time, so the next call is treated like the
    // first one and goes out.
    Service::clearChannelSet();
    EXPECT_EQ(Service::lockTime(), std::nullopt);
    make("after")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("after:result:op"));
    EXPECT_EQ(calls().size(), 3u);
}

// advance() stands for time that really passes, while setWallTime() changes only the date. Moving
// the date on by an hour, twice the limit, must not lock the session, so the idle time cannot be
// measured from the wall clock.
TEST_F(ServiceTest, LockIgnoresTheWallClock)
{
    Service::session_invalid = false;
    make("first")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("first:result:op"));
    clock.setWallTime(clock.nowMs() + 2 * Service::LOCK_MS);  // the user moves the date on
    make("second")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("second:result:op"));
}

// The lock fault is made on the client and has no request behind it, hence no token, message id,
// code or text. Handlers can recognise it by its detail alone.
TEST_F(ServiceTest, LockFaultCarriesOnlyTheDetail)
{
    Service::session_invalid = false;
    make("first")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("first:result:op"));
    clock.advance(Service::LOCK_MS + 1);
    std::optional<platform::remoting::FaultEvent> seen;
    // The event is copied inside the callback, so the checks below do not depend on the pointer
    // outliving it.
    auto s = Service::create(QStringLiteral("posTableFacade"), nullptr, [&](const Service::FaultEvent* e) { seen = *e; });
    s->call(QStringLiteral("op"));
    // There is no waiting here: the lock fault is delivered before call() returns.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->faultDetail, QStringLiteral("SESSION_INVALID"));
    // Qt treats a null and an empty QString as equal in this comparison, so either form passes.
    EXPECT_EQ(seen->faultCode, QString());
    EXPECT_EQ(seen->faultString, QString());
    EXPECT_EQ(seen->messageId, QString());
    EXPECT_EQ(seen->token, nullptr);
    ASSERT_NE(seen->message, nullptr);
    EXPECT_EQ(seen->message->faultDetail, QStringLiteral("SESSION_INVALID"));
    EXPECT_EQ(seen->message->faultCode, QString());
}

// With the session marked invalid, an unforced call returns no token, and its fault callback gets
// a null event. Handlers therefore have to test the pointer before reading it.
TEST_F(ServiceTest, SessionGateRefusesSilently)
{
    ASSERT_TRUE(Service::session_invalid);  // the state at start
    auto refused = make("refused");
    EXPECT_EQ(refused->call(QStringLiteral("op")), nullptr);
    EXPECT_EQ(log, QStringList({"refused:refused"}));  // once, with no event, no mask, no error events

    log.clear();
    // Without a fault callback a refusal leaves no trace in the log at all, so the caller can
    // learn of it only from the null return value.
    make("silent", false)->call(QStringLiteral("op"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(Service::num(), 0);

    QStringList sent;
    Service::sendObserver = [&](const Service& s, const QString& op, const std::vector<Value>& args) {
        // An entry reads destination, operation and number of arguments, so one argument sent by
        // force gives "posTableFacade.op/1/forced".
        sent << s.destination() + "." + op + "/" + QString::number(args.size()) + (s.isForceSend ? "/forced" : "");
    };
    auto forced = make("forced");
    // Forcing opens the session gate although the session is still invalid.
    forced->isForceSend = true;
    EXPECT_NE(forced->call(QStringLiteral("op"), {Value("x")}), nullptr);
    ASSERT_TRUE(waitFor("forced:result:op"));
    EXPECT_EQ(calls().size(), 1u);
    EXPECT_EQ(sent, QStringList({"posTableFacade.op/1/forced"}));  // the refused ones never reached it
}

// The mask follows a count of running calls: it is added when the count leaves zero and removed
// when it is back at zero. Here "a" and "b" count to 2 with a single "maskAdd", and "quiet" stays
// outside because its busy cursor is off.
TEST_F(ServiceTest, BusyMaskCountsCallsInFlight)
{
    Service::session_invalid = false;
    make("a")->call(QStringLiteral("hold"));
    make("b")->call(QStringLiteral("hold"));
    auto quiet = make("quiet");
    quiet->showBusyCursor = false;
    quiet->call(QStringLiteral("hold"));
    EXPECT_EQ(Service::num(), 2);
    EXPECT_EQ(log, QStringList({"maskAdd"}));
    // The requests arrive asynchronously, so all three have to be in before calls() is indexed.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return calls().size() == 3; }));

    // Replies are matched by request number, so the last call can be answered first.
    server->answer(calls()[2]->number, AmfTestEndpoint::result(*calls()[2], Value("q")));
    ASSERT_TRUE(waitFor("quiet:result:q"));
    EXPECT_EQ(Service::num(), 2);  // a call outside the count leaves it alone
    server->answer(calls()[0]->number, AmfTestEndpoint::result(*calls()[0], Value("1")));
    ASSERT_TRUE(waitFor("a:result:1"));
    EXPECT_EQ(Service::num(), 1);
    // A fault counts down just as a result does. If it did not, one failed call would leave the
    // mask up for good.
    server->answer(calls()[1]->number, AmfTestEndpoint::fault(*calls()[1], "X", "y", "z"));
    ASSERT_TRUE(waitFor("b:fault:z"));
    EXPECT_EQ(Service::num(), 0);
    // The order matters to handlers: the mask is gone before the error events are sent, and the
    // caller's own callback comes last.
    EXPECT_EQ(log, QStringList({"maskAdd", "quiet:result:q", "a:result:1", "maskRemove", "service_error",
                                "service_error_log", "b:fault:z"}));
}

// A locked call ends through the fault path without having entered the count. If that path counted
// down regardless, the 1 held by the running call would drop to 0 and its mask would vanish early.
TEST_F(ServiceTest, LockFaultLeavesTheMaskOfARunningCall)
{
    // A call that may wait longer than the lock: request and idle time-outs switched off.
    struct Restore {
        int request = RemoteConn::requestTimeout, idle = RemoteConn::maxRequestTimeout;
        // Restoring in a destructor also covers a failed ASSERT, which leaves the test function at
        // once. The two time-outs are static and would otherwise stay at 0 for later tests.
        ~Restore() { RemoteConn::requestTimeout = request, RemoteConn::maxRequestTimeout = idle; }
    } restore;
    RemoteConn::requestTimeout = 0;
    RemoteConn::maxRequestTimeout = 0;
    Service::session_invalid = false;
    make("first")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("first:result:op"));
    make("held")->call(QStringLiteral("hold"));
    EXPECT_EQ(Service::num(), 1);
    clock.advance(Service::LOCK_MS + 1);
    // Clearing drops the mask events of "first" and "held", so a "maskRemove" found from here on
    // belongs to what follows.
    log.clear();
    make("locked")->call(QStringLiteral("op"));
    EXPECT_EQ(Service::num(), 1);  // the lock fault counted nothing up, so it counts nothing down
    EXPECT_FALSE(log.contains("maskRemove"));
    EXPECT_EQ(log.last(), QStringLiteral("locked:fault:SESSION_INVALID"));
    // The two requests are "first" and "held". The locked call never got to the server, so index 1
    // is the held one.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return calls().size() == 2; }));
    server->answer(calls()[1]->number, AmfTestEndpoint::result(*calls()[1], Value("late")));
    ASSERT_TRUE(waitFor("held:result:late"));
    EXPECT_EQ(Service::num(), 0);
    EXPECT_EQ(log.count("maskRemove"), 1);
}

// Three calls show how the session headers change: the first carries the record with its right
// codes, the second the record without them, and the third, made after clearChannelSet, no record
// at all.
TEST_F(ServiceTest, HeadersAsTheServerDecodesThem)
{
    Service::session_invalid = false;
    // Setting a token makes the user holder formal, so it answers with the stored user's cashier
    // "2" and not with the test value "1" it gives before login.
    service::UserManager::setToken(QStringLiteral("tok"));
    auto dto = session(QStringLiteral("0"));
    service::UserManager::setUser(dto->user());
    Service::userDto = dto;

    make("first")->call(QStringLiteral("op"), {Value("a"), Value(qint64(2))});
    ASSERT_TRUE(waitFor("first:result:op"));
    make("second")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("second:result:op"));
    Service::clearChannelSet();
    make("third")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("third:result:op"));

    ASSERT_EQ(calls().size(), 3u);
    const Request& first = *calls()[0];
    EXPECT_EQ(first.arguments(), (std::vector<Value>{Value("a"), Value(qint64(2))}));
    // The clock is not advanced in this test, so the time in the header can be compared exactly.
    EXPECT_EQ(first.messageHeader(QStringLiteral("flex.messaging.request.time")).toDouble(), double(clock.nowMs()));
    EXPECT_EQ(first.messageHeader(QStringLiteral("flex.messaging.request.language")), Value("zh_CN"));
    // The debug header goes out only in statistics mode, which is off here.
    EXPECT_TRUE(first.messageHeader(QStringLiteral("flex.messaging.request.debug")).isUndefined());
    // The header was written when the object was made: cashier "0" became the session's shift,
    // and the right codes were still there.
    const Value header = jsonOf(first.messageHeader(QStringLiteral("userDto")));
    EXPECT_EQ(field(header, QStringLiteral("cashier")), Value("2"));
    EXPECT_EQ(field(header, QStringLiteral("authCode")), Value("pos!a,pos!b"));
    EXPECT_EQ(field(field(header, QStringLiteral("user")), QStringLiteral("code")), Value("W1"));
    // The user info never carries them.
    const Value info = jsonOf(first.messageHeader(platform::remoting::RemoteObject::userInfoHeader()));
    EXPECT_TRUE(field(info, QStringLiteral("authCode")).isUndefined());
    EXPECT_EQ(field(info, QStringLiteral("cashier")), Value("2"));
    // No request carries a client identity of its own.
    for (const Request* r : calls())
        EXPECT_TRUE(field(r->message(), QStringLiteral("clientId")).isNullish()) << field(r->message(), QStringLiteral("clientId")).toString().toStdString();

    // The right codes travel once. The user's code is checked as well, to show that the record
    // itself was still sent and readable.
    const Value second = jsonOf(calls()[1]->messageHeader(QStringLiteral("userDto")));
    EXPECT_EQ(field(field(second, QStringLiteral("user")), QStringLiteral("code")), Value("W1"));
    EXPECT_TRUE(field(second, QStringLiteral("authCode")).isUndefined());

    // After clearChannelSet no session record: neither header nor user info.
    EXPECT_TRUE(calls()[2]->messageHeader(QStringLiteral("userDto")).isUndefined());
    EXPECT_TRUE(calls()[2]->messageHeader(platform::remoting::RemoteObject::userInfoHeader()).isUndefined());
}

// The missing, the empty and the "0" cashier are replaced by the user's own "2". The text "null",
// a single blank and "5" count as real values and are kept, so the test for empty must not trim.
TEST_F(ServiceTest, CashierIsFilledOnlyWhenEmptyOrZero)
{
    Service::session_invalid = false;
    service::UserManager::setToken(QStringLiteral("tok"));
    const struct {
        platform::core::MaybeText given;
        const char* sent;
    } rows[] = {{QStringLiteral("0"), "2"}, {QString(""), "2"}, {std::nullopt, "2"}, {QStringLiteral("null"), "null"},
                {QStringLiteral(" "), " "}, {QStringLiteral("5"), "5"}};
    for (const auto& r : rows) {
        // Each row needs a new record, because filling the cashier changes the record itself and
        // the next row would start from the filled value.
        auto dto = session(QString());
        dto->setCashier(r.given);
        service::UserManager::setUser(dto->user());
        Service::userDto = dto;
        // Making the object is enough. No call is sent, and the result is read back from the
        // shared record.
        Service::create(QStringLiteral("d"));
        EXPECT_EQ(dto->cashier(), QString::fromLatin1(r.sent)) << (r.given ? r.given->toStdString() : "none");
    }
}

// The shared channel set keeps the address it was built with. Changing the endpoint in mid-session
// therefore has no effect until the set is dropped and the next call builds a new one.
TEST_F(ServiceTest, NewEndpointIsUsedOnlyAfterClearChannelSet)
{
    Service::session_invalid = false;
    AmfTestEndpoint other([](const Request& r) { return answer(r); });
    make("a")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("a:result:op"));
    RemoteConn::endpoint = other.url().toString();
    make("b")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("b:result:op"));
    EXPECT_EQ(other.requestCount(), 0);
    Service::clearChannelSet();
    make("c")->call(QStringLiteral("op"));
    ASSERT_TRUE(waitFor("c:result:op"));
    // The first server got "a" and "b", the latter although the endpoint already named the other
    // server.
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_EQ(other.requestCount(), 2);  // its own ping, then the call
}

// A set built while no endpoint is known has no channel. It must not be kept as the shared one, or
// calls would still find no channel once the address is set.
TEST_F(ServiceTest, SharedSetIsRebuiltWhenBuiltWithoutAnAddress)
{
    RemoteConn::endpoint = std::nullopt;
    auto empty = Service::singletonChannelSet();
    EXPECT_EQ(empty->currentChannel(), nullptr);
    RemoteConn::endpoint = server->url().toString();
    auto built = Service::singletonChannelSet();
    // `empty` still holds the old set, so the new one cannot have landed at the same address and
    // the comparison is sound.
    EXPECT_NE(built, empty);
    ASSERT_NE(built->currentChannel(), nullptr);
    // The limit is in milliseconds: 600000 is ten minutes.
    EXPECT_EQ(built->currentChannel()->idleTimeoutMs, 600000);
    EXPECT_EQ(Service::singletonChannelSet(), built);
}

// An alert is asked for only when the caller has no fault callback. The first call handles its
// fault and logs a plain "service_error", the second has no handler and logs
// "service_error:alert". The log event is sent in both cases.
TEST_F(ServiceTest, FaultReachesBothEventsThenTheCallback)
{
    Service::session_invalid = false;
    make("withCallback")->call(QStringLiteral("fail"));
    ASSERT_TRUE(waitFor("withCallback:fault:detail"));
    make("withoutCallback", false)->call(QStringLiteral("fail"));
    // This call has no callback entry to wait for, so the second log event marks its end.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return log.count("service_error_log") == 2; }));
    EXPECT_EQ(log, QStringList({"maskAdd", "maskRemove", "service_error", "service_error_log", "withCallback:fault:detail",
                                "maskAdd", "maskRemove", "service_error:alert", "service_error_log"}));
    EXPECT_EQ(Service::lockTime(), std::nullopt);  // a fault renews nothing
}

TEST_F(ServiceTest, FaultWithoutErrorMessageSendsOnlyTheLog)
{
    // A fault the client made without a message (no channel answer at all) still reaches the
    // log event and the callback, never the error display.
    Service::session_invalid = false;
    // The endpoint is removed before the first call, so the shared set is built without a channel
    // and the fault arises on the client.
    RemoteConn::endpoint = std::nullopt;
    make("nowhere")->call(QStringLiteral("op"));
    // Waiting for three entries also keeps the at() calls below within the list.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return log.size() >= 3; }));
    EXPECT_EQ(log.at(1), QStringLiteral("maskRemove"));
    EXPECT_TRUE(log.at(2).startsWith(QStringLiteral("service_error")));
}

// Each call is held until the test has moved the fake clock, which makes the measured times
// exactly 100, 300 and 100 ms.
TEST_F(ServiceTest, StatisticsModeMarksRequestsAndCountsEachOperation)
{
    auto& stats = service::ServiceAnalysis::getInstance();
    stats.reset();
    // The mode has to be on before the call is made, since the request itself is marked with the
    // debug header.
    stats.setDebuger(true);
    Service::session_invalid = false;
    make("a")->call(QStringLiteral("hold"));
    // The request must have arrived before it can be answered by number.
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return calls().size() == 1; }));
    clock.advance(100);
    server->answer(calls()[0]->number, AmfTestEndpoint::result(*calls()[0], Value("1")));
    ASSERT_TRUE(waitFor("a:result:1"));
    make("b")->call(QStringLiteral("hold"));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return calls().size() == 2; }));
    clock.advance(300);
    server->answer(calls()[1]->number, AmfTestEndpoint::result(*calls()[1], Value("2")));
    ASSERT_TRUE(waitFor("b:result:2"));
    make("c")->call(QStringLiteral("hold"));
    ASSERT_TRUE(AmfTestEndpoint::spinUntil([&] { return calls().size() == 3; }));
    clock.advance(100);
    server->answer(calls()[2]->number, AmfTestEndpoint::fault(*calls()[2], "X", "y", "z"));
    ASSERT_TRUE(waitFor("c:fault:z"));

    EXPECT_EQ(calls()[0]->messageHeader(QStringLiteral("flex.messaging.request.debug")), Value("Y"));
    // Figures are kept per endpoint address, destination and operation, so the three calls share
    // one record.
    auto record = stats.operation(server->url().toString(), QStringLiteral("posTableFacade"), QStringLiteral("hold"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->count(), 6);  // three sends, two results, one fault
    // The average halves the old value with the new one, so recent calls weigh more. A plain mean
    // of 100, 300 and 100 would be about 167.
    EXPECT_EQ(record->average(), 150);  // 100, then (100+300)/2, then (200+100)/2
    EXPECT_GT(record->request(), 0);
    EXPECT_GT(record->response(), 0);
    // The fault closed its entry too, so failed calls do not pile up as pending.
    EXPECT_EQ(stats.pendingCount(), 0);
    // Only one operation was used, so the overall figure must equal that of its record.
    EXPECT_EQ(stats.request(), record->request());
}

// Secrets are hidden by field name inside the arguments, both in a typed object (the token) and in
// a plain one (the password), while other fields stay readable.
TEST_F(ServiceTest, StatisticsTraceMasksSecretsAmongTheArguments)
{
    auto& stats = service::ServiceAnalysis::getInstance();
    stats.setDebuger(true);
    Service::session_invalid = false;
    QStringList traced;
    platform::log::Trace::setEnabled(true);
    platform::log::Trace::setSink([&](const QString& line) { traced << line; });
    auto login = dto::LoginAppDto::create();
    login->setToken(QStringLiteral("TOK-SECRET-1"));
    login->setMac(QStringLiteral("00155D0A4B7C"));
    Service::userDto = session(QStringLiteral("2"));
    make("a")->call(QStringLiteral("loginAppById"),
                    {Value(std::static_pointer_cast<platform::core::TypedObject>(login)),
                     Value::object({{QStringLiteral("password"), Value("PW-SECRET-2")}})});
    ASSERT_TRUE(waitFor("a:result:loginAppById"));
    // The sink writes to the local list, so it has to be removed before that list goes out of
    // scope.
    platform::log::Trace::setSink(nullptr);
    platform::log::Trace::setEnabled(false);
    // The checks for absence would pass on an empty trace, so first make sure that a send line was
    // written at all.
    ASSERT_FALSE(traced.filter(QStringLiteral("发送  请求:")).isEmpty());
    ASSERT_FALSE(traced.filter(QStringLiteral("00155D0A4B7C")).isEmpty());  // the arguments are there
    for (const QString& line : traced) {
        EXPECT_FALSE(line.contains(QStringLiteral("TOK-SECRET-1"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("PW-SECRET-2"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("pos!a,pos!b"))) << line.toStdString();  // nor the session header
    }
}

// A plain argument has no field name to go by, so what to hide depends on the operation and the
// position.
TEST_F(ServiceTest, StatisticsTraceMasksPasswordsPassedAsPlainArguments)
{
    service::ServiceAnalysis::getInstance().setDebuger(true);
    Service::session_invalid = false;
    QStringList traced;
    platform::log::Trace::setEnabled(true);
    platform::log::Trace::setSink([&](const QString& line) { traced << line; });
    struct Call { const char* operation; std::vector<Value> arguments; };
    // The hidden positions differ: the second argument of `login` and `getCardQuiloList`, the
    // second and third of `updateUserPassword`, the third of `getPassWordCheck`. An operation that
    // takes a password this way needs masking of its own.
    const Call sent[] = {
        {"login", {Value("WAITER"), Value("PW-SECRET-3")}},
        {"updateUserPassword", {Value("U1"), Value("PW-OLD-4"), Value("PW-NEW-5")}},
        {"getPassWordCheck", {Value("U1"), Value("WAITER"), Value("PW-SECRET-6")}},
        {"getCardQuiloList", {Value("CARD-7"), Value("PW-SECRET-8"), Value("1")}},
    };
    for (const Call& c : sent) {
        make(c.operation)->call(QString::fromLatin1(c.operation), c.arguments);
        // arg() fills both places of "%1", so the wait for `login` is for "login:result:login".
        ASSERT_TRUE(waitFor(QStringLiteral("%1:result:%1").arg(QLatin1String(c.operation)))) << c.operation;
    }
    platform::log::Trace::setSink(nullptr);
    platform::log::Trace::setEnabled(false);
    const QString all = traced.join(QLatin1Char('\n'));
    // The harmless arguments must still be readable, which shows that the masking picks single
    // values and does not drop the whole list.
    for (const char* shown : {"WAITER", "U1", "CARD-7"})
        EXPECT_TRUE(all.contains(QLatin1String(shown))) << shown;
    for (const char* secret : {"PW-SECRET-3", "PW-OLD-4", "PW-NEW-5", "PW-SECRET-6", "PW-SECRET-8"})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
    // What the server got is untouched.
    EXPECT_EQ(calls().front()->arguments().at(1).toString(), QStringLiteral("PW-SECRET-3"));
}

// The first line makes sure the one instance exists, so that the constructor call below is a
// second one and has to throw.
TEST(ServiceAnalysis, IsASingleton)
{
    service::ServiceAnalysis::getInstance();
    try {
        service::ServiceAnalysis second;
        FAIL() << "a second instance was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SINGLETON_EXCEPTION");
    }
    EXPECT_FALSE(service::ServiceAnalysis::getInstance().isDebuger());  // a build without "@" in its description
}
