/*
 * Carries a title and fault texts together with the service error event and the error message
 * behind them, in one payload shape for both of its type names.
 */
#pragma once
// The error display's notice that the outlet's business date changed ("show_msg_biz_wnd");
// the login screen shows it.
#include "event/ServiceErrorEvent.h"

namespace orvalen::event {

class ShowErrorMegWndEvent : public platform::events::Event {
public:
    static inline const QString SHOW_MSG_BIZ_WND = QStringLiteral("show_msg_biz_wnd");
    static inline const QString SHOW_MSG_WND = QStringLiteral("show_msg_wnd");

    ShowErrorMegWndEvent(const QString& type, const QString& title, std::shared_ptr<const ServiceErrorEvent> event,
                         std::shared_ptr<platform::remoting::ErrorMessage> errorMessage, const QString& faultString,
                         const QString& faultDetail = QString(), bool onlyOne = false, bool bubbles = false,
                         bool cancelable = false)
        : Event(type, bubbles, cancelable), title(title), serviceErrorEvent(std::move(event)),
          errorMessage(std::move(errorMessage)), faultString(faultString), faultDetail(faultDetail), onlyOne(onlyOne) {}

    // The copy shares serviceErrorEvent and errorMessage with its source, as shared_ptr copies do,
    // so a change to the error message through either is seen by both.
    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<ShowErrorMegWndEvent>(*this); }

    QString title;
    // The event is const through this pointer, though the ErrorMessage it refers to in turn is
    // not.
    std::shared_ptr<const ServiceErrorEvent> serviceErrorEvent;
    std::shared_ptr<platform::remoting::ErrorMessage> errorMessage;
    QString faultString;
    QString faultDetail;
    bool onlyOne;
};

} // namespace orvalen::event
