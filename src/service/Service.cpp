#include "Service.h"

#include "platform/core/Uncaught.h"

#include "RemoteConn.h"
#include "ServiceAnalysis.h"
#include "UserManager.h"

#include "constant/LoginConstant.h"
#include "event/AppEvent.h"
#include "event/AppEventDispatcher.h"
#include "event/ServiceErrorEvent.h"
#include "util/StringUtils.h"

#include "platform/core/Clock.h"
#include "platform/log/Trace.h"

namespace orvalen::service {

using platform::core::Value;
using platform::remoting::AmfChannel;
using platform::remoting::ChannelSet;
using platform::remoting::ErrorMessage;
using platform::log::Trace;

namespace {

struct SharedState {
    std::shared_ptr<ChannelSet> channelSet;
    std::optional<qint64> lockTime;
    int num = 0;
    std::shared_ptr<platform::events::EventDispatcher> dispatcher = std::make_shared<platform::events::EventDispatcher>();
};

SharedState& shared()
{
    static SharedState s;
    return s;
}

const QString kArea = QStringLiteral("remoting");

QString faultText(const platform::remoting::FaultEvent& e)
{
    // Codes and texts only: a fault never carries the request's headers into the trace.
    return QStringLiteral("[FaultEvent faultCode=\"%1\" faultString=\"%2\" faultDetail=\"%3\" messageId=\"%4\"]")
        .arg(e.faultCode, e.faultString, e.faultDetail, e.messageId);
}

} // namespace

std::shared_ptr<Service> Service::create(const QString& destination, SuccessHandler successHandler,
                                         FaultHandler faultHandler, bool useDefaultChannel)
{
    std::shared_ptr<Service> self(new Service());
    self->_destination = destination;
    self->_remote = platform::remoting::RemoteObject::create(destination);
    if (useDefaultChannel)
        self->_remote->setChannelSet(singletonChannelSet());
    self->_remote->setRequestTimeout(RemoteConn::requestTimeout);
    self->showBusyCursor = true;
    self->_successHandler = std::move(successHandler);
    self->_faultHandler = std::move(faultHandler);

    auto& ro = *self->_remote;
    if (ServiceAnalysis::getInstance().isDebuger())
        ro.setHeader(DEBUG_HEADER, Value("Y"));
    ro.setHeader(TIME_HEADER, Value(double(platform::core::Clock::now())));
    ro.setHeader(RemoteConn::LANGUAGE_HEADER, Value(languageSource ? languageSource() : QStringLiteral("zh_CN")));
    if (userDto) {
        const auto& cashier = userDto->cashier();
        if (util::StringUtils::isEmpty(cashier) || *cashier == QLatin1String("0"))
            userDto->setCashier(UserManager::getCashier());
        ro.setHeader(USER_DTO_HEADER, Value(userDto->toJson()));
    }
    return self;
}

std::shared_ptr<platform::remoting::AsyncToken> Service::call(const QString& operation, std::vector<Value> arguments)
{
    auto& s = shared();
    // 1. The idle lock, forced or not. Exactly LOCK_MS after the last reply still goes out.
    if (s.lockTime && platform::core::Clock::monotonic() - *s.lockTime > LOCK_MS) {
        FaultEvent lock;
        lock.faultDetail = constant::LoginConstant::SESSION_INVALID;
        lock.message = std::make_shared<ErrorMessage>();
        lock.message->faultDetail = constant::LoginConstant::SESSION_INVALID;
        fault(lock);
        return nullptr;
    }
    // 2. The session: refused without a word, and without an event for the callback.
    if (session_invalid && !isForceSend) {
        if (auto handler = _faultHandler)
            handler(nullptr);
        if (auto observer = refusedWhileInvalid)
            platform::core::guarded([&] { observer(*this); });
        return nullptr;
    }
    // 3. Send.
    auto self = shared_from_this();
    _remote->onInvoke = [self](const platform::remoting::InvokeEvent& e) { self->invokeHandler(e); };
    _remote->onResult = [self](const ResultEvent& e) { self->success(e); };
    _remote->onFault = [self](const FaultEvent& e) { self->fault(e); };
    if (userDto) {
        // The right codes travel at most in the header of the first call object made after
        // the record was set; never in the user info.
        userDto->setAuthCode(std::nullopt);
        _remote->setUserInfo(userDto->toJson());
    } else {
        _remote->setUserInfo(std::nullopt);
    }
    if (auto set = _remote->channelSet(); set && set->currentChannel())
        _channelAddress = set->currentChannel()->uri.toString();
    _remote->setClientId(std::nullopt);
    if (sendObserver)
        sendObserver(*this, operation, arguments);
    auto token = _remote->call(operation, std::move(arguments));
    _remote->setClientId(std::nullopt);
    return token;
}

void Service::invokeHandler(const platform::remoting::InvokeEvent& event)
{
    ServiceAnalysis::getInstance().invokeHandler(event, _channelAddress);
    if (!showBusyCursor || _counted)
        return;
    _counted = true;
    auto& s = shared();
    if (++s.num == 1) {
        event::AppEvent add(event::AppEvent::MASK_ADD);
        event::AppEventDispatcher::getInstance().dispatchEvent(add);
    }
}

void Service::countDown()
{
    // Only a call that counted itself up counts down: a refused call (the idle lock) leaves
    // the mask of the calls still running alone.
    if (!_counted)
        return;
    _counted = false;
    auto& s = shared();
    --s.num;
    if (s.num == 0) {
        event::AppEvent remove(event::AppEvent::MASK_REMOVE);
        event::AppEventDispatcher::getInstance().dispatchEvent(remove);
    } else if (s.num < 0) {
        s.num = 0;
    }
}

void Service::release()
{
    // One call per object: dropping the handlers breaks the object's link to itself.
    if (_remote)
        _remote->clearHandlers();
}

void Service::success(const ResultEvent& event)
{
    shared().lockTime = platform::core::Clock::monotonic();
    ServiceAnalysis::getInstance().resultHandler(event, _channelAddress);
    countDown();
    auto handler = _successHandler;
    release();
    if (handler)
        handler(event);
}

void Service::fault(const FaultEvent& event)
{
    ServiceAnalysis::getInstance().faultHandler(event, _channelAddress);
    countDown();
    auto handler = _faultHandler;
    release();

    if (event.message)
        Trace::line(kArea, QStringLiteral("[ErrorMessage faultCode=\"%1\" faultString=\"%2\" faultDetail=\"%3\"]")
                               .arg(event.message->faultCode, event.message->faultString, event.message->faultDetail));
    Trace::line(kArea, QStringLiteral("通信错误!+\n") + faultText(event));

    auto kept = std::make_shared<const FaultEvent>(event);
    if (event.message) {
        event::ServiceErrorEvent error(event::ServiceErrorEvent::SERVICE_ERROR, event.message, !handler, false, false, kept);
        dispatcher().dispatchEvent(error);
        // The error display showed the fault as an uncaught error: the fault is done with.
        if (error.faultRaised)
            return;
        event::ServiceErrorEvent log(event::ServiceErrorEvent::SERVICE_ERROR_LOG, event.message, false, false, false, kept);
        dispatcher().dispatchEvent(log);
    } else {
        event::ServiceErrorEvent log(event::ServiceErrorEvent::SERVICE_ERROR_LOG, nullptr, false, false, false, kept);
        dispatcher().dispatchEvent(log);
    }
    if (handler)
        handler(&event);
}

int Service::num() { return shared().num; }
std::optional<qint64> Service::lockTime() { return shared().lockTime; }

void Service::clearChannelSet()
{
    auto& s = shared();
    s.channelSet.reset();
    s.lockTime.reset();
    userDto.reset();
}

std::shared_ptr<ChannelSet> Service::singletonChannelSet()
{
    auto& s = shared();
    if (s.channelSet && s.channelSet->currentChannel())
        return s.channelSet;
    const QString endpoint = platform::core::textOr(RemoteConn::endpoint);
    AmfChannel channel = AmfChannel::plain(QStringLiteral("my-amf"), endpoint);
    channel.idleTimeoutMs = qint64(RemoteConn::maxRequestTimeout) * 1000;
    s.channelSet = ChannelSet::create({channel});
    Trace::line(kArea, QStringLiteral("init channel set...") + endpoint);
    return s.channelSet;
}

platform::events::EventDispatcher& Service::dispatcher() { return *shared().dispatcher; }

void Service::resetForTests()
{
    auto& s = shared();
    s.channelSet.reset();
    s.lockTime.reset();
    s.num = 0;
    userDto.reset();
    session_invalid = true;
    sendObserver = nullptr;
    refusedWhileInvalid = nullptr;
    RemoteConn::resetForTests();
}

} // namespace orvalen::service
