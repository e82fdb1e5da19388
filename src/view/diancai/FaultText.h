#pragma once
// What the ordering screens show of a failed remote call. A call the remoting core refused
// because the session is marked invalid reaches its fault callback without an event; the user
// then reads a fixed sentence instead of an empty card.
#include "platform/core/Value.h"
#include "platform/remoting/FaultEvent.h"

#include <QString>
#include <vector>

namespace orvalen::view::diancai {

class FaultText {
public:
    FaultText() = delete;
    static inline const QString SESSION_REFUSED = QStringLiteral("登录已失效，请重新登录后再试");

    // The fault's own text for the user: its string, else its detail, else the fixed sentence.
    static QString of(const platform::remoting::FaultEvent* fault);
    // The same, the detail first.
    static QString detailOf(const platform::remoting::FaultEvent* fault);
    // A fault the central error display answers itself whoever called (an invalid or taken-over
    // session, a changed business date): a screen adds no card of its own.
    static bool handledCentrally(const platform::remoting::FaultEvent* fault);
    // Whether a failed call certainly changed nothing on the server: it never left (refused
    // while the session is invalid, or no connection), or the server answered with a fault of
    // its own, which undoes the whole call. Anything else (a time-out, a connection lost after
    // sending, an answer that could not be read) may have come after the server acted.
    static bool certainlyNotApplied(const platform::remoting::FaultEvent* fault);
    // A warning card with the fault's text (the detail first when asked), unless the fault is
    // answered centrally.
    static void warn(const platform::remoting::FaultEvent* fault, const QString& title = QString(), bool detailFirst = false);
};

// The elements of a list answer (an array of any kind); none for any other value.
std::vector<platform::core::Value> answerItems(const platform::core::Value& answer);

} // namespace orvalen::view::diancai
