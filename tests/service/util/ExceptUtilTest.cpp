// The error display: its decision table row by row with the exact texts shown, the
// session-invalid path before the caller's callback, the business-date notice, and the idle
// watch's limits.
#include "util/ExceptUtil.h"
#include "util/TimeOutUtilCore.h"

#include "entity/User.h"
#include "event/CommonEvent.h"
#include "event/EventLocator.h"
#include "event/EventTypes.h"
#include "event/ShowErrorMegWndEvent.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Uncaught.h"
#include "platform/remoting/RemotingTexts.h"
#include "support/AmfTestEndpoint.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace orvalen;
using platform::core::Value;
using platform::remoting::ErrorMessage;
using platform::remoting::FaultEvent;
using service::Service;
using util::ExceptUtil;
using Request = AmfTestEndpoint::Request;

namespace {

QString T(const char* key) { return platform::remoting::RemotingTexts::text(QString::fromLatin1(key)); }

class ExceptUtilTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    QStringList shown;  // messages that reached the uncaught-error handler
    QStringList log;
    std::vector<event::EventLocator::HandlerId> busIds;
    platform::events::EventDispatcher::ListenerId bizId = 0, popId = 0;
    std::vector<std::shared_ptr<const event::ShowErrorMegWndEvent>> notices;
    Value lastBusPayload;

    ExceptUtilTest()
    {
        Service::resetForTests();
        service::UserManager::resetForTests();
        ExceptUtil::resetForTests();
        platform::core::setUncaughtErrorHandler([this](const QString& m) { shown << m; log << "shown"; });
        auto& bus = event::EventLocator::getInstance();
        for (const QString& name : {event::EventTypes::CLIENT_SESSION_INVALID, event::EventTypes::CLIENT_ERROR_MSG,
                                    event::EventTypes::CLIENT_ERROR_BIZ_MSG})
            busIds.push_back(bus.registerHandler(name, [this](event::CommonEvent& e) {
                log << e.type();
                lastBusPayload = e.relatedObject();
            }));
        bizId = ExceptUtil::dispatcher().addEventListener(event::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, [this](platform::events::Event& e) {
            log << e.type();
            notices.push_back(std::make_shared<event::ShowErrorMegWndEvent>(static_cast<event::ShowErrorMegWndEvent&>(e)));
        });
        popId = util::TimeOutUtilCore::eventDispatcher().addEventListener(util::TimeOutUtilCore::POP_TIME_OUT_WND,
                                                                          [this](platform::events::Event& e) { log << e.type(); });
    }
    ~ExceptUtilTest() override
    {
        auto& bus = event::EventLocator::getInstance();
        const QString names[] = {event::EventTypes::CLIENT_SESSION_INVALID, event::EventTypes::CLIENT_ERROR_MSG,
                                 event::EventTypes::CLIENT_ERROR_BIZ_MSG};
        for (size_t i = 0; i < busIds.size(); ++i)
            bus.remove(names[i], busIds[i]);
        ExceptUtil::dispatcher().removeEventListener(bizId);
        util::TimeOutUtilCore::eventDispatcher().removeEventListener(popId);
        platform::core::setUncaughtErrorHandler(nullptr);
        ExceptUtil::resetForTests();
        platform::core::Scheduler::instance().clear();
        Service::resetForTests();
        service::UserManager::resetForTests();
    }

    static void logIn()
    {
        service::UserManager::setToken(QStringLiteral("tok"));
        auto user = entity::User::create();
        user->setCode(QStringLiteral("W1"));
        service::UserManager::setUser(user);
    }

    static std::shared_ptr<ErrorMessage> message(const QString& code, const QString& string, const QString& detail,
                                                 Value extended = Value())
    {
        auto m = std::make_shared<ErrorMessage>();
        m->faultCode = code;
        m->faultString = string;
        m->faultDetail = detail;
        m->extendedData = extended;
        return m;
    }

    static FaultEvent callFault(std::shared_ptr<ErrorMessage> m, const QString& destination, const QString& operation)
    {
        auto token = std::make_shared<platform::remoting::AsyncToken>();
        token->message.destination = destination;
        token->message.operation = operation;
        token->message.messageId = QStringLiteral("MSG-1");
        return FaultEvent::fromMessage(std::move(m), token);
    }
};

Value ov(const char* bizType = nullptr)
{
    std::vector<std::pair<QString, Value>> props{{QStringLiteral("from"), Value("OV")}};
    if (bizType)
        props.push_back({QStringLiteral("bizType"), Value(bizType)});
    return Value::object(props);
}

} // namespace

TEST_F(ExceptUtilTest, ShowsEachFaultAsTheTableSays)
{
    const QString prefix = QStringLiteral("messageId:MSG-1 destination:posTableFacade.getPosPccode  ");
    struct Row {
        const char* name;
        QString code, string, detail;
        Value extended;
        QString shownText;  // the text the uncaught-error handler gets; null when nothing is shown
    };
    const std::vector<Row> rows = {
        {"channel", "Channel.Call.Failed", "s", "d", {}, prefix + T("cannotConnectToDestination") + " - Channel.Call.Failed"},
        {"ack", "Server.Acknowledge.Failed", "s", "d", {}, prefix + T("noErrorForMessage") + " - Server.Acknowledge.Failed"},
        {"timeout", "Client.Error.RequestTimeout", "s", "d", {}, prefix + T("requestTimedOut.details") + " - Client.Error.RequestTimeout"},
        {"send", "Client.Error.MessageSend", "s", "d", {}, prefix + T("sendFailed") + " - Client.Error.MessageSend"},
        {"doubt", "Client.Error.DeliveryInDoubt", "s", "d", {}, prefix + T("deliveryInDoubt.details") + " - Client.Error.DeliveryInDoubt"},
        {"other", "Server.Processing", "string", "detail", {}, "detail - Server.Processing"},
        {"other without detail", "Server.Processing", "string", "", {}, "string - Server.Processing"},
        {"other with blank detail", "Server.Processing", "string", " ", {}, "  - Server.Processing"},
        {"business", "Biz.X", "库存不足", "菜品已沽清", ov(), "菜品已沽清"},
        {"business without detail", "Biz.X", "库存不足", "", ov(), "库存不足"},
        {"business of kind 1", "Biz.X", "s", "d", ov("1"), QString()},
    };
    for (const auto& r : rows) {
        shown.clear();
        log.clear();
        auto m = message(r.code, r.string, r.detail, r.extended);
        const FaultEvent fault = callFault(m, QStringLiteral("posTableFacade"), QStringLiteral("getPosPccode"));
        ExceptUtil::errorMessageHandler(nullptr, m, true, &fault);
        if (r.shownText.isNull()) {
            EXPECT_TRUE(shown.isEmpty()) << r.name;
            EXPECT_EQ(log, QStringList({"CLIENT_ERROR_BIZ_MSG"})) << r.name;
        } else {
            EXPECT_EQ(shown, QStringList({r.shownText})) << r.name;
            EXPECT_EQ(log, QStringList({"CLIENT_ERROR_MSG", "shown"})) << r.name;
        }
        auto payload = lastBusPayload.asObject();
        ASSERT_TRUE(payload) << r.name;
        EXPECT_EQ(payload->get(QStringLiteral("title")), Value("提示")) << r.name;
    }
    // Channel faults carry the standard text as their string; business faults their own.
    ASSERT_TRUE(T("cannotConnectToDestination") != QLatin1String("cannotConnectToDestination"));
}

TEST_F(ExceptUtilTest, EmptyDetailIsFilledInTheMessageItself)
{
    auto business = message("Biz.X", "库存不足", "", ov());
    ExceptUtil::errorMessageHandler(nullptr, business, true);
    EXPECT_EQ(business->faultDetail, QStringLiteral("库存不足"));
    auto other = message("Server.X", "boom", "");
    ExceptUtil::errorMessageHandler(nullptr, other, true);
    EXPECT_EQ(other->faultDetail, QStringLiteral("boom"));
    EXPECT_EQ(shown, QStringList({"库存不足", "boom - Server.X"}));
    // Without a call handle there is no prefix.
    shown.clear();
    ExceptUtil::errorMessageHandler(nullptr, message("Channel.Call.Failed", "s", "d"), true);
    EXPECT_EQ(shown, QStringList({T("cannotConnectToDestination") + " - Channel.Call.Failed"}));
}

TEST_F(ExceptUtilTest, CallerWithCallbackSeesOnlySessionAndBizDateHandling)
{
    ExceptUtil::errorMessageHandler(nullptr, message("Channel.Call.Failed", "s", "d"), false);
    ExceptUtil::errorMessageHandler(nullptr, message("Biz.X", "s", "d", ov()), false);
    EXPECT_TRUE(log.isEmpty());

    ExceptUtil::errorMessageHandler(nullptr, message("Biz.X", "营业日期变化", "POS_BIZ_DATE_CHANGE"), false);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->title, QStringLiteral("信息提醒"));
    EXPECT_EQ(notices[0]->faultString, QStringLiteral("营业日期变化"));
    EXPECT_EQ(notices[0]->faultDetail, QStringLiteral("POS_BIZ_DATE_CHANGE"));
    EXPECT_FALSE(notices[0]->onlyOne);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ExceptUtilTest, SessionInvalidNeedsSomebodyLoggedIn)
{
    Service::session_invalid = false;
    ExceptUtil::errorMessageHandler(nullptr, message("", "", "SESSION_INVALID"), true);
    EXPECT_TRUE(log.isEmpty());  // nobody logged in: nothing at all
    EXPECT_FALSE(Service::session_invalid);

    logIn();
    ExceptUtil::errorMessageHandler(nullptr, message("", "", "SESSION_INVALID"), true);
    ExceptUtil::errorMessageHandler(nullptr, message("Server.Processing.DuplicateSessionDetected", "s", "d"), false);
    EXPECT_TRUE(Service::session_invalid);
    // Each fault raises the bus event again, and no alert is shown for it.
    EXPECT_EQ(log, QStringList({"popTimeOutWnd", "CLIENT_SESSION_INVALID", "popTimeOutWnd", "CLIENT_SESSION_INVALID"}));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ExceptUtilTest, AFaultShownForACallerWithACallbackLeavesTheSessionAndDateFaultsAlone)
{
    logIn();
    const struct {
        const char* name;
        QString code, detail;
        QString shownText;  // empty: nothing shown
    } rows[] = {
        {"server fault", "Server.Processing", "台位已被占用", "台位已被占用 - Server.Processing"},
        {"time-out", "Client.Error.RequestTimeout", "d",
         "messageId:MSG-1 destination:posMasterFacade.savePosMaster  " + T("requestTimedOut.details") + " - Client.Error.RequestTimeout"},
        {"session invalid", "Server.Processing", "SESSION_INVALID", ""},
        {"duplicate session", "Server.Processing.DuplicateSessionDetected", "d", ""},
        {"business date changed", "Server.Processing", "POS_BIZ_DATE_CHANGE", ""},
    };
    for (const auto& r : rows) {
        shown.clear();
        log.clear();
        const FaultEvent fault = callFault(message(r.code, "s", r.detail), QStringLiteral("posMasterFacade"), QStringLiteral("savePosMaster"));
        ExceptUtil::showAsUnhandled(fault);
        EXPECT_EQ(shown, r.shownText.isEmpty() ? QStringList() : QStringList{r.shownText}) << r.name;
        // Marking the session or announcing the date again is the arrival's business, not this.
        EXPECT_FALSE(log.contains("CLIENT_SESSION_INVALID")) << r.name;
        EXPECT_TRUE(notices.empty()) << r.name;
    }
    ExceptUtil::showAsUnhandled(FaultEvent());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ExceptUtilTest, StartRegistersOnce)
{
    ExceptUtil::start();
    ExceptUtil::start();
    EXPECT_TRUE(Service::dispatcher().hasEventListener(event::ServiceErrorEvent::SERVICE_ERROR));
    logIn();
    event::ServiceErrorEvent e(event::ServiceErrorEvent::SERVICE_ERROR, message("", "", "SESSION_INVALID"), false);
    Service::dispatcher().dispatchEvent(e);
    EXPECT_EQ(log.count("CLIENT_SESSION_INVALID"), 1);  // one listener, however often started
}

// End to end through the remoting core and a loopback endpoint.
class ExceptUtilCallTest : public ExceptUtilTest {
protected:
    std::unique_ptr<AmfTestEndpoint> server;
    ExceptUtilCallTest()
    {
        server = std::make_unique<AmfTestEndpoint>([](const Request& r) {
            if (r.isPing())
                return AmfTestEndpoint::pingAck(r);
            if (r.operation() == QLatin1String("ok"))
                return AmfTestEndpoint::result(r, Value("fine"));
            if (r.operation() == QLatin1String("invalid"))
                return AmfTestEndpoint::fault(r, QStringLiteral("Server.Processing"), QStringLiteral("s"), QStringLiteral("SESSION_INVALID"));
            return AmfTestEndpoint::fault(r, QStringLiteral("Server.Processing"), QStringLiteral("boom"), QString());
        });
        service::RemoteConn::endpoint = server->url().toString();
        ExceptUtil::start();
        Service::session_invalid = false;
        for (const QString& type : {event::ServiceErrorEvent::SERVICE_ERROR, event::ServiceErrorEvent::SERVICE_ERROR_LOG})
            errorIds.push_back(Service::dispatcher().addEventListener(type, [this](platform::events::Event& e) { log << e.type(); }));
    }
    ~ExceptUtilCallTest() override
    {
        for (auto id : errorIds)
            Service::dispatcher().removeEventListener(id);
        server.reset();
    }
    std::vector<platform::events::EventDispatcher::ListenerId> errorIds;
    bool waitFor(const QString& entry) { return AmfTestEndpoint::spinUntil([&] { return log.contains(entry); }); }
};

TEST_F(ExceptUtilCallTest, SessionInvalidIsMarkedBeforeTheCallersCallback)
{
    logIn();
    bool invalidWhenCalledBack = false;
    auto s = Service::create(QStringLiteral("posTableFacade"), nullptr, [&](const Service::FaultEvent* e) {
        invalidWhenCalledBack = Service::session_invalid;
        log << "callback:" + (e ? e->faultDetail : QString());
    });
    s->call(QStringLiteral("invalid"));
    ASSERT_TRUE(waitFor("callback:SESSION_INVALID"));
    EXPECT_TRUE(invalidWhenCalledBack);
    // The error display listens first (it was started before the test's own listener).
    EXPECT_EQ(log, QStringList({"popTimeOutWnd", "CLIENT_SESSION_INVALID", "service_error", "service_error_log",
                                "callback:SESSION_INVALID"}));
}

TEST_F(ExceptUtilCallTest, IdleLockMarksTheSessionInvalidUntilTheReconnect)
{
    logIn();
    auto call = [&](const QString& name, bool forced = false) {
        auto s = Service::create(QStringLiteral("posTableFacade"),
                                 [this, name](const Service::ResultEvent&) { log << name + ":ok"; },
                                 [this, name](const Service::FaultEvent* e) { log << name + (e ? ":fault:" + e->faultDetail : ":refused"); });
        s->isForceSend = forced;
        s->call(QStringLiteral("ok"));
    };
    call("first");
    ASSERT_TRUE(waitFor("first:ok"));
    clock.advance(Service::LOCK_MS + 1);
    log.clear();
    call("late");
    EXPECT_EQ(log, QStringList({"popTimeOutWnd", "CLIENT_SESSION_INVALID", "service_error", "service_error_log",
                                "late:fault:SESSION_INVALID"}));
    EXPECT_TRUE(Service::session_invalid);
    EXPECT_TRUE(shown.isEmpty());  // an invalid session is never shown as an error

    // The main view's reconnect: the session record kept across clearChannelSet, then a forced
    // reset whose answer makes the session valid again.
    auto kept = Service::userDto;
    Service::clearChannelSet();
    Service::userDto = kept;
    log.clear();
    call("unforced");  // past the lock now, but the session gate still holds it back
    EXPECT_EQ(log, QStringList({"unforced:refused"}));
    call("reset", true);
    ASSERT_TRUE(waitFor("reset:ok"));
    Service::session_invalid = false;
    call("after");
    ASSERT_TRUE(waitFor("after:ok"));
}

TEST_F(ExceptUtilCallTest, ShownFaultEndsTheFaultHandling)
{
    auto s = Service::create(QStringLiteral("posTableFacade"));  // no fault callback: the display shows it
    s->call(QStringLiteral("other"));
    ASSERT_TRUE(waitFor("shown"));
    AmfTestEndpoint::spinUntil([] { return false; }, 50);
    EXPECT_EQ(shown, QStringList({"boom - Server.Processing"}));
    EXPECT_EQ(log, QStringList({"CLIENT_ERROR_MSG", "shown"}));  // no "service_error_log" after it
    EXPECT_EQ(Service::num(), 0);
}

TEST(TimeOutUtilCore, LimitsAndNotices)
{
    using util::TimeOutUtilCore;
    TimeOutUtilCore::resetForTests();
    const struct {
        std::optional<QString> value;
        int limit;
    } rows[] = {{QStringLiteral("90"), 900}, {QStringLiteral("2.55"), 25}, {QStringLiteral("0"), 18000},
                {QStringLiteral("-5"), 18000}, {QString(""), 18000}, {std::nullopt, 18000}, {QStringLiteral("12"), 120},
                {QStringLiteral("abc"), 120} /* not a number: unchanged */};
    for (const auto& r : rows) {
        TimeOutUtilCore::startTimeOut(r.value);
        EXPECT_EQ(TimeOutUtilCore::idleCount(), r.limit) << (r.value ? r.value->toStdString() : "none");
    }

    struct Source : util::IdleNoticeSource {
        std::map<quint64, std::function<void(int)>> handlers;
        quint64 next = 1;
        quint64 addIdleHandler(std::function<void(int)> h) override { handlers[next] = std::move(h); return next++; }
        void removeIdleHandler(quint64 id) override { handlers.erase(id); }
        void notice(int ticks) { auto copy = handlers; for (auto& [id, h] : copy) h(ticks); }
    };
    auto source = std::make_shared<Source>();
    TimeOutUtilCore::setSystemManager(source);
    TimeOutUtilCore::startTimeOut(QStringLiteral("40"));
    TimeOutUtilCore::startTimeOut(QStringLiteral("40"));
    EXPECT_EQ(source->handlers.size(), 1u);  // subscribed once

    QStringList heard;
    auto& d = TimeOutUtilCore::eventDispatcher();
    auto a = d.addEventListener(TimeOutUtilCore::IDLE_HANDLER, [&](platform::events::Event& e) { heard << e.type(); });
    auto b = d.addEventListener(TimeOutUtilCore::POP_TIME_OUT_WND, [&](platform::events::Event& e) { heard << e.type(); });
    for (int ticks : {299, 300, 301, 399, 400, 401})
        source->notice(ticks);
    EXPECT_EQ(heard, QStringList({"idleHandler", "popTimeOutWnd", "idleHandler", "popTimeOutWnd", "idleHandler"}));
    TimeOutUtilCore::destroyTimeOut();
    EXPECT_TRUE(source->handlers.empty());
    d.removeEventListener(a);
    d.removeEventListener(b);
    TimeOutUtilCore::resetForTests();
}
