#include "ExceptUtil.h"

#include "StringUtils.h"
#include "TimeOutUtilCore.h"

#include "constant/LoginConstant.h"
#include "event/CommonEvent.h"
#include "event/EventLocator.h"
#include "event/EventTypes.h"
#include "event/ShowErrorMegWndEvent.h"
#include "service/Service.h"
#include "service/UserManager.h"

#include "platform/core/Uncaught.h"
#include "platform/log/Trace.h"
#include "platform/remoting/FaultCodes.h"
#include "platform/remoting/RemotingTexts.h"

namespace orvalen::util {

using platform::core::Value;
namespace FaultCodes = platform::remoting::FaultCodes;

namespace {

const QString kDuplicateSession = QStringLiteral("Server.Processing.DuplicateSessionDetected");
const QString kTitle = QStringLiteral("提示");

struct State {
    std::shared_ptr<platform::events::EventDispatcher> dispatcher = std::make_shared<platform::events::EventDispatcher>();
    platform::events::EventDispatcher::ListenerId listener = 0;
};
State& state()
{
    static State s;
    return s;
}

QString T(const char* key) { return platform::remoting::RemotingTexts::text(QString::fromLatin1(key)); }

Value faultRecord(const QString& title, const QString& faultString, const QString& faultDetail)
{
    return Value::object({{QStringLiteral("title"), title},
                          {QStringLiteral("faultString"), faultString},
                          {QStringLiteral("faultDetail"), faultDetail}});
}

QString textOf(const Value& v) { return v.isNullish() ? QString() : v.toString(); }

} // namespace

platform::events::EventDispatcher& ExceptUtil::dispatcher() { return *state().dispatcher; }

void ExceptUtil::start()
{
    auto& source = service::Service::dispatcher();
    if (source.hasEventListener(event::ServiceErrorEvent::SERVICE_ERROR))
        return;
    state().listener = source.addEventListener(
        event::ServiceErrorEvent::SERVICE_ERROR,
        platform::events::EventDispatcher::typed<event::ServiceErrorEvent>([](event::ServiceErrorEvent& e) {
            errorMessageHandler(&e, e.errorMessage, e.showAlert, e.faultEvent.get());
        }));
}

void ExceptUtil::resetForTests()
{
    if (state().listener)
        service::Service::dispatcher().removeEventListener(state().listener);
    state().listener = 0;
}

void ExceptUtil::errorMessageHandler(event::ServiceErrorEvent* event,
                                     const std::shared_ptr<platform::remoting::ErrorMessage>& errorMessage,
                                     bool showAlert, const platform::remoting::FaultEvent* fault)
{
    if (!errorMessage)
        return;
    auto& m = *errorMessage;
    if (m.faultDetail == constant::LoginConstant::SESSION_INVALID || m.faultCode == kDuplicateSession) {
        sessionInvalid();
        return;
    }
    if (m.faultDetail == POS_BIZ_DATE_CHANGE) {
        std::shared_ptr<const event::ServiceErrorEvent> kept;
        if (event)
            kept = std::make_shared<event::ServiceErrorEvent>(*event);
        event::ShowErrorMegWndEvent notice(event::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, QStringLiteral("信息提醒"), kept,
                                           errorMessage, m.faultString, m.faultDetail);
        dispatcher().dispatchEvent(notice);
        return;
    }
    if (!showAlert)
        return;

    const Value extended = m.extendedData;
    if (extended.isObject() && textOf(extended.asObject()->get(QStringLiteral("from"))) == QLatin1String("OV")) {
        if (textOf(extended.asObject()->get(QStringLiteral("bizType"))) == QLatin1String("1")) {
            event::CommonEvent biz(event::EventTypes::CLIENT_ERROR_BIZ_MSG, faultRecord(kTitle, m.faultString, m.faultDetail));
            event::EventLocator::getInstance().dispatchEvent(biz);
            return;
        }
        if (StringUtils::isEmpty(m.faultDetail))
            m.faultDetail = m.faultString;
        showFault(event, m.faultString, kTitle, m.faultDetail);
        return;
    }

    QString prefix;
    if (fault && fault->token)
        prefix = QStringLiteral("messageId:") + fault->messageId + QStringLiteral(" destination:")
                 + fault->token->message.destination + QLatin1Char('.') + fault->token->message.operation
                 + QStringLiteral("  ");
    const QString tail = QStringLiteral(" - ") + m.faultCode;
    const QString sendFailed = T("sendFailed");
    if (m.faultCode == FaultCodes::ChannelCallFailed)
        showFault(event, sendFailed, kTitle, prefix + T("cannotConnectToDestination") + tail);
    else if (m.faultCode == FaultCodes::AcknowledgeFailed)
        showFault(event, sendFailed, kTitle, prefix + T("noErrorForMessage") + tail);
    else if (m.faultCode == FaultCodes::RequestTimeout)
        showFault(event, sendFailed, kTitle, prefix + T("requestTimedOut.details") + tail);
    else if (m.faultCode == FaultCodes::MessageSend)
        showFault(event, sendFailed, kTitle, prefix + sendFailed + tail);
    else if (m.faultCode == FaultCodes::DeliveryInDoubt)
        showFault(event, sendFailed, kTitle, prefix + T("deliveryInDoubt.details") + tail);
    else {
        if (StringUtils::isEmpty(m.faultDetail))
            m.faultDetail = m.faultString;
        showFault(event, m.faultString, kTitle, m.faultDetail + tail);
    }
}

void ExceptUtil::showAsUnhandled(const platform::remoting::FaultEvent& fault)
{
    const auto& m = fault.message;
    if (!m || m->faultDetail == constant::LoginConstant::SESSION_INVALID || m->faultCode == kDuplicateSession ||
        m->faultDetail == POS_BIZ_DATE_CHANGE)
        return;
    errorMessageHandler(nullptr, m, true, &fault);
}

bool ExceptUtil::handledCentrally(const platform::remoting::FaultEvent* fault)
{
    return fault && (fault->faultDetail == constant::LoginConstant::SESSION_INVALID || fault->faultCode == kDuplicateSession ||
                     fault->faultDetail == POS_BIZ_DATE_CHANGE);
}

void ExceptUtil::reportOwnFault(const platform::remoting::FaultEvent* fault)
{
    if (!fault || handledCentrally(fault))
        return;
    platform::core::reportUncaught(fault->faultDetail.isEmpty() ? fault->faultString : fault->faultDetail);
}

void ExceptUtil::showFault(event::ServiceErrorEvent* event, const QString& faultString, const QString& title,
                           const QString& faultDetail)
{
    event::CommonEvent msg(event::EventTypes::CLIENT_ERROR_MSG, faultRecord(title, faultString, faultDetail));
    event::EventLocator::getInstance().dispatchEvent(msg);
    if (event) {
        // As an error raised here would: no later listener hears the event, and the remoting
        // core ends the fault handling.
        event->faultRaised = true;
        event->stopImmediatePropagation();
    }
    // The application's handler of uncaught errors shows it in an error alert.
    platform::core::reportUncaught(faultDetail);
}

void ExceptUtil::sessionInvalid()
{
    platform::log::Trace::line(QStringLiteral("session"), QStringLiteral("----------sessionInvalid()----------"));
    if (!service::UserManager::getUserCode())
        return;
    platform::events::Event pop(TimeOutUtilCore::POP_TIME_OUT_WND);
    TimeOutUtilCore::eventDispatcher().dispatchEvent(pop);
    service::Service::session_invalid = true;
    event::CommonEvent invalid(event::EventTypes::CLIENT_SESSION_INVALID);
    event::EventLocator::getInstance().dispatchEvent(invalid);
    platform::log::Trace::line(QStringLiteral("session"), QStringLiteral("----------End sessionInvalid()----------"));
}

} // namespace orvalen::util
